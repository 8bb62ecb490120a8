// Loading a world-sized bundle: opened straight from memory (the baseline), through the registry from the
// application's own folder, and through the registry from the version cache.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {

const char* kWorld = "visual_coast";

// About what one world's visual bundle holds: props as templates, their textures and materials.
std::string WorldBundle() {
    engine::BundleWriter w;
    std::vector<uint8_t> px(256 * 256 * 4);
    // Scrambles the index into uneven bytes, so the picture is not one flat colour. The cast keeps
    // bits 24 to 31 of the product: indices 0, 1 and 2 give 0, 158 and 60.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    std::string png = engine::RenderAssets::EncodePng(256, 256, px);
    // The picture is encoded once and added under 40 names.
    for (int i = 0; i < 40; ++i) w.AddAsset("Prop Texture " + std::to_string(i), "Texture2D", png);
    for (int i = 0; i < 60; ++i)
        w.AddAsset("Prop Material " + std::to_string(i), "Material",
                   R"({"shader":"Game/Lit","renderQueue":2000,"properties":{"_Color":[1,1,1,1]}})");
    std::string children;
    // The comma goes before each child but the first, which keeps the joined text a valid JSON
    // list.
    for (int c = 0; c < 20; ++c)
        children += std::string(c ? "," : "") + R"({"name":"Part )" + std::to_string(c) +
                    R"(","position":[1,2,3],"rotation":[0,90,0]})";
    for (int i = 0; i < 200; ++i)
        w.AddAsset("Prop " + std::to_string(i), "GameObject",
                   R"({"name":"Prop","children":[)" + children + "]}");
    return *w.Write();
}

// The folder, engine and registry one benchmark needs. It is built before the timed loop and taken
// down after it, so neither counts in the result.
struct Setup {
    std::string dir;
    // Initialised before the constructor's body runs, which writes these bytes to disk.
    std::string bytes = WorldBundle();
    Setup() {
        dir = (std::filesystem::temp_directory_path() / "zorvanti-bench-bundles").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/streaming/AssetBundles");
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before anything loads it.
        std::ofstream(dir + "/streaming/AssetBundles/" + kWorld, std::ios::binary) << bytes;
        engine::EngineOptions o;
        o.persistentDataPath = dir + "/data";
        o.streamingAssetsPath = dir + "/streaming";
        engine::Engine::Init(o);
        engine::Application::SetStreamingAssetsPath(dir + "/streaming");
        AssetBundles_System::Initialize_StreamingAssets();
    }
    ~Setup() {
        // Bundles go while the engine is still up, and the folder last, once nothing reads from
        // it.
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir);
    }
};

// One load and unload through the registry. The unload belongs to the measured work: without it
// the next iteration would find the bundle already loaded.
void LoadThroughRegistry() {
    AssetBundles_System::AssetBundleLoader loader;
    auto task = loader.Load_AssetBundle(kWorld, true);
    engine::Engine::RunUntilComplete(task, 10000);
    benchmark::DoNotOptimize(AssetBundles_System::Return_Reference(kWorld));
    auto unload = AssetBundles_System::Unload_AssetBundle(kWorld);
    engine::Engine::RunUntilComplete(unload, 100);
}

void BM_OpenFromMemory(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        engine::AssetBundle* b = engine::AssetBundle::LoadFromMemory(s.bytes, kWorld);
        benchmark::DoNotOptimize(b->LoadAllAssets());
        // Unloaded within the iteration, so the next one opens the bundle anew.
        b->Unload(true);
    }
    // All three benchmarks count the same bytes per iteration, so their throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}

void BM_LoadFromLocalFolder(benchmark::State& state) {
    Setup s;
    for (auto _ : state) LoadThroughRegistry();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}

void BM_LoadFromCache(benchmark::State& state) {
    Setup s;
    // The same hash goes into the cache and into the manifest below; this match is what lets the
    // registry take the stored version.
    engine::Hash128 hash = engine::Hash128::Of(s.bytes);
    engine::BundleCache::Store(kWorld, hash, s.bytes);
    engine::BundleWriter m;
    m.AddAsset("assetbundlemanifest", "AssetBundleManifest",
               engine::AssetBundleManifest::Write({{kWorld, hash}}));
    engine::AssetBundle* manifestBundle = engine::AssetBundle::LoadFromMemory(*m.Write(), "AssetBundles");
    AssetBundles_System::manifest = static_cast<engine::AssetBundleManifest*>(
        manifestBundle->LoadAsset("assetbundlemanifest", "AssetBundleManifest"));
    AssetBundles_System::serverAssetBundles = {kWorld};
    AssetBundles_System::serverUrl = "http://127.0.0.1:9";  // never asked: the cache holds the version
    for (auto _ : state) LoadThroughRegistry();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
    // The registry's fields are static and would outlast this benchmark. They are reset here while
    // the manifest's bundle is still loaded, as it is unloaded when the setup is destroyed.
    AssetBundles_System::Reset();
}

BENCHMARK(BM_OpenFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromLocalFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
