#pragma once
// A loaded bundle archive: its asset table, the assets loaded from it so far and, for a scene bundle, the
// scenes it adds to the scene manager. The engine holds every loaded bundle until it is unloaded.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleArchive.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundle : public Object {
public:
    // Opens a bundle from its archive bytes; none, with the reason in `error`, when they are not a bundle.
    static AssetBundle* LoadFromMemory(std::string bytes, std::string name, std::string* error = nullptr);
    // The same from a file; none when the file is missing or not a bundle.
    static AssetBundle* LoadFromFile(const std::string& path, std::string name, std::string* error = nullptr);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // Largest bundle file read from disk.
    static constexpr size_t kMaxFileBytes = size_t{1} << 30;

    ~AssetBundle() override;

    bool isStreamedSceneAssetBundle() const { return !archive_->scenes().empty(); }
    std::vector<std::string> GetAllScenePaths() const;
    int assetCount() const { return static_cast<int>(archive_->assets().size()); }
    const BundleAssetEntry& assetEntry(int index) const { return archive_->assets()[index]; }

    // Loads one asset of the table (once: later calls give the same object); none, with a log line, when
    // its bytes cannot be read or no loader knows its class.
    Object* LoadAsset(int index);
    // The first table asset of that name and exact class.
    Object* LoadAsset(std::string_view name, std::string_view className);
    std::vector<Object*> LoadAllAssets();

    // Closes the bundle, and destroys what was loaded from it when asked; the bundle object is gone after.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle(std::string name, std::unique_ptr<BundleArchive> archive);
    bool RegisterScenes(std::string& error);
    Object* Resolve(std::string_view name);

    struct Slot {
        std::unique_ptr<Object> object;
        bool loading = false;
        bool failed = false;
    };
    std::unique_ptr<BundleArchive> archive_;
    std::vector<Slot> slots_;
    std::vector<std::string> scenePaths_;
};

}  // namespace engine
