/*
 * Keeps one process-wide list of open bundles and makes their assets on demand, one slot per table
 * row. LoadFromFile passes the file's bytes to LoadFromMemory, which opens the archive, registers
 * its scenes and then lists the bundle, so a refused bundle never appears there. Loads by index,
 * by name or by reference all end in LoadAsset(int), which fills the slot. Callers get plain
 * pointers; the slots own the objects until Unload destroys them or moves them to the orphans.
 */
#include "engine/bundles/AssetBundle.h"

#include <algorithm>
#include <fstream>

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

struct Store {
    std::vector<std::unique_ptr<AssetBundle>> bundles;
    // Objects whose bundle was closed without them.
    std::vector<std::unique_ptr<Object>> orphans;
};
Store& S() {
    static Store s;
    return s;
}

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no file '" + path + "'";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    auto size = static_cast<long long>(in.tellg());
    // tellg gives -1 on failure, so the sign is tested before the cast to unsigned, where -1 would
    // become a huge number. A file of exactly kMaxFileBytes still passes.
    if (size < 0 || static_cast<unsigned long long>(size) > AssetBundle::kMaxFileBytes) {
        error = "file '" + path + "' is too large";
        return std::nullopt;
    }
    in.seekg(0);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// The slot count comes from the member archive_, since the parameter is already moved from; this
// relies on archive_ being declared before slots_.
AssetBundle::AssetBundle(std::string name, std::unique_ptr<BundleArchive> archive)
    : Object(std::move(name)), archive_(std::move(archive)), slots_(archive_->assets().size()) {}

AssetBundle::~AssetBundle() {
    for (auto& p : scenePaths_) SceneManager::RemoveSceneSource(p);
}

AssetBundle* AssetBundle::LoadFromMemory(std::string bytes, std::string name, std::string* error) {
    std::string why;
    auto archive = BundleArchive::Open(std::move(bytes), why);
    std::unique_ptr<AssetBundle> b;
    if (archive) {
        b.reset(new AssetBundle(std::move(name), std::move(archive)));
        if (!b->RegisterScenes(why)) b.reset();
    }
    if (!b) {
        if (error) *error = why;
        return nullptr;
    }
    // The list holds unique_ptrs, so the returned pointer stays valid when the vector grows or
    // other bundles are erased.
    S().bundles.push_back(std::move(b));
    return S().bundles.back().get();
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, std::string name, std::string* error) {
    std::string why;
    auto bytes = ReadFile(path, why);
    if (!bytes) {
        if (error) *error = why;
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), std::move(name), error);
}

bool AssetBundle::RegisterScenes(std::string& error) {
    // Read every scene first: a damaged one refuses the whole bundle before the scene list changes.
    std::vector<Json> docs;
    for (auto& s : archive_->scenes()) {
        auto text = archive_->Read(s.file, error);
        if (!text) return false;
        auto doc = ParseJson(*text, "bundle scene");
        if (!doc || !doc->is_object()) {
            error = "scene '" + s.path + "' is not a scene file";
            return false;
        }
        docs.push_back(std::move(*doc));
    }
    for (size_t i = 0; i < docs.size(); ++i) {
        const std::string& path = archive_->scenes()[i].path;
        // Asset references in a bundle's scenes name assets of the same bundle; its scene sources are
        // removed when it unloads, so the resolver never outlives the bundle.
        SceneFile::ReadOptions options;
        options.resolveAsset = [this](std::string_view n, const FieldType&) { return Resolve(n); };
        SceneFile::AddSceneDocument(path, std::move(docs[i]), options);
        scenePaths_.push_back(path);
    }
    return true;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (auto& b : S().bundles) out.push_back(b.get());
    return out;
}

// Each Unload takes its bundle off the list, which ends the loop. Passing true also destroys the
// orphans left by earlier Unload(false) calls.
void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    while (!S().bundles.empty()) S().bundles.back()->Unload(unloadAllObjects);
    if (unloadAllObjects) S().orphans.clear();
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (auto& s : archive_->scenes()) out.push_back(s.path);
    return out;
}

Object* AssetBundle::LoadAsset(int index) {
    if (index < 0 || index >= assetCount()) return nullptr;
    Slot& slot = slots_[index];
    // A finished slot gives its object, a failed or loading one gives null, so a failure is logged
    // once and not retried. If A refers to B and B back to A, the inner request for A ends here
    // and B's loader is given none for it.
    if (slot.object || slot.failed || slot.loading) return slot.object.get();
    const BundleAssetEntry& e = archive_->assets()[index];
    std::string error;
    const AssetLoaders::Loader* loader = AssetLoaders::Find(e.className);
    std::unique_ptr<Object> made;
    if (!loader) {
        error = "no loader for class " + e.className;
    } else if (auto bytes = archive_->Read(e.file, error)) {
        slot.loading = true;  // a template that refers to itself gets none instead of recursing
        // The source only views the entry and `bytes`, which is gone after this branch, so a
        // loader must copy what its object keeps.
        AssetSource src{e.name, e.className, *bytes, [this](std::string_view n) { return Resolve(n); }};
        made = (*loader)(src, error);
        slot.loading = false;
    }
    if (!made) {
        slot.failed = true;
        Log::Error("Bundle '" + name() + "': asset '" + e.name + "' skipped: " + error);
        return nullptr;
    }
    made->SetName(e.name);
    slot.object = std::move(made);
    return slot.object.get();
}

// Stops at the first match: if that asset fails to load, a later duplicate is not tried.
Object* AssetBundle::LoadAsset(std::string_view name, std::string_view className) {
    for (int i = 0; i < assetCount(); ++i) {
        auto& e = archive_->assets()[i];
        if (e.name == name && e.className == className) return LoadAsset(i);
    }
    return nullptr;
}

std::vector<Object*> AssetBundle::LoadAllAssets() {
    std::vector<Object*> out;
    for (int i = 0; i < assetCount(); ++i)
        if (Object* o = LoadAsset(i)) out.push_back(o);
    return out;
}

// Compares the name only and goes on past an entry that gives no object. With a Texture2D "icon"
// that fails to load and a Sprite "icon" after it, the sprite is returned.
Object* AssetBundle::Resolve(std::string_view name) {
    for (int i = 0; i < assetCount(); ++i)
        if (archive_->assets()[i].name == name)
            if (Object* o = LoadAsset(i)) return o;
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    auto& bundles = S().bundles;
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](auto& b) { return b.get() == this; });
    if (it == bundles.end()) return;
    // Objects to be kept must leave their slots first, since the slots destroy what they still
    // hold.
    if (!unloadAllLoadedObjects)
        for (auto& slot : slots_)
            if (slot.object) S().orphans.push_back(std::move(slot.object));
    // Taking ownership before the erase keeps this object alive while the list changes; its
    // destructor then runs with the bundle already off the list.
    std::unique_ptr<AssetBundle> self = std::move(*it);
    bundles.erase(it);
    // `self` goes out of scope here: the bundle, and the objects it still owns, are destroyed.
}

}  // namespace engine
