#pragma once
// The game's main road in one process, headless, as the program puts it together: the boot scene "Meta"
// with its configuration and boot manager and the meta game's part (menu canvas, splash, popup, spinner,
// tutorial, controller and the screens), the global wiring and the meta game's boot hooks, the online
// services on their local back ends (the phone's paths), the built content, and a scripted pointer.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/game_config/GameConfigContent.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "meta/controller/MetaBootScene.h"
#include "meta/controller/MetaScreens.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/data/Meta_Config.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "online/ads/IronSource_System.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/race/RaceManager.h"
#include "meta/splash/MenuBase_Splash.h"
#include "race/race/Race_Config.h"
#include "shell/boot/AssignConfig.h"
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
#include "tests/engine/sdk/SdkFixture.h"
#include "tests/support/SavedProgress.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace mainroad_testing {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class MetaRoadTest : public sdk_testing::SdkTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    static constexpr float kRaceSpeed = 8;

    void SetUp() override {
        SdkTest::SetUp();
        GrantAds(800);
        IronSource_System::Reset();
        engine::Application::SetStreamingAssetsPath(GAME_CONTENT_OUT);
        engine::ui::Display::SetSize(kWidth, kHeight);
        std::string error;
        economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                        error);
        ASSERT_TRUE(economy) << error;
        meta = std::make_unique<MetaScene>(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/ABConfig.json");
        gameConfig = std::make_unique<GameConfigContent>();
        BootHooks::connectionsInitialize = &StaticConnections::Initialize;
        BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
        Meta_Manager::InstallBootHooks();
        StartRace::economy = &raceEconomy;
        RaceInputFeedbackData::inputAutoAi = true;
        linkSettings.privacyPolicyUrl = "https://example.org/privacy";
        linkSettings.termsUrl = "https://example.org/terms";
        current = this;
        engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [](engine::Scene& s) { return current->Build(s); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Log::SetEnabled(true);
        // The wiring's events, so that a next boot in this process connects each row once again.
        StaticConnections::initialized = false;
        for (auto* e : {&RaceManager::onRaceAbandonQuitAction, &RaceManager::onRaceRestartAction,
                        &RaceManager::onActivateRaceAction, &RaceManager::onRaceDeactivateAction,
                        &RaceManager::onRaceSettingsAction, &MetaData::onDataCreatedAction,
                        &CarSkill_Active_Nitro::onNotEnoughBoosts, &CarSkill_Active_Nitro::onUsedBoost})
            e->Clear();
        RaceManager::onRaceCompleteQuitAction.Clear();
        RaceManager::onOpenRaceEndAction.Clear();
        GameManager::onProgressAction.Clear();
        MenuBase_Splash::onProgress.Clear();
        Meta_Manager::Reset();
        BootHooks::Reset();
        InitialLoad::Reset();
        LoadRace::Reset();
        SettingsUpdater::Reset();
        Language_System::Reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        IronSource_System::Reset();
        StartRace::economy = nullptr;
        RaceInputFeedbackData::inputAutoAi = false;
        CarList_Config::instance.reset();
        SettingsData::instance.reset();
        MetaData::instance.reset();
        Meta_Config::instance.reset();
        meta.reset();
        gameConfig.reset();
        DebugLog_Config::instance = nullptr;
        sdk_testing::ResetServices();
    }

    // The boot scene as the program builds it.
    virtual bool Build(engine::Scene& s) {
        assign = meta->Populate(s);
        gameConfig->AddTo(*assign);
        logs.logInBuilds = true;
        assign->debugLogConfig = &logs;
        Meta_Config* published = economy.get();
        assign->publishMetaConfig = [published] {
            Meta_Config::instance = published;
            return true;
        };
        controller = MetaBootScene::Populate(s, linkSettings, screens(), addScreens());
        return true;
    }
    // The screens of the screens' module, when a test has them.
    virtual MetaScreens* screens() { return nullptr; }
    virtual MetaBootScene::AddScreens addScreens() { return {}; }

    // Loads the boot scene, gives the event system the scripted pointer and runs until the boot is done.
    GameManager* Boot(int frames = 1200) {
        auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
        engine::Engine::RunUntilComplete(load, 100);
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
        engine::GameObject* root = scene ? scene->FindRoot(MetaScene::kManagerName) : nullptr;
        GameManager* gm = root ? root->GetComponent<GameManager>() : nullptr;
        if (auto* es = engine::ui::EventSystem::current()) {
            auto source = std::make_unique<engine::ui::ScriptedPointerSource>();
            pointer = source.get();
            es->SetPointerSource(std::move(source));
        }
        if (gm) engine::Engine::RunUntil([gm] { return gm->booted() || !gm->stopReason().empty(); }, frames);
        // A player's device switches the log off at the end of the boot; the test keeps reading it.
        engine::Log::SetEnabled(true);
        return gm;
    }

    // A pointer tap in the middle of an object's rectangle, over two frames.
    bool TapOn(engine::GameObject* target) {
        auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect || !pointer) return false;
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        pointer->Set(0, at, true);
        engine::Engine::RunFrame();
        pointer->Set(0, at, false);
        engine::Engine::RunFrame();
        return true;
    }
    static engine::GameObject* Find(const std::string& path) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
        engine::GameObject* canvas = scene ? scene->FindRoot(MetaBootScene::kCanvasName) : nullptr;
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        if (MenuBase_Manager* m = MenuBase_Manager::instance.get())
            for (auto& menu : m->activeMenus) names.push_back(menu ? menu->menuName : "?");
        return names;
    }

    struct RaceResult {
        bool finished = false;
        int position = 0;
        int reward = 0;
        bool interstitial = false;
        std::string shownReward;
    };
    // What the result screen shows as its reward, when the test has that screen.
    std::function<std::string()> resultRewardText;
    // One race from the main menu: the race button, the loading screen, the race on automatic driving to
    // its end, the result screen, its continue, the interstitial the cadence asks for, the main menu.
    // `raceButton` and `continueTap` press the screens' buttons; by default the controller's handlers run.
    RaceResult RunRace(const std::function<void()>& raceButton = {}, const std::function<void()>& continueTap = {}) {
        RaceResult r;
        int ends = 0, quits = 0;
        engine::Delegate<void(int, int, float, int)> onEnd([&](int p, int, float, int) {
            ++ends;
            r.position = p;
        });
        engine::Delegate<void()> onQuit([&] { ++quits; });
        RaceManager::onOpenRaceEndAction.Add(onEnd);
        LoadRace::onRaceQuit.Add(onQuit);
        raceButton ? raceButton() : (void)controller->OnStartRace();
        EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu", "RaceLoading"}));
        const bool loaded = engine::Engine::RunUntil([] { return RaceManager::instance && RaceManager::instance->activated; },
                                                     30000);
        EXPECT_TRUE(loaded) << "the race did not start";
        if (loaded) {
            EXPECT_TRUE(Stack().empty());
            // Automatic driving at the race's fast-forward speed: a debug build draws every frame slowly.
            r.finished = engine::Engine::RunUntil(
                [&] {
                    if (ends > 0) return true;
                    if (engine::Time::timeScale() == 1) engine::Time::SetTimeScale(kRaceSpeed);
                    return false;
                },
                100000);
        }
        if (r.finished) {
            EXPECT_EQ(Stack(), (std::vector<std::string>{"RaceResult"}));
            r.reward = Meta_Manager::reward;
            if (resultRewardText) r.shownReward = resultRewardText();
            engine::Engine::RunFrames(90);  // the result screen's buttons unlock after 1.25 s
            continueTap ? continueTap() : controller->OnTapToContinue();
            // The result screen leaves one frame after its tap; without an interstitial the race ends at once.
            engine::Engine::RunFrames(2);
            r.interstitial = quits == 0 && RaceManager::instance && !RaceManager::instance->sceneQuit;
            EXPECT_TRUE(engine::Engine::RunUntil([&] { return quits > 0; }, 3000)) << "the race was not left";
            engine::Engine::RunFrames(5);
        }
        RaceManager::onOpenRaceEndAction.Remove(onEnd);
        LoadRace::onRaceQuit.Remove(onQuit);
        return r;
    }
    // The record as the file holds it.
    static MetaData Saved() { return testing_support::SavedProgress(); }
    // The race events of the analytics log, in order.
    static std::vector<std::string> RaceEvents() {
        std::vector<std::string> names;
        for (auto& l : engine::sdk::LocalAnalytics::ReadLines(engine::sdk::LocalAnalytics::kAnalyticsFile)) {
            if (l["call"] != "event") continue;
            const std::string name = l["name"].get<std::string>();
            bool raceReward = name != "earn_virtual_currency";
            for (auto& p : l["parameters"])
                if (p["name"] == "source_id" && p["value"] == "race_reward") raceReward = true;
            if (name.rfind("level_", 0) == 0 || (name == "earn_virtual_currency" && raceReward)) names.push_back(name);
        }
        return names;
    }

    static inline MetaRoadTest* current = nullptr;

    DebugLog_Config logs;
    std::unique_ptr<Meta_Config> economy;
    std::unique_ptr<MetaScene> meta;
    std::unique_ptr<GameConfigContent> gameConfig;
    MetaRaceEconomy raceEconomy;
    MetaBootScene::Settings linkSettings;
    AssignConfig* assign = nullptr;
    Meta_Manager* controller = nullptr;
    engine::ui::ScriptedPointerSource* pointer = nullptr;
};

}  // namespace mainroad_testing
