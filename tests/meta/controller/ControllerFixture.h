/*
 * Lets a test drive the meta controller through a load and whole races and then look at what it
 * did. RecordingScreens writes down the calls the controller makes to its screens, while the
 * fixture's delegates count race set-ups, launches and ends. A test calls Load first and then Race
 * as often as it needs, and reads the results from the counters, the menu stack, the analytics
 * file and the saved record. The controller, the config and the progress record are reached
 * through static members, so SetUp connects them and TearDown has to undo it for the next test.
 */
#pragma once
// The meta controller on its own: the boot scene's menu stack with one plain screen per name, recording
// screens for what the controller fills and shows, the online services on their local back ends (the
// phone's paths, a short advertisement), a small economy and a progress record in the scratch folder. The
// engine's frames and clock are the scheduler of its waits.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "meta/controller/MetaScreens.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/data/Meta_Config.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "online/ads/IronSource_System.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "shell/general/MetaData.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/SavedProgress.h"

namespace controller_testing {

// Turns the screen calls into short lines in the order they arrive, so a test can compare a whole
// sequence at once. Bind only keeps the handlers and leaves no line.
class RecordingScreens : public MetaScreens {
public:
    void Bind(const Handlers& _handlers) override { handlers = _handlers; }
    // The call is recorded before a failure is thrown, so a failed load still shows up in the
    // list. Otherwise the load takes one frame and then reports the garage as loaded, provided a
    // handler is bound.
    engine::Task<void> LoadMainAsync() override {
        calls.push_back("load main");
        if (!loadFailure.empty()) throw std::runtime_error(loadFailure);
        co_await engine::NextFrame();
        if (handlers.garageLoaded) handlers.garageLoaded();
    }
    void ShowTierCar() override { calls.push_back("tier car"); }
    void RefreshMain() override { calls.push_back("refresh main"); }
    void LockGarageCamera() override { calls.push_back("lock camera"); }
    void FillLoading(const std::string& _world, int _track, int _race) override {
        calls.push_back("loading " + _world + " " + std::to_string(_track) + " race " + std::to_string(_race));
    }
    void ShowPosition(int _position) override { calls.push_back("position " + std::to_string(_position)); }
    void ShowReward(int _coins) override {
        shownReward = _coins;
        calls.push_back("reward " + std::to_string(_coins));
    }
    void ShowRewardOffer() override { calls.push_back("offer"); }
    void FillTierUp(const std::string& _car, int _tier) override {
        calls.push_back("tier-up " + _car + " " + std::to_string(_tier));
    }
    void FillCarUnlock(const std::string& _car, int _tier) override {
        calls.push_back("unlock " + _car + " " + std::to_string(_tier));
    }
    void OptionsRaceMode(bool _inRace) override { calls.push_back(_inRace ? "options in race" : "options in menu"); }

    Handlers handlers;
    std::vector<std::string> calls;
    // When not empty, makes LoadMainAsync throw with this message; it has to be set before the
    // load starts.
    std::string loadFailure;
    // -1 means that no reward has been shown, which keeps it apart from a reward of 0 coins.
    int shownReward = -1;
};

// Builds the scene in SetUp and keeps plain pointers to the objects a test works with. The economy
// and the screens are members that the controller's side points to, so they must stay alive until
// TearDown has finished.
class ControllerTest : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        IronSource_System::Reset();
        GrantAds(500);

        economy.carTier = {"gomi", "acunanx", "forustang"};
        economy.worldPerTier = {"coast"};
        WorldData coast;
        coast.worldName = "coast";
        coast.tracksMin = 0;
        coast.tracksMax = 2;
        coast.climates = {"Sunny"};
        economy.worldData = {coast};
        economy.enemyTierPowerDifference = {0};
        economy.statUpgradePerTier = {1, 1, 1};
        // The static instance now points into this fixture, which is why TearDown resets it.
        Meta_Config::instance = &economy;

        using namespace engine;
        SceneManager::CreateScene("Meta");
        auto* menusObject = GameObject::Create("Menus");
        menus = menusObject->AddComponent<MenuBase_Manager>();
        // The names are the controller's own constants, so a test can compare Stack() with them
        // directly. Each screen starts inactive.
        for (const char* name : {Meta_Manager::kSplash, Meta_Manager::kMainMenu, Meta_Manager::kRaceLoading,
                                 Meta_Manager::kRaceResult, Meta_Manager::kTierUp, Meta_Manager::kCarUnlock,
                                 Meta_Manager::kOptions}) {
            GameObject* screen = GameObject::Create(name);
            screen->transform()->SetParent(menusObject->transform(), false);
            auto* menu = screen->AddComponent<MenuBase>();
            menu->menuName = name;
            menu->mainGO = Handle<GameObject>(screen);
            screen->SetActive(false);
            menus->allMenus.emplace_back(menu);
        }
        auto* canvasObject = GameObject::Create("Menu Canvas");
        canvas = canvasObject->AddComponent<ui::Canvas>();
        raycaster = canvasObject->AddComponent<ui::GraphicRaycaster>();
        controller = GameObject::Create("Meta Manager")->AddComponent<Meta_Manager>();
        controller->screens = &screens;
        controller->canvas = Handle<ui::Canvas>(canvas);
        controller->mainGraphicRaycaster = Handle<ui::GraphicRaycaster>(raycaster);
        // Stands in for the game's race set-up: it takes the race number from the progress record,
        // or 0 without one, and keeps everything else fixed. Both powers are 100, so neither side
        // has an advantage.
        Meta_Manager::onStartRaceFunc.Set(engine::Delegate<RaceData()>([this] {
            RaceData r;
            r.raceNumber = MetaData::instance ? MetaData::instance->race : 0;
            r.world = "coast";
            r.index = 1;
            r.cars = 8;
            r.powerPlayer = 100;
            r.powerEnemy = 100;
            ++setUps;
            return r;
        }));
        Meta_Manager::onStartRaceAction.Add(onLaunch);
        Meta_Manager::onStartEndAction.Add(onEnd);
        // This list belongs to MetaData and outlasts the fixture, so TearDown removes the handler
        // again; left in place, it would be joined by another with each test.
        MetaData::onDataCreatedAction.Add(&Meta_Manager::OnDataCreated);
        Engine::RunFrame();
    }
    // The progress record and the config are reset here only after the base class has finished, so
    // this fixture doesn't take them away while the base is still tearing down.
    void TearDown() override {
        MetaData::onDataCreatedAction.Remove(&Meta_Manager::OnDataCreated);
        Meta_Manager::Reset();
        IronSource_System::Reset();
        OnlineTest::TearDown();
        MetaData::instance.reset();
        Meta_Config::instance.reset();
    }

    // The meta load up to its access grant (or its end).
    bool Load() {
        auto load = Meta_Manager::LoadAsync([this](bool developer) {
            ++grants;
            grantedDeveloper = developer;
        });
        engine::Engine::RunUntilComplete(load, 600);
        // The starting grants and the first interstitial's load.
        RunMs(400);
        // The count is never set back, so this means one grant in the whole test: a second load
        // that also grants makes it 2 and returns false.
        return grants == 1;
    }

    // Lists the open menus in the manager's own order, with "?" for an entry whose menu is gone.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto& m : menus->activeMenus) names.push_back(m ? m->menuName : "?");
        return names;
    }

    // One race from the main menu's race button to the main menu: finishing at `position` of eight, with
    // the reward video or without; whether an advertisement held the race's end back.
    bool Race(int position, bool video) {
        // Expects the main menu to be in place, so Load comes before the first race.
        controller->OnStartRace();
        RunMs(1400);
        // races counts the races this helper has finished: before the third it is 2, so launches
        // must now be 3. A race launched outside this helper would upset the sum.
        EXPECT_EQ(launches, races + 1) << "the race was not launched";
        Meta_Manager::OnRaceLoaded();
        Meta_Manager::OnOpenRaceEnd(position, 8, 61.5f, 2);
        if (video) controller->OnMultiply();
        const int endsBefore = ends;
        controller->OnTapToContinue();
        // Read straight after the tap, before any frame runs: if the end has not been raised by
        // now, something is holding it back. The wait below then gives it time to arrive.
        const bool heldBack = ends == endsBefore;
        RunFor(3000, [&] { return ends > endsBefore; });
        // The wait stops as soon as the count rises, and the comparison also catches an end that
        // never came or came twice.
        EXPECT_EQ(ends, endsBefore + 1) << "the race's end was not raised once";
        Meta_Manager::OnRaceQuit();
        ++races;
        RunMs(400);
        return heldBack;
    }

    // The analytics events written, by name, in order.
    static std::vector<std::string> EventNames() {
        // The file holds other calls besides events, so lines are filtered by their "call" field.
        std::vector<std::string> names;
        for (auto& l : engine::sdk::LocalAnalytics::ReadLines(engine::sdk::LocalAnalytics::kAnalyticsFile))
            if (l["call"] == "event") names.push_back(l["name"].get<std::string>());
        return names;
    }
    // A parameter of the last event of that name; null when there is none.
    static engine::Json LastParameter(const std::string& event, const std::string& parameter) {
        // Each match overwrites the one before, so the latest event that carries the parameter
        // decides. With no match the value stays null.
        engine::Json found;
        for (auto& l : engine::sdk::LocalAnalytics::ReadLines(engine::sdk::LocalAnalytics::kAnalyticsFile))
            if (l["call"] == "event" && l["name"] == event)
                for (auto& p : l["parameters"])
                    if (p["name"] == parameter) found = p["value"];
        return found;
    }
    // The progress record as the file holds it.
    static MetaData Saved() { return testing_support::SavedProgress(); }

    Meta_Config economy;
    RecordingScreens screens;
    MenuBase_Manager* menus = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::GraphicRaycaster* raycaster = nullptr;
    Meta_Manager* controller = nullptr;
    // They start at zero for each test, since GoogleTest builds a new fixture object every time.
    int grants = 0, setUps = 0, launches = 0, ends = 0, races = 0;
    // Starts as true, so a grant that passes false can be told from no grant at all.
    bool grantedDeveloper = true;
    // Both delegates capture this fixture and only count; Race compares the counts before and
    // after its steps.
    engine::Delegate<void()> onLaunch{[this] { ++launches; }};
    engine::Delegate<void()> onEnd{[this] { ++ends; }};
};

}  // namespace controller_testing
