#include "toolkit/assetbundles/AssetBundles_System.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleName.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"

using engine::BundleName;

namespace {

constexpr int kAssetsPerFrame = 16;
constexpr const char* kManifestAsset = "assetbundlemanifest";
constexpr const char* kSavedManifestFile = "AssetBundles";
// The boot file is a short list of names and sizes, the manifest one hash per bundle: bodies far past
// these are not what the server should send, and are refused before they are kept.
constexpr size_t kBootFileMaxBytes = size_t{4} << 20;
constexpr size_t kManifestMaxBytes = size_t{16} << 20;

// The largest download accepted for a bundle the boot file lists with its size; 0 when it gives none.
// The size is in whole kilobytes, rounded either way, so one more kilobyte is allowed.
size_t ExpectedBytes(std::string_view name) {
    int kb = AssetBundles_System::Return_AssetBundleKB(name);
    return kb > 0 ? (static_cast<size_t>(kb) + 1) * 1024 : 0;
}

// Writes through a temporary file so that a failed write never leaves a broken saved copy behind.
bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace

// ---- registry and lookups

AssetBundles_Reference* AssetBundles_System::Return_Reference(std::string_view _assetBundleName) {
    for (auto& r : references)
        if (BundleName::EqualsIgnoreCase(r->assetBundleName, _assetBundleName)) return r.get();
    return nullptr;
}

bool AssetBundles_System::Return_IsAssetBundleLoaded(std::string_view _assetBundleName) {
    return Return_Reference(_assetBundleName) != nullptr;
}

std::vector<engine::AssetBundle*> AssetBundles_System::Return_LoadedAssetBundles() {
    return engine::AssetBundle::GetAllLoadedAssetBundles();
}

void AssetBundles_System::Initialize_StreamingAssets() {
    streamingAssetsPath = engine::Application::streamingAssetsPath() + "/AssetBundles";
}

std::string AssetBundles_System::Return_ManifestName() {
    return AssetBundles_Config::Current().downloadAssetBundles_UsePlatformNamedManifest
               ? Return_TargetPlatform()
               : "AssetBundles";
}

bool AssetBundles_System::Return_BundleOnServer(std::string_view _assetBundleName) {
    if (BundleName::EqualsIgnoreCase(_assetBundleName, Return_ManifestName())) return true;
    return std::any_of(serverAssetBundles.begin(), serverAssetBundles.end(), [&](const std::string& s) {
        return BundleName::EqualsIgnoreCase(s, _assetBundleName);
    });
}

std::optional<engine::Hash128> AssetBundles_System::Return_AssetBundleHash(
    std::string_view _assetBundleName) {
    if (!manifest) return std::nullopt;
    return manifest->GetAssetBundleHash(_assetBundleName);
}

std::string AssetBundles_System::Return_SavedManifestPath() {
    return engine::Application::persistentDataPath() + "/" + kSavedManifestFile;
}

void AssetBundles_System::Reset() {
    streamingAssetsPath.clear();
    serverAssetBundles.clear();
    serverUrl.clear();
    finalServerUrl.clear();
    serverBoot.reset();
    manifest.reset();
    savedManifestBundle.reset();
    manifestFromSavedCopy = false;
    references.clear();
    downloadingBundlesFromServer_Progress = 0;
    downloadingBundlesFromServer_Current = 0;
    downloadingBundlesFromServer_Total = 0;
    downloadingBundlesFromServer_BundleName.clear();
    action.Clear();
}

// ---- loading

engine::Task<void> AssetBundles_System::AssetBundleLoader::Load_AssetBundle(std::string _assetBundleName,
                                                                            bool _full) {
    progress = 0;
    assetBundleName = _assetBundleName;
    complete = false;
    // Callers that poll `complete` skip registered names themselves.
    if (Return_IsAssetBundleLoaded(_assetBundleName)) co_return;

    engine::AssetBundle* bundle = nullptr;
    if (Return_BundleOnServer(_assetBundleName))
        bundle = co_await FetchFromServer(_assetBundleName);
    else
        bundle = co_await OpenLocal(_assetBundleName);
    if (bundle) co_await Register(bundle, _full);

    progress = 1;
    complete = true;
    action.Invoke(_assetBundleName);
}

engine::Task<engine::AssetBundle*> AssetBundles_System::AssetBundleLoader::FetchFromServer(std::string name) {
    std::string folder = serverUrl + "/" + Return_TargetPlatform() + "/";
    if (name == Return_ManifestName()) co_return co_await FetchManifest(folder + name);
    // The server's bundle files carry lower-case names, as the bundle folder's do; the game asks
    // ignoring case.
    std::string url = folder + BundleName::Lower(name);

    auto hash = Return_AssetBundleHash(name);
    // The saved manifest may be older than the server: it still finds the versions the cache holds, but a
    // bundle missing there is fetched as with no manifest, since the server may hold a newer version.
    if (hash && manifestFromSavedCopy && !engine::BundleCache::IsVersionCached(name, *hash)) hash.reset();
    auto request = engine::BundleRequest::Get(url, name, hash, ExpectedBytes(name));
    while (!request->Update()) {
        progress = request->progress();
        co_await engine::NextFrame();
    }
    if (!request->error().empty()) {
        engine::Log::Error("Error descargando bundle: " + request->error());
        co_return nullptr;
    }
    co_return request->bundle();
}

engine::Task<engine::AssetBundle*> AssetBundles_System::AssetBundleLoader::FetchManifest(std::string url) {
    size_t limit = ExpectedBytes(assetBundleName);
    auto request = engine::net::HttpRequest::Get(url, limit > 0 ? limit : kManifestMaxBytes);
    while (!request->isDone()) {
        progress = request->downloadProgress();
        co_await engine::NextFrame();
    }
    if (!request->error().empty()) {
        engine::Log::Error("Error descargando manifest bundle: " + request->error());
        co_return nullptr;
    }
    std::string bytes = request->TakeData();
    // Open before saving: a damaged download must not replace the last good copy.
    std::string why;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes, assetBundleName, &why);
    if (bundle && !bundle->LoadAsset(kManifestAsset, engine::AssetBundleManifest::kAssetClass)) {
        why = "it holds no readable manifest";
        bundle->Unload(true);
        bundle = nullptr;
    }
    if (!bundle) {
        engine::Log::Error("Error descargando manifest bundle: " + why);
        co_return nullptr;
    }
    if (!WriteFileAtomically(Return_SavedManifestPath(), bytes))
        engine::Log::Error("Could not save the manifest bundle to " + Return_SavedManifestPath());
    co_return bundle;
}

engine::Task<engine::AssetBundle*> AssetBundles_System::AssetBundleLoader::OpenLocal(std::string name) {
    // The name becomes part of a path: one that would leave the bundle folder is refused.
    if (!BundleName::IsSafe(name)) {
        engine::Log::Error("Refused the bundle name '" + name + "'");
        co_return nullptr;
    }
    std::string path = streamingAssetsPath + "/" + name;
    std::error_code ec;
    // The bundle folder holds lower-case file names; names are compared ignoring case.
    if (!std::filesystem::is_regular_file(path, ec))
        path = streamingAssetsPath + "/" + BundleName::Lower(name);
    if (!std::filesystem::is_regular_file(path, ec)) co_return nullptr;  // a missing bundle logs nothing
    std::string why;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path, name, &why);
    if (!bundle) engine::Log::Error("Bundle '" + name + "' could not be opened: " + why);
    progress = 1;
    co_await engine::NextFrame();
    co_return bundle;
}

engine::Task<void> AssetBundles_System::AssetBundleLoader::Register(engine::AssetBundle* bundle, bool full) {
    engine::Handle<engine::AssetBundle> held(bundle);
    auto record = std::make_unique<AssetBundles_Reference>();
    record->assetBundleName = assetBundleName;
    record->assetBundleRef = held;
    if (bundle->isStreamedSceneAssetBundle()) {
        record->scenePaths = bundle->GetAllScenePaths();
        references.push_back(std::move(record));
        co_return;
    }
    if (full) {
        std::vector<AssetBundles_Asset> list;
        for (int i = 0; held && i < held->assetCount(); ++i) {
            if (i > 0 && i % kAssetsPerFrame == 0) co_await engine::NextFrame();
            if (!held) break;  // unloaded meanwhile
            if (engine::Object* o = held->LoadAsset(i)) list.push_back({o, held->assetEntry(i).className});
        }
        record->allReferences = std::move(list);
    }
    if (!held) co_return;
    references.push_back(std::move(record));
    if (Return_DoRefresh() && full) {
        std::vector<engine::GameObject*> objects;
        std::vector<engine::Material*> materials;
        for (auto& a : *references.back()->allReferences) {
            if (a.className == engine::AssetClass<engine::GameObject>::name)
                objects.push_back(static_cast<engine::GameObject*>(a.object.get()));
            else if (a.className == engine::AssetClass<engine::Material>::name)
                materials.push_back(static_cast<engine::Material*>(a.object.get()));
        }
        RefreshGameObjects(objects);
        RefreshMaterials(materials);
    }
}

engine::Task<void> AssetBundles_System::Load_AssetBundleAsset(std::string _assetBundleName,
                                                              std::string _assetName,
                                                              std::string _assetType) {
    AssetBundles_Reference* record = Return_Reference(_assetBundleName);
    if (!record || !record->assetBundleRef) co_return;
    engine::Object* asset = record->assetBundleRef->LoadAsset(_assetName, _assetType);
    co_await engine::NextFrame();
    record = Return_Reference(_assetBundleName);  // the registry may have changed during the wait
    if (!asset || !record) co_return;
    if (!record->allReferences) record->allReferences.emplace();
    record->allReferences->push_back({asset, _assetType});
}

// ---- unloading

engine::Task<void> AssetBundles_System::Unload_AssetBundle(std::string _assetBundleName) {
    AssetBundles_Reference* record = Return_Reference(_assetBundleName);
    if (record && record->assetBundleRef) {
        record->assetBundleRef->Unload(true);
        co_await engine::NextFrame();
    }
    auto it = std::find_if(references.begin(), references.end(), [&](auto& r) { return r.get() == record; });
    if (record && it != references.end()) references.erase(it);
    action.Invoke(_assetBundleName);
}

engine::Task<void> AssetBundles_System::Unload_AssetBundles_All() {
    std::vector<std::string> names;
    for (auto& r : references) names.push_back(r->assetBundleName);
    for (const std::string& n : names) co_await Unload_AssetBundle(n);
    references.clear();
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

// ---- shader refresh

bool AssetBundles_System::Return_DoRefresh() {
    // Only Windows players and editors need it; this game runs as an Android player.
    return Return_TargetPlatform() != "Android";
}

void AssetBundles_System::RefreshSceneShaders(engine::Scene* _targetScene) {
    if (!_targetScene || !Return_DoRefresh()) return;
    RefreshGameObjects(_targetScene->GetRootGameObjects());
}

void AssetBundles_System::RefreshGameObjects(const std::vector<engine::GameObject*>& _gameObjects) {
    std::vector<engine::Material*> materials;
    for (engine::GameObject* g : _gameObjects) {
        if (!g) continue;
        // Line renderers are renderers too.
        for (engine::Renderer* r : g->GetComponentsInChildren<engine::Renderer>(true))
            for (auto& m : r->sharedMaterials())
                if (m) materials.push_back(m.get());
    }
    RefreshMaterials(materials);
}

void AssetBundles_System::RefreshMaterials(const std::vector<engine::Material*>& _materials) {
    for (engine::Material* m : _materials) {
        if (!m || !m->shader()) continue;
        std::string shaderName = m->shader()->name();
        if (engine::Shader* found = engine::Shader::Find(shaderName)) {
            int queue = m->renderQueue();
            m->SetShader(found);
            m->SetRenderQueue(queue);
        } else {
            engine::Log::Warning("unable to refresh shader: " + shaderName + " in material " + m->name());
        }
    }
}

// ---- content server

int AssetBundles_System::Return_AssetBundleKB(std::string_view _assetBundleName) {
    if (!serverBoot) return -1;
    for (const ServerBoot::Package& p : serverBoot->assets)
        if (BundleName::EqualsIgnoreCase(p.file, _assetBundleName)) return p.kb;
    return -1;
}

bool AssetBundles_System::Return_AssetBundleCached(std::string_view _assetBundleName) {
    if (!manifest || !Return_BundleOnServer(_assetBundleName)) return false;
    auto hash = Return_AssetBundleHash(_assetBundleName);
    return hash && engine::BundleCache::IsVersionCached(_assetBundleName, *hash);
}

void AssetBundles_System::DropSavedManifest() {
    if (savedManifestBundle) savedManifestBundle->Unload(true);
    savedManifestBundle.reset();
    manifestFromSavedCopy = false;
}

void AssetBundles_System::LoadSavedManifest(bool takeBundleList) {
    // Each offline start would otherwise open one more copy of the same file.
    DropSavedManifest();
    std::string path = Return_SavedManifestPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::string why;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path, Return_ManifestName(), &why);
    if (!bundle) {
        engine::Log::Error("The saved manifest bundle could not be opened: " + why);
        return;
    }
    auto* m = static_cast<engine::AssetBundleManifest*>(
        bundle->LoadAsset(kManifestAsset, engine::AssetBundleManifest::kAssetClass));
    if (!m) {
        engine::Log::Error("The saved manifest bundle holds no manifest");
        bundle->Unload(true);
        return;
    }
    manifest = m;
    savedManifestBundle = bundle;
    manifestFromSavedCopy = true;
    if (takeBundleList) serverAssetBundles = m->GetAllAssetBundles();
}

engine::Task<void> AssetBundles_System::DownloadAssetBundlesFromServer(std::string _initialServerUrl,
                                                                       std::function<void()> _errorAct) {
    std::string url = _initialServerUrl;
    if (AssetBundles_Config::Current().downloadAssetBundles_IgnoreCache) url += IGNORE_CACHE;
    auto request = engine::net::HttpRequest::Get(url, kBootFileMaxBytes);
    while (!request->isDone()) co_await engine::NextFrame();

    if (!request->error().empty()) {
        engine::Log::Error(request->error());
        if (_errorAct) _errorAct();
        LoadSavedManifest(true);
        co_return;
    }

    std::string why;
    auto boot = ServerBoot::FromText(request->data(), why);
    if (!boot) {
        engine::Log::Error("Content server: " + why + " (" + _initialServerUrl + ")");
        throw std::runtime_error(why);
    }
    serverBoot = std::move(boot);
    finalServerUrl = serverBoot->URL;
    if (!finalServerUrl.empty() && finalServerUrl.back() == '/') finalServerUrl.pop_back();
    serverUrl = finalServerUrl;
    serverAssetBundles.clear();
    for (const ServerBoot::Package& p : serverBoot->assets) serverAssetBundles.push_back(p.file);

    AssetBundleLoader loader;
    co_await loader.Load_AssetBundle(Return_ManifestName(), true);
    AssetBundles_Reference* record = Return_Reference(Return_ManifestName());
    engine::AssetBundleManifest* downloaded =
        record ? record->Return_Object<engine::AssetBundleManifest>(kManifestAsset) : nullptr;
    if (!downloaded) {
        manifest.reset();
        if (_errorAct) _errorAct();
        // As when the boot file cannot be had: the saved copy still names the versions the cache holds, so
        // the game starts from the cache instead of downloading every bundle again. The boot file's
        // address and bundle list stay; the warm-up waits for a manifest that is current.
        LoadSavedManifest(false);
        co_return;
    }
    DropSavedManifest();
    manifest = downloaded;
    co_await WarmUpCache();
}

engine::Task<void> AssetBundles_System::WarmUpCache() {
    // Registered names are left alone: the load would return at once, and the unload after it would
    // take away a bundle the game is using (one opened from the application's own folder).
    std::vector<std::string> names;
    if (serverBoot)
        for (const std::string& n : serverBoot->initialDownloadBundles)
            if (!Return_AssetBundleCached(n) && !Return_IsAssetBundleLoaded(n)) names.push_back(n);
    const int total = static_cast<int>(names.size());
    for (int i = 0; i < total; ++i) {
        downloadingBundlesFromServer_Current = i;
        downloadingBundlesFromServer_Progress = static_cast<float>(i) / total;
        downloadingBundlesFromServer_Total = total;
        downloadingBundlesFromServer_BundleName = names[i];
        AssetBundleLoader loader;
        co_await loader.Load_AssetBundle(names[i], true);
        co_await Unload_AssetBundle(names[i]);
    }
}
