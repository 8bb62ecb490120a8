// The main road's waits, headless on the built content with the meta game's part of the boot scene: the
// boot up to the splash's tap-to-start prompt with the bundles from the game's own folder (the baseline)
// and with the manifest from a loopback content server on a cold cache (their ratio); and the time from
// the main menu's race button to the race's first frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "apps/content_server/ContentServer.h"
#include "content/game_config/GameConfigContent.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/ServiceSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/controller/MetaBootScene.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/data/Meta_Config.h"
#include "meta/splash/MenuBase_Splash.h"
#include "meta/splash/Splash_LoadingBar.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/general/SettingsData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One run of a fresh engine on a fresh data folder, booted as the program boots, until the splash offers
// its prompt; it is shut down when the run is dropped.
class Run {
public:
    // Prepares everything but does not load the scene; ToPrompt does that. The time spent here is
    // therefore in no result.
    Run(const std::string& server, const std::string& dataDir) {
        std::filesystem::remove_all(dataDir);
        engine::EngineOptions o;
        o.persistentDataPath = dataDir;
        o.streamingAssetsPath = GAME_CONTENT_OUT;
        engine::Engine::Init(o);
        std::string error;
        // Kept as a member because the scene is built later, in ToPrompt, and must still find it
        // then.
        economy_ = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                         error);
        meta_ = std::make_unique<MetaScene>(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/ABConfig.json");
        gameConfig_ = std::make_unique<GameConfigContent>();
        // The hooks are static and have to be in place before the scene loads, since the boot
        // calls through them.
        BootHooks::connectionsInitialize = &StaticConnections::Initialize;
        BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
        Meta_Manager::InstallBootHooks();
        // A borrowed pointer to this run's member; the destructor takes it back.
        StartRace::economy = &raceEconomy_;
        server_ = server;
        // The registered scene outlives every run and reaches the present one through this
        // pointer. Two runs must therefore never be alive together: the later one would take over
        // the scene of the earlier.
        current = this;
        // Done once per process, however many runs follow.
        static const bool registered = [] {
            engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [](engine::Scene& s) {
                current->Build(s);
                return true;
            });
            return true;
        }();
        (void)registered;
    }
    // The engine stops first, then the static state is cleared. The members are destroyed only
    // after this body, so the economy and the scene's builders are still valid while the statics
    // that point to them are reset.
    ~Run() {
        engine::Engine::Shutdown();
        engine::Log::SetEnabled(true);
        Meta_Manager::Reset();
        BootHooks::Reset();
        InitialLoad::Reset();
        LoadRace::Reset();
        SettingsUpdater::Reset();
        Language_System::Reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        StaticConnections::initialized = false;
        for (auto* e : {&RaceManager::onRaceAbandonQuitAction, &RaceManager::onRaceRestartAction,
                        &RaceManager::onActivateRaceAction, &RaceManager::onRaceDeactivateAction})
            e->Clear();
        RaceManager::onRaceCompleteQuitAction.Clear();
        StartRace::economy = nullptr;
        CarList_Config::instance.reset();
        SettingsData::instance.reset();
        MetaData::instance.reset();
        Meta_Config::instance.reset();
    }

    // Seconds to the splash's prompt; negative when it never showed.
    double ToPrompt() {
        // The clock starts at the scene's load, leaving out the engine's start in the constructor.
        const auto start = Clock::now();
        auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
        engine::Engine::RunUntilComplete(load, 100);
        // Set by Build during the load above. If the scene was never built it is still null, and
        // the result is -1 without any waiting.
        Splash_LoadingBar* bar = splash_ ? splash_->loadingBar.get() : nullptr;
        const bool shown = bar && engine::Engine::RunUntil(
                                      [bar] {
                                          // Counts only a fully visible prompt: at an alpha of 0.5
                                          // the wait goes on, so any fade-in is part of the time.
                                          return bar->tapToStartCanvasGroup && bar->tapToStartCanvasGroup->alpha == 1;
                                      },
                                      10000000);
        return shown ? Since(start) : -1;
    }

    Meta_Manager* controller() const { return controller_; }

private:
    // Called by the engine while the scene loads. It fills the scene with the shell's boot first
    // and the meta game's part after it, and keeps pointers to the controller and the splash for
    // the benchmark.
    void Build(engine::Scene& s) {
        AssignConfig* assign = meta_->Populate(s);
        gameConfig_->AddTo(*assign);
        Meta_Config* published = economy_.get();
        // Passes on the bare pointer; the run remains the owner.
        assign->publishMetaConfig = [published] {
            Meta_Config::instance = published;
            return true;
        };
        // Set while the scene is still being built, so the boot finds its server when it starts.
        assign->gameObject()->GetComponent<GameManager>()->contentServer = server_;
        controller_ = MetaBootScene::Populate(s, {}, nullptr);
        splash_ = controller_->splash.get();
    }

    static inline Run* current = nullptr;
    std::unique_ptr<Meta_Config> economy_;
    std::unique_ptr<MetaScene> meta_;
    std::unique_ptr<GameConfigContent> gameConfig_;
    MetaRaceEconomy raceEconomy_;
    std::string server_;
    Meta_Manager* controller_ = nullptr;
    MenuBase_Splash* splash_ = nullptr;
};

std::string Folder(const char* name) {
    return (std::filesystem::temp_directory_path() / "zorvanti-bench-metaroad" / name).string();
}

void BM_BootToTapToStart(benchmark::State& state) {
    ContentServer server(GAME_CONTENT_OUT);
    if (server.Start() <= 0) {
        state.SkipWithError("the content server could not listen");
        return;
    }
    double local = 0, served = 0;
    for (auto _ : state) {
        // The run is a temporary and is destroyed at the end of this statement. Its engine is thus
        // shut down and the statics cleared before the next line starts another.
        const double fromFolder = Run("", Folder("local")).ToPrompt();
        const double fromServer = Run(server.baseUrl(), Folder("served")).ToPrompt();
        // Either time is negative when its prompt never showed; the loop stops before such a value
        // gets into the sums.
        if (fromFolder < 0 || fromServer < 0) {
            state.SkipWithError("the splash never offered its prompt");
            break;
        }
        local += fromFolder;
        served += fromServer;
        // The folder boot is the reported time here; the served one appears only in the counters.
        state.SetIterationTime(fromFolder);
    }
    std::filesystem::remove_all(Folder(""));
    // Seconds summed over the iterations, turned into milliseconds and averaged: five boots of 0.3
    // seconds show as 300.
    state.counters["served_ms"] = benchmark::Counter(served * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio_served_to_local"] = local > 0 ? served / local : 0;
}
BENCHMARK(BM_BootToTapToStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RaceButtonToFirstRaceFrame(benchmark::State& state) {
    // One run serves all iterations, so the boot is paid once and stays outside the measured time.
    Run run("", Folder("race"));
    if (run.ToPrompt() < 0) {
        state.SkipWithError("the splash never offered its prompt");
        return;
    }
    RaceInputFeedbackData::inputAutoAi = true;
    // Taps the prompt that ToPrompt has just waited for; the race button is pressed only after
    // this.
    run.controller()->OnTapToStart();
    int quits = 0;
    // Counts finished quits. It refers to a local variable, so it is removed from the static event
    // before this function returns.
    engine::Delegate<void()> onQuit([&quits] { ++quits; });
    LoadRace::onRaceQuit.Add(onQuit);
    for (auto _ : state) {
        // Remembered before the race starts, so the wait below looks for a new quit and not an old
        // one: in the second iteration it is 1 and the wait ends at 2.
        const int quitsBefore = quits;
        const auto start = Clock::now();
        run.controller()->OnStartRace();
        // The instance is tested first because there is none until the race has begun to load.
        const bool raced = engine::Engine::RunUntil(
            [] { return RaceManager::instance && RaceManager::instance->activated; }, 100000);
        // Taken as soon as the race is active, so leaving it is not counted.
        state.SetIterationTime(Since(start));
        if (!raced) {
            state.SkipWithError("the race never started");
            break;
        }
        // Left from the pause, so every iteration starts from the main menu with the same record.
        RaceManager::instance->Invoke_QuitGame();
        // Quitting takes frames to finish; without this wait the next press could come while the
        // old race is still being left.
        engine::Engine::RunUntil([&] { return quits > quitsBefore; }, 100000);
    }
    LoadRace::onRaceQuit.Remove(onQuit);
    RaceInputFeedbackData::inputAutoAi = false;
}
BENCHMARK(BM_RaceButtonToFirstRaceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
