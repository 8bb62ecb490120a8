#pragma once
// The game's content bundles: loads a bundle by name from the content server (through the version cache)
// or from the application's own bundle folder, keeps the registry of loaded bundles, answers asset lookups,
// unloads, and raises `action` with the bundle name after every load attempt and every unload. Also reads
// the content server's boot file, keeps the manifest of bundle hashes and warms the cache.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/Hash128.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/ServerBoot.h"

namespace engine {
class Scene;
}

class AssetBundles_System {
public:
    // One bundle load; the caller keeps it alive while the load runs and may poll it every frame.
    class AssetBundleLoader {
    public:
        std::string assetBundleName;
        float progress = 0;
        bool complete = false;

        engine::Task<void> Load_AssetBundle(std::string _assetBundleName, bool _full);

    private:
        engine::Task<engine::AssetBundle*> FetchFromServer(std::string name);
        engine::Task<engine::AssetBundle*> FetchManifest(std::string url);
        engine::Task<engine::AssetBundle*> OpenLocal(std::string name);
        engine::Task<void> Register(engine::AssetBundle* bundle, bool full);
    };

    static inline std::string streamingAssetsPath;
    static inline std::vector<std::string> serverAssetBundles;
    static inline std::string serverUrl;
    static inline std::string finalServerUrl;
    static inline std::unique_ptr<ServerBoot> serverBoot;
    static inline engine::Handle<engine::AssetBundleManifest> manifest;
    static constexpr const char* IGNORE_CACHE = "?IgnoreTheCache=true";
    static inline std::vector<std::unique_ptr<AssetBundles_Reference>> references;
    static inline float downloadingBundlesFromServer_Progress = 0;
    static inline int downloadingBundlesFromServer_Current = 0;
    static inline int downloadingBundlesFromServer_Total = 0;
    static inline std::string downloadingBundlesFromServer_BundleName;
    static inline engine::Event<const std::string&> action;

    // Registry and lookups.
    static AssetBundles_Reference* Return_Reference(std::string_view _assetBundleName);
    static bool Return_IsAssetBundleLoaded(std::string_view _assetBundleName);
    static std::vector<engine::AssetBundle*> Return_LoadedAssetBundles();
    static bool Return_DoesAssetBundleExist(std::string_view _assetBundle) { return true; }
    static void Initialize_StreamingAssets();
    static std::string Return_TargetPlatform() { return "Android"; }
    static std::string Return_ManifestName();
    static bool Return_BundleOnServer(std::string_view _assetBundleName);
    static std::optional<engine::Hash128> Return_AssetBundleHash(std::string_view _assetBundleName);

    // Loading and unloading, one frame at a time.
    static engine::Task<void> Load_AssetBundleAsset(std::string _assetBundleName, std::string _assetName,
                                                    std::string _assetType);
    template <class T>
    static engine::Task<void> Load_AssetBundleAsset(std::string _assetBundleName, std::string _assetName) {
        return Load_AssetBundleAsset(std::move(_assetBundleName), std::move(_assetName),
                                     std::string(engine::AssetClass<T>::name));
    }
    static engine::Task<void> Unload_AssetBundle(std::string _assetBundleName);
    static engine::Task<void> Unload_AssetBundles_All();

    // Shaders of bundle materials, for platforms that cannot use the ones compiled into the bundle.
    static void RefreshSceneShaders(engine::Scene* _targetScene);
    static void RefreshGameObjects(const std::vector<engine::GameObject*>& _gameObjects);
    static void RefreshMaterials(const std::vector<engine::Material*>& _materials);
    static bool Return_DoRefresh();

    // Content server. When neither the boot file nor the manifest can be had, the saved copy of the last
    // manifest stands in for it, so the cached versions still load.
    static engine::Task<void> DownloadAssetBundlesFromServer(std::string _initialServerUrl,
                                                             std::function<void()> _errorAct);
    static ServerBoot* Return_ServerBoot() { return serverBoot.get(); }
    static int Return_AssetBundleKB(std::string_view _assetBundleName);
    static bool Return_AssetBundleCached(std::string_view _assetBundleName);
    static bool IsManifestBundleReady() { return static_cast<bool>(manifest); }
    // The saved copy of the last downloaded manifest bundle.
    static std::string Return_SavedManifestPath();

    // Back to the start-up state (no registry, no server state, no subscribers); bundles stay loaded.
    static void Reset();

private:
    // `takeBundleList`: the server's bundle list comes from the copy too (no boot file was read).
    static void LoadSavedManifest(bool takeBundleList);
    static void DropSavedManifest();
    // The bundle opened from the saved manifest copy (never registered), kept to close it again.
    static inline engine::Handle<engine::AssetBundle> savedManifestBundle;
    // The manifest in use is the saved copy, not one downloaded in this run.
    static inline bool manifestFromSavedCopy = false;
    static engine::Task<void> WarmUpCache();
};
