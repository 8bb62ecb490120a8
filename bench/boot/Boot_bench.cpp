// The boot up to access granted, headless on the built content: with the bundles from the game's own folder
// (the baseline), and with the manifest fetched from a loopback content server on a cold cache (reported).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/content_server/ContentServer.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "race/race/RaceManager.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/StaticConnections.h"

namespace {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One boot of a fresh engine with a fresh data folder; its wall time in seconds, or a negative value when
// it did not reach access.
double Boot(const std::string& server, const std::string& dataDir) {
    // Emptied before the engine starts, so nothing an earlier boot stored on disk can shorten this
    // one.
    std::filesystem::remove_all(dataDir);
    engine::EngineOptions o;
    o.persistentDataPath = dataDir;
    o.streamingAssetsPath = GAME_CONTENT_OUT;
    engine::Engine::Init(o);
    std::string error;
    // Owned by this function until it returns, which is after the engine has shut down; the
    // publishing callback below hands out only the bare pointer.
    auto economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                         error);
    MetaScene meta(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/ABConfig.json");
    BootHooks::connectionsInitialize = &StaticConnections::Initialize;
    BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
    GameManager* gm = nullptr;
    // The build list outlives the engine: its one entry reaches this boot through `current`.
    static std::function<void(engine::Scene&)>* current = nullptr;
    // Captures this call's locals by reference. That holds because the scene is built during the
    // load below, while they are still alive.
    std::function<void(engine::Scene&)> build = [&](engine::Scene& s) {
        AssignConfig* assign = meta.Populate(s);
        Meta_Config* published = economy.get();
        assign->publishMetaConfig = [published] {
            Meta_Config::instance = published;
            return true;
        };
        gm = assign->gameObject()->GetComponent<GameManager>();
        gm->contentServer = server;
    };
    // Must be set before the load, and anew in each call: the function the last call pointed to is
    // gone.
    current = &build;
    // A static initialiser runs once per process, so later boots do not add the scene a second
    // time. The registered function captures nothing and looks up the current build whenever the
    // scene is loaded.
    static const bool registered = [] {
        engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [](engine::Scene& s) {
            (*current)(s);
            return true;
        });
        return true;
    }();
    (void)registered;
    // The clock starts here, so engine start and reading the economy file are not part of the
    // result.
    const auto start = Clock::now();
    auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
    engine::Engine::RunUntilComplete(load, 100);
    // A stop reason ends the wait as well, so a boot that gives up is noticed at once instead of
    // at the limit.
    if (gm) engine::Engine::RunUntil([gm] { return gm->booted() || !gm->stopReason().empty(); }, 10000000);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Read before the shutdown, because the manager is a component of the scene and must not be
    // used after it.
    const bool booted = gm && gm->booted();
    engine::Engine::Shutdown();
    engine::Log::SetEnabled(true);
    // All of this is static state that the engine's shutdown does not own. Whatever stayed here
    // would be carried into the next boot in the same process, which would then not be a fresh
    // one.
    BootHooks::Reset();
    InitialLoad::Reset();
    SettingsUpdater::Reset();
    Language_System::Reset();
    AssetBundles_System::Reset();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    StaticConnections::initialized = false;
    for (auto* e : {&RaceManager::onRaceAbandonQuitAction, &RaceManager::onRaceRestartAction,
                    &RaceManager::onActivateRaceAction, &RaceManager::onRaceDeactivateAction})
        e->Clear();
    RaceManager::onRaceCompleteQuitAction.Clear();
    CarList_Config::instance.reset();
    SettingsData::instance.reset();
    Meta_Config::instance.reset();
    return booted ? seconds : -1;
}

// Each iteration boots twice, from the folder and from the server, so both see the same machine
// conditions. Only the served boot is the reported time; the local one shows up in the counters.
void BM_BootFromContentServerColdCache(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "zorvanti-bench-boot").string();
    ContentServer server(GAME_CONTENT_OUT);
    if (server.Start() <= 0) {
        state.SkipWithError("the content server could not listen");
        return;
    }
    double local = 0, served = 0;
    for (auto _ : state) {
        const double fromFolder = Boot("", dir + "/local");
        const double fromServer = Boot(server.baseUrl(), dir + "/served");
        if (fromFolder < 0 || fromServer < 0) {
            state.SkipWithError("a boot did not reach access");
            break;
        }
        local += fromFolder;
        served += fromServer;
        state.SetIterationTime(fromServer);
    }
    std::filesystem::remove_all(dir);
    // The sum over the iterations in milliseconds, which the counter divides by their number: five
    // boots of 0.2 seconds add up to 1000 and show as 200.
    state.counters["local_folder_ms"] = benchmark::Counter(local * 1000, benchmark::Counter::kAvgIterations);
    // A ratio of the two sums, so it needs no averaging; 2 seconds local and 3 served give 1.5.
    state.counters["ratio_to_local_folder"] = local > 0 ? served / local : 0;
    // What a cold boot asks of the server: the boot file, the manifest and the bundles it warms.
    state.counters["requests"] =
        benchmark::Counter(static_cast<double>(server.TotalRequests()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootFromContentServerColdCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
