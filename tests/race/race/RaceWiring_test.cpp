// The race's wiring tables against recording stand-ins of every presentation manager and car part: each
// event reaches its handlers in the tables' order, absent managers and parts get nothing, everything made
// is taken off again, and the controlled car's feedback exists once, on the car the player drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/presentation/AudioPause.h"
#include "race/race/CarConnections.h"
#include "race/race/CarConnections_Skill.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceConnections.h"
#include "race/race/RaceManager.h"
#include "race/race/RaceSections.h"
#include "race/race/SpawnCars.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/race/gameplay/RaceCarFixture.h"
#include "tests/race/race/PresentationFakes.h"

namespace {

// A skill whose connection class throws while it wires the car.
class CarConnections_Skill_Active_Boom : public CarConnections_Skill {
public:
    // Throws from both wiring entry points, so the failure shows up whether the car gets its plain
    // skill rows or its controlled-car feedback. The word "boom" is the exception's text, and the
    // skill test looks for it in brackets in the log.
    void CarConnections_Subscribe_All(Car_Controller*, CarSkill*) override { throw std::runtime_error("boom"); }
    // Stays silent on purpose of the teardown path: TearDown disconnects each car in the spawned
    // list, and a throw here would hit that loop as well.
    void CarConnections_Unsubscribe_All(Car_Controller*, CarSkill*) override {}
    void SubscribeCarWithFeedback(Car_Controller*, CarSkill*, bool) override { throw std::runtime_error("boom"); }
};

// Two more active skills that work like the nitro: one with no connection class, one whose class throws.
class CarSkill_Active_Shield : public CarSkill_Active_Nitro {};
// Deriving from the nitro keeps the nitro's events, so NitroOf still finds them through its cast.
// Only the type differs, and with it the connection class that is looked up for the skill.
class CarSkill_Active_Boom : public CarSkill_Active_Nitro {};
}  // namespace
// The connection class is registered under its own name beside the two skills below. The shield
// gets a skill entry but no connection entry, which is what makes it the case of a skill with
// nothing to wire.
ENGINE_REGISTER_AS(CarConnections_Skill, CarConnections_Skill_Active_Boom, "CarConnections_Skill_Active_Boom")
ENGINE_REGISTER_AS(CarSkill, CarSkill_Active_Shield, "Game.Race.Gameplay.CarSkill_Active_Shield")
ENGINE_REGISTER_AS(CarSkill, CarSkill_Active_Boom, "Game.Race.Gameplay.CarSkill_Active_Boom")

namespace {
// An aggregate filled by position, so the order of the fields matters: {false, false, "Race"}
// means no presentation, no parts, race mode, and {} means a complete tutorial race.
struct Switches {
    bool presentation = true;  // every presentation manager and scene holder exists
    bool parts = true;         // cars carry every part
    // Handed to RaceGameplay_Manager::Create. The default is the tutorial because the race-event
    // test and Counts both cast the manager to the tutorial type and use its extra events.
    std::string mode = "Tutorial";
};

class RaceWiringTest : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        fakes::Reset();
    }
    // Disconnects from the outside in: cars, then the race, then the base fixture's objects. The
    // handlers are taken off while the hubs and managers they belong to still exist.
    void TearDown() override {
        // What the wiring reached outlives the test's race (the class-wide events and providers).
        for (auto& hub : SpawnCars::allCars) CarConnections::CarConnections_Unsubscribe_All(hub.get());
        // Emptied only after the loop above has disconnected each hub. The list is static, so cars
        // left in it would turn up in the next test.
        SpawnCars::allCars.clear();
        // The pointer is null when a test built no race or destroyed its own. A test that already
        // disconnected its race may come here again, since disconnecting twice changes nothing, as
        // the connect-then-disconnect test checks.
        if (race) RaceConnections::RaceConnections_Unsubscribe(*race);
        // Clears the static pointer only if it is this test's race, so that it never points at an
        // object the base teardown removes.
        if (RaceManager::instance == race) RaceManager::instance = nullptr;
        RaceCarFixture::TearDown();
    }

    // Returns void because ASSERT_NE needs that. A failed assertion leaves this helper, not the
    // test that called it, and marks the test as failed.
    void BuildRace(const Switches& s) {
        race = engine::GameObject::Create("Race Manager")->AddComponent<RaceManager>();
        RaceManager::instance = race;
        // Made in both configurations, since the game mode's own rows exist even in a race without
        // presentation.
        race->raceGameplayManager = RaceGameplay_Manager::Create(s.mode);
        ASSERT_NE(race->raceGameplayManager, nullptr);
        // From here on everything is presentation. Leaving early keeps those managers absent,
        // which is the state the test with every switch off relies on.
        if (!s.presentation) return;
        race->Set_Manager("RaceCamera_Manager", std::make_unique<fakes::Camera>());
        race->Set_Manager("RaceCameraEffects_Manager", std::make_unique<fakes::CameraEffects>());
        race->Set_Manager("RaceHud_Manager", std::make_unique<fakes::Hud>());
        race->Set_Manager("RaceVisualsWorld_Manager", std::make_unique<fakes::World>());
        race->Set_Manager("RaceVisualsCarModel_Manager", std::make_unique<fakes::CarModelManager>());
        race->Set_Manager("RaceVisualsCarEffects_Manager", std::make_unique<fakes::CarEffectsManager>());
        race->Set_Manager("RaceAudioWorld_Manager", std::make_unique<fakes::AudioWorld>());
        race->Set_Manager("RaceAudioCar_Manager", std::make_unique<fakes::AudioCar>());
        race->Set_Manager("RaceAudioHUD_Manager", std::make_unique<fakes::AudioHud>());
        engine::GameObject* scene = engine::GameObject::Create("Presentation");
        IRaceHud_References::instance = scene->AddComponent<fakes::HudReferences>();
        IMinimapManager::instance = scene->AddComponent<fakes::Minimap>();
        IGlobal_PPValuesModify::instance = scene->AddComponent<fakes::PostProcessing>();
    }

    // A race car with its hub and, when asked, every part; initialised like a spawned car.
    Car_Controller* SpawnCar(const std::string& name, bool player, bool parts, const char* skill = "Nitro") {
        engine::GameObject* g = engine::Instantiate(*carTemplate);
        g->SetName(name);
        auto* car = g->GetComponent<RaceGameplayCar_Controller>();
        auto* hub = g->AddComponent<Car_Controller>();
        hub->gameplayCar = car;
        // Added before Initialize, which takes the car's index from the length of this list.
        refs->allGameplayCars.push_back(car);
        if (player) refs->playerGameplayCar = car;
        RaceInitializeData_Car data = CarData(player, true, true);
        // The first active slot is the one NitroOf reads, so the name given here decides which
        // skill's events a test can raise: "Nitro", "Shield" or "Boom".
        data.activeSkillA.skillName = skill;
        // The skills must exist before the car is connected, because part of the wiring attaches
        // to the events of the skill itself.
        car->CreateSections(&data.passiveSkill, &data.activeSkillA, &data.activeSkillB);
        // Without parts the hub's part pointers are left as the hub made them, so the car's tables
        // have no HUD, camera, audio, model or effects to connect.
        if (parts) {
            // The child takes the car's name, which is the name the expected log entries carry:
            // car "P" is heard as hudCar(P), audioRig(P) and cameraCar(P).
            auto part = [&](const std::string& what) { return engine::GameObject::Create(name, g->transform()); };
            hub->hudCar = part("hud")->AddComponent<fakes::HudCar>();
            hub->cameraCar = part("camera")->AddComponent<fakes::CameraCar>();
            auto* rig = part("audio")->AddComponent<fakes::AudioRig>();
            // Each wheel gets a suffix of its own, so the log can tell the four apart: the front
            // left wheel of car "P" appears as audioWheel(P.FL).
            rig->frontLeftWheel = engine::GameObject::Create(name + ".FL", rig->transform())->AddComponent<fakes::AudioWheel>();
            rig->frontRightWheel = engine::GameObject::Create(name + ".FR", rig->transform())->AddComponent<fakes::AudioWheel>();
            rig->rearLeftWheel = engine::GameObject::Create(name + ".RL", rig->transform())->AddComponent<fakes::AudioWheel>();
            rig->rearRightWheel = engine::GameObject::Create(name + ".RR", rig->transform())->AddComponent<fakes::AudioWheel>();
            hub->audioCar = rig;
            hub->visualCarModel = part("model")->AddComponent<CarVisualsModel_Controller>();
            hub->visualCarEffects = part("effects")->AddComponent<CarVisualsEffects_Controller>();
        }
        // Listed before it is wired, so TearDown disconnects this car however far the steps below
        // get.
        SpawnCars::allCars.emplace_back(hub);
        // The rows shared by all cars go on first, then those for the player's or the computer's
        // car. Handlers answer in the order they were added, so this order shows in the expected
        // lists.
        CarConnections::CarConnections_Subscribe_All(hub);
        if (player)
            CarConnections::CarConnections_Subscribe_Player(hub, true);
        else
            CarConnections::CarConnections_AI(hub);
        // Runs on a car that is already wired, so whatever it raises has its handlers in place.
        // The index is the list's length less one: the first car spawned gets 0 and the second 1,
        // the numbers the tests pass to Set_UserCar.
        car->Initialize(false, data, static_cast<int>(refs->allGameplayCars.size()) - 1, 1, 1, 0);
        return hub;
    }

    // Gives null when the first active skill is missing or is not a nitro. The shield and the boom
    // skill derive from the nitro, so the cast succeeds for them too.
    static CarSkill_Active_Nitro* NitroOf(Car_Controller* hub) {
        return dynamic_cast<CarSkill_Active_Nitro*>(hub->gameplayCar->skillActiveA.get());
    }

    // The log entries of the stand-ins only (the race's own handlers are read through their effects).
    static std::vector<std::string> Heard() { return fakes::Log(); }

    // Null until BuildRace, and set back to null by the test that destroys its race itself.
    // TearDown goes by this to decide whether there is a race left to disconnect.
    RaceManager* race = nullptr;
};

TEST_F(RaceWiringTest, RaceEventsReachTheirHandlersInRowOrder) {
    BuildRace({});
    RaceConnections::RaceConnections_Subscribe(*race);
    // The tutorial events are members of the derived manager, so the cast must succeed before any
    // case raises them. It does because the default mode is the tutorial.
    auto* tutorial = dynamic_cast<RaceGameplay_Manager_Tutorial*>(race->raceGameplayManager.get());
    ASSERT_NE(tutorial, nullptr);
    RaceGameplay_Manager* gm = race->raceGameplayManager.get();
    // The race manager's and the audio pause's answers, heard through the events they raise.
    engine::Delegate<void(bool)> raceStart([](bool) { fakes::Record("race.OnRaceStart"); });
    engine::Delegate<void(int, int, float, int)> raceEnd([](int, int, float, int) { fakes::Record("race.OnOpenRaceEnd"); });
    engine::Delegate<void()> audioPause([] { fakes::Record("audioPause.OnAllCarsReachedEnd"); });
    // These events are static and outlive the test, while the delegates are locals. They are kept
    // in named variables so that the same ones can be removed at the end.
    RaceManager::onRaceStartAction.Add(raceStart);
    RaceManager::onOpenRaceEndAction.Add(raceEnd);
    AudioPause::onAllCarsReachedEndAction.Add(audioPause);

    // One event, the call that raises it, and the complete list of entries it should leave. The
    // lambdas capture by reference, so the race and its managers must stay alive while the cases
    // run.
    struct Case {
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> handlers;
    };
    // The lists are ordered, not just sets. When the race end opens, for example, the race manager
    // answers first, then world, HUD and camera, then the HUD's sound and the world's sound. A row
    // moved in the wiring tables changes such a list and fails its case.
    const Case cases[] = {
        {"pause", [&] { race->onPauseAction.Invoke(true); }, {"hud.OnPause", "audioHud.OnPause"}},
        {"automatic driving", [&] { race->onChangePlayerAiAction.Invoke(true); }, {"hud.OnChangePlayerAI"}},
        {"race start",
         [&] { gm->onRaceStartAction.Invoke(); },
         {"race.OnRaceStart", "world.OnRaceStart", "hud.OnRaceStart", "camera.OnStartRace"}},
        {"race end opens",
         [&] { gm->onOpenRaceEndAction.Invoke(); },
         {"race.OnOpenRaceEnd", "world.OnOpenRaceEnd", "hud.OnOpenRaceEnd", "camera.OnPlayerReachedEnd",
          "audioHud.OnOpenRaceEnd", "audioWorld.OnOpenRaceEnd"}},
        {"all cars ended",
         [&] { gm->onAllCarsReachedEndAction.Invoke(); },
         {"audioPause.OnAllCarsReachedEnd", "world.OnAllCarsReachEnd"}},
        {"countdown",
         [&] { gm->stepRaceCountdownTimerAction.Invoke(3, 2); },
         {"world.StepRaceCountdownTimer", "hud.StepRaceCountdownTimer", "camera.StepRaceCountdownTimer"}},
        {"close finish",
         [&] { gm->onCloseFinishStartAction.Invoke(); },
         {"world.OnCloseFinishStart", "hud.OnCloseFinishStart", "camera.OnCloseFinishStart",
          "audioHud.OnCloseFinishStart"}},
        {"player finished", [&] { gm->onPlayerReachedEndAction.Invoke(); }, {"hud.OnPlayerReachEnd"}},
        {"race time", [&] { gm->stepRaceTimeAction.Invoke(12.5f); }, {"hud.StepRaceTime"}},
        {"results", [&] { gm->onAllCarsReachedEndActionB.Invoke(nullptr); }, {"hud.OnAllCarsReachedEnd"}},
        {"mode initialised", [&] { gm->onInitializeGameModeAction.Invoke("Tutorial"); }, {"hud.OnInitializeGameMode"}},
        {"kill feed", [&] { gm->onCarDestroyedAction.Invoke(true, "a", true, false, "b", false); }, {"hud.OnCarDestroy"}},
        {"star thresholds", [&] { gm->onStarsPointsDifference.Invoke(1, 2, 3); }, {"hud.OnStarsPointsDifference"}},
        {"slow motion ends", [&] { gm->onGameplaySlowdownEndAction.Invoke(); }, {"camera.OnGameplaySlowdownEnd"}},
        {"tutorial shown", [&] { tutorial->onInitializeTutorial.Invoke(); }, {"hud.OnInitializeTutorial"}},
        {"tutorial phase starts",
         [&] { tutorial->onStartTutorialPhase.Invoke(0, engine::Delegate<void()>()); },
         {"hud.OnStartTutorialPhase", "camera.OnStartTutorialPhase"}},
        {"tutorial phase ends",
         [&] { tutorial->onEndTutorialPhase.Invoke(0); },
         {"hud.OnEndTutorialPhase", "camera.OnEndTutorialPhase"}},
        {"results shown", [&] { race->raceHudManager->onRaceEndCanvasActivate.Invoke(); }, {"camera.OnOpenRaceEndCanvas"}},
        {"stage effects",
         [&] { ILightEnviroment_Manager::onSpecialEffectAction.Invoke({"Rain"}); },
         {"cameraFx.OnSpecialEffect"}},
        {"phone tilted",
         [&] { race->raceInputsManager->onAccelerometerAngleAction.Invoke(4); },
         {"camera.OnAccelerometerAngle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Dropped before each event, so that a case sees only its own calls and nothing left from
        // the wiring or the case before.
        fakes::Log().clear();
        c.raise();
        // Compares whole lists, so a missing handler, an additional one, a handler called twice
        // and a changed order all fail.
        EXPECT_EQ(Heard(), c.handlers);
    }

    // The HUD's buttons reach the race, and its on-screen buttons answer the inputs.
    race->raceHudManager->onButtonCall_PauseAction.Invoke();
    EXPECT_TRUE(race->summonPause);
    fakes::Hud::held = true;
    EXPECT_EQ(race->raceInputsManager->Return_PlayerPressRightSkillButton(), std::optional<bool>(true));
    // These two are single function slots, not events with a list of handlers. Testing one as a
    // bool asks whether the wiring has filled it and does not call it.
    EXPECT_TRUE(IRaceHUDCar_Controller::Return_CameraPivot);
    EXPECT_TRUE(gm->Return_TimeScaleFunc);

    // Must happen before the three delegates go out of scope, since the static events live on into
    // the tests that follow.
    RaceManager::onRaceStartAction.Remove(raceStart);
    RaceManager::onOpenRaceEndAction.Remove(raceEnd);
    AudioPause::onAllCarsReachedEndAction.Remove(audioPause);
    RaceConnections::RaceConnections_Unsubscribe(*race);
}

TEST_F(RaceWiringTest, CarEventsReachTheirHandlersInRowOrderThenTheControlledCars) {
    BuildRace({});
    RaceConnections::RaceConnections_Subscribe(*race);
    Car_Controller* player = SpawnCar("P", true, true);
    Car_Controller* rival = SpawnCar("R", false, true);
    // Makes car 0, the player's, the controlled one. This attaches the camera, camera effects and
    // post-processing feedback that the rival must not have.
    race->Set_UserCar(0, true);
    RaceGameplayCar_Controller* c = player->gameplayCar.get();
    CarSkill_Active_Nitro* nitro = NitroOf(player);
    ASSERT_NE(nitro, nullptr);
    // An empty collision is enough here, as the cases check who is told about the hit and not what
    // the hit contains.
    engine::Collision wall;

    struct Case {
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> handlers;
    };
    // The entries of the car's own parts come first, then those of the controlled car. At speed
    // 120 the player's car reaches its HUD and sound rig, then camera, camera effects and
    // post-processing. The rival's same event stops after its HUD and sound rig, which shows that
    // the last three belong to the controlled car.
    const Case cases[] = {
        {"speed", [&] { c->stepSpeedAction.Invoke(120); },
         {"hudCar(P).Set_Speed", "audioRig(P).Set_CurrentSpeed", "camera.OnCarSpeed", "cameraFx.StepCarSpeed",
          "pp.StepSpeed"}},
        {"collision", [&] { c->onCollisionEnterAction.Invoke(wall, 0.5f, "Ahead"); },
         {"audioRig(P).CollisionEnter", "camera.OnCarCollision", "cameraFx.CollisionEnter", "audioHud.CollisionEnter"}},
        {"health", [&] { c->carSectionHealth.onHealthChangeAction.Invoke(50, 100); },
         {"hudCar(P).OnHealthChange", "playerPanel.Set_PlayerHealth"}},
        {"respawn", [&] { c->carSectionRespawn.onRespawnAction.Invoke(); },
         {"hudCar(P).OnRespawn", "audioRig(P).OnRespawn", "camera.OnCarRespawn"}},
        {"position", [&] { c->onOrderScoreAction.Invoke(3); }, {"topRight.OnPlayerOrder"}},
        {"target waypoint", [&] { c->stepTargetWaypointAction.Invoke(7); }, {"minimap.Set_ActualWaypointIndex"}},
        {"danger", [&] { c->onCarInDangerArea.Invoke(0.5f, "red"); }, {"approach.OnCarApproach"}},
        {"no danger", [&] { c->onNoCarsInDangerArea.Invoke(); }, {"approach.OnCarApproachEnd"}},
        {"gear", [&] { c->carSectionGear.onGearChangeAction.Invoke(2, 3); },
         {"audioRig(P).OnGearChange", "camera.OnGearShift"}},
        {"ground", [&] { c->onGroundAction.Invoke({0, 0, 1, 1}); }, {"cameraFx.OnGround"}},
        {"finish line", [&] { c->onReachFinishLine.Invoke(); },
         {"cameraFx.OnReachFinishLine", "pp.OnReachFinishLine", "pp.OnPlayerCarReachedEnd"}},
        {"laps", [&] { c->onTotalLapsAction.Invoke(2); }, {"cameraCar(P).Set_TotalLaps"}},
        {"wheel ground", [&] { c->FrontLeftWheelCollider->onGroundIndexAction.Invoke(2); },
         {"audioWheel(P.FL).Set_GroundIndex"}},
        {"model fakes a drift", [&] { player->visualCarModel->stepFakeDriftAction.Invoke(true); },
         {"audioWheel(P.FL).Set_IsDoingFakeDrift", "audioWheel(P.FR).Set_IsDoingFakeDrift",
          "audioWheel(P.RL).Set_IsDoingFakeDrift", "audioWheel(P.RR).Set_IsDoingFakeDrift"}},
        {"nitro on", [&] { nitro->onNitroActivatedAction.Invoke(true); },
         {"audioRig(P).OnNitro", "canvasInput.OnNitroActivated", "playerPanel.OnNitroActivated",
          "camera.OnNitroActivate", "cameraFx.ActivateNitroEffects", "pp.OnNitroActivated"}},
        {"heavy nitro", [&] { nitro->onHeavyNitroAction.Invoke(true); },
         {"audioRig(P).OnHeavyNitro", "playerPanel.OnHeavyNitroActivated", "camera.OnHeavyNitro",
          "cameraFx.NitroEffects", "pp.OnHeavyNitro"}},
        {"nitro ready", [&] { nitro->onNitroGainedAction.Invoke(); }, {"canvasInput.OnNitroGained"}},
        {"a computer car's speed", [&] { rival->gameplayCar->stepSpeedAction.Invoke(120); },
         {"hudCar(R).Set_Speed", "audioRig(R).Set_CurrentSpeed"}},
        {"a computer car's nitro", [&] { NitroOf(rival)->onNitroActivatedAction.Invoke(true); },
         {"audioRig(R).OnNitro"}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.event);
        // Also discards what spawning, Initialize and Set_UserCar recorded before the first case.
        fakes::Log().clear();
        cs.raise();
        EXPECT_EQ(Heard(), cs.handlers);
    }
}

// Which camera is live when the player's car dies follows from the order of the death rows: the ram raises
// the crash first (impact camera, row 69), then the destruction (marker, sound, then the destroy camera,
// which is the last camera call and so the one left live).
TEST_F(RaceWiringTest, ThePlayersDeathReachesTheImpactCameraFirstAndTheDestroyCameraLast) {
    BuildRace({});
    RaceConnections::RaceConnections_Subscribe(*race);
    Car_Controller* player = SpawnCar("P", true, true);
    Car_Controller* rival = SpawnCar("R", false, true);
    race->Set_UserCar(0, true);
    // Spawning and choosing the car may already have called the camera, and this test compares all
    // camera entries from the crash on.
    fakes::Log().clear();
    CarSection_Health& health = player->gameplayCar->carSectionHealth;
    // The crash event is raised by hand, with the dying car's transform first and the rival's
    // second. OnDeath below raises the destruction, so the two calls give the sequence of a fatal
    // ram without simulating one.
    health.onCarDeathActionD.Invoke(player->gameplayCar->transform(), rival->gameplayCar->transform(), 8, 8);
    health.OnDeath();
    // The dead car stops its engine and its nitro on the way, which the player's camera also hears.
    EXPECT_EQ(fakes::LogOf("camera."), (std::vector<std::string>{"camera.OnCarDeath", "camera.OnNitroActivate",
                                                                 "camera.OnHeavyNitro", "camera.OnCarDestroy"}));
    // A copy, so the positions looked up below all refer to one fixed list.
    const std::vector<std::string> heard = Heard();
    // Turns an entry into its position in the list. An entry that was never recorded gets the
    // list's size, which is less than no other position, so a missing entry on the left of a
    // comparison fails it.
    auto at = [&](const char* e) { return std::find(heard.begin(), heard.end(), e) - heard.begin(); };
    EXPECT_LT(at("audioCar.OnCarCrashAction"), at("camera.OnCarDeath"));
    // This and the next three comparisons form a chain: HUD marker, sound rig, destroy camera,
    // post-processing, then the car sound manager. Each link shares an entry with the next, so
    // together they fix the order of all five.
    EXPECT_LT(at("hudCar(P).Destroy"), at("audioRig(P).Destroy"));
    EXPECT_LT(at("audioRig(P).Destroy"), at("camera.OnCarDestroy"));
    EXPECT_LT(at("camera.OnCarDestroy"), at("pp.OnCarDeath"));
    EXPECT_LT(at("pp.OnCarDeath"), at("audioCar.OnCarDestroy"));
    // A computer car's death moves no camera of the player's.
    fakes::Log().clear();
    // Only the destruction is raised here, with no crash before it. The rival still loses its own
    // marker, and the camera, which belongs to the controlled car, hears nothing.
    rival->gameplayCar->carSectionHealth.OnDeath();
    EXPECT_TRUE(fakes::LogOf("camera.").empty());
    EXPECT_EQ(fakes::LogOf("hudCar"), std::vector<std::string>{"hudCar(R).Destroy"});
}

TEST_F(RaceWiringTest, WithEverySwitchOffOnlyTheRacesOwnRowsExist) {
    struct Case {
        const char* name;
        Switches switches;
    };
    // Both modes must give the same numbers, so the table below is written once. The race is
    // built, checked and taken down again within each pass.
    for (const Case& c : {Case{"race mode", {false, false, "Race"}}, Case{"tutorial mode", {false, false, "Tutorial"}}}) {
        SCOPED_TRACE(c.name);
        BuildRace(c.switches);
        RaceConnections::RaceConnections_Subscribe(*race);
        Car_Controller* hub = SpawnCar("P", true, false);
        RaceGameplay_Manager* gm = race->raceGameplayManager.get();
        RaceGameplayCar_Controller* car = hub->gameplayCar.get();
        struct Count {
            const char* event;
            size_t have, want;
        };
        // Where the wanted number is not 0, the handlers are the game's own. The end of all cars
        // has 3, for instance: the audio pause, the tap that ends the race when there is no HUD,
        // and the car itself.
        const Count counts[] = {
            // Race-level: the game mode's own rows and the race's end without a HUD.
            {"pause", race->onPauseAction.Count(), 1},
            {"automatic driving", race->onChangePlayerAiAction.Count(), 0},
            {"all cars ended", gm->onAllCarsReachedEndAction.Count(), 3},  // audio pause, end tap, the car
            {"race start", gm->onRaceStartAction.Count(), 2},             // race, the car
            {"countdown", gm->stepRaceCountdownTimerAction.Count(), 0},
            {"close finish", gm->onCloseFinishStartAction.Count(), 1},    // the controlled car's immunity
            {"slow motion ends", gm->onGameplaySlowdownEndAction.Count(), 0},
            {"stage effects", ILightEnviroment_Manager::onSpecialEffectAction.Count(), 0},
            {"phone tilted", race->raceInputsManager->onAccelerometerAngleAction.Count(), 0},
            {"mirror", race->onMirrorActiveAction.Count(), 0},
            // The car: only its own sections and the race's handlers.
            {"speed", car->stepSpeedAction.Count(), 0},
            {"collision", car->onCollisionEnterAction.Count(), 2},
            {"death", car->carSectionHealth.onCarDeathActionA.Count(), 2},  // the race car, its nitro's own
            {"health", car->carSectionHealth.onHealthChangeAction.Count(), 0},
            {"respawn", car->carSectionRespawn.onRespawnAction.Count(), 1},  // the race car's own
            {"teleport", car->onTeleport.Count(), 0},
            {"tunnel", car->onStartPlayerTeleport.Count(), 1},
            {"nitro", NitroOf(hub)->onNitroActivatedAction.Count(), 0},
        };
        // Uses EXPECT, so one wrong count does not hide the others, and prints the event's name
        // beside the numbers.
        for (const Count& k : counts) EXPECT_EQ(k.have, k.want) << k.event;
        // The function slots stay empty as well. With no HUD there is nothing to supply the camera
        // pivot or to answer for the on-screen steering button.
        EXPECT_FALSE(IRaceHUDCar_Controller::Return_CameraPivot);
        EXPECT_FALSE(race->raceInputsManager->playerPressLeftSteerButton);
        // The second pass needs a clean start, so the order is that of TearDown: the car is
        // disconnected, then the race, and only then are the lists emptied and the race object
        // destroyed.
        CarConnections::CarConnections_Unsubscribe_All(hub);
        RaceConnections::RaceConnections_Unsubscribe(*race);
        SpawnCars::allCars.clear();
        // SpawnCar takes the car's index from this list's length, so it must be empty for the next
        // pass to start again at 0.
        refs->allGameplayCars.clear();
        engine::DestroyImmediate(race->gameObject());
        // Clears both pointers, so that TearDown does not disconnect a race that no longer exists.
        RaceManager::instance = race = nullptr;
    }
}
}  // namespace

namespace {
// The handler counts of every event the tables reach, race-level and per car.
std::vector<size_t> Counts(RaceManager& race, const std::vector<Car_Controller*>& hubs) {
    RaceGameplay_Manager* gm = race.raceGameplayManager.get();
    // The list below reads the tutorial manager and the HUD directly, so callers need a tutorial
    // race with its presentation built, as BuildRace({}) gives.
    auto* tm = dynamic_cast<RaceGameplay_Manager_Tutorial*>(gm);
    IRaceHud_Manager* hud = race.raceHudManager.get();
    // The position in this vector is what identifies an event, so two results compare only when
    // taken with the same cars in the same order. The function slots at the end count as 1 when
    // filled and 0 when empty. These race-level entries take up positions 0 to 39.
    std::vector<size_t> n = {
        race.onPauseAction.Count(), race.onChangePlayerAiAction.Count(), race.onMirrorActiveAction.Count(),
        gm->onAllCarsReachedEndAction.Count(), gm->onReselectCarAction.Count(), gm->onSetTimeScaleAction.Count(),
        gm->onRaceStartAction.Count(), gm->onPlayerReachedEndAction.Count(), gm->onOpenRaceEndAction.Count(),
        gm->stepRaceCountdownTimerAction.Count(), gm->onCloseFinishStartAction.Count(), gm->stepRaceTimeAction.Count(),
        gm->onAllCarsReachedEndActionB.Count(), gm->onInitializeGameModeAction.Count(), gm->onCarDestroyedAction.Count(),
        gm->onStarsPointsDifference.Count(), gm->onGameplaySlowdownEndAction.Count(),
        gm->onInitialCountdownStartAction.Count(), tm->onInitializeTutorial.Count(), tm->onStartTutorialPhase.Count(),
        tm->onEndTutorialPhase.Count(), tm->checkFPSAction.Count(), hud->onButtonCall_PauseAction.Count(),
        hud->onButtonCall_ChangePositionAction.Count(), hud->onButtonCall_ChangeAi.Count(),
        hud->onButtonCall_ChangeInputMode.Count(), hud->onTutorialCrashElementAction.Count(),
        hud->onButtonCall_EndRaceAction.Count(), hud->onButtonCall_ResumeAction.Count(),
        hud->onButtonCall_RestartAction.Count(), hud->onButtonCall_SettingsAction.Count(),
        hud->onButtonCall_QuitAction.Count(), hud->onCompleteCinematicEndAnim.Count(),
        hud->onRaceEndCanvasActivate.Count(), ILightEnviroment_Manager::onSpecialEffectAction.Count(),
        race.raceInputsManager->onAccelerometerAngleAction.Count(),
        static_cast<size_t>(static_cast<bool>(IRaceHUDCar_Controller::Return_CameraPivot)),
        static_cast<size_t>(static_cast<bool>(gm->Return_TimeScaleFunc)),
        static_cast<size_t>(static_cast<bool>(race.raceInputsManager->playerPressLeftSteerButton)),
        static_cast<size_t>(static_cast<bool>(race.raceInputsManager->playerPressRightSkillButton)),
    };
    // Each car adds 61 numbers, so the first car fills positions 40 to 100 and the second 101 to
    // 161.
    for (Car_Controller* hub : hubs) {
        RaceGameplayCar_Controller* c = hub->gameplayCar.get();
        // Used without a null test below, so each car passed in needs a nitro, or a skill derived
        // from it, in its first active slot.
        CarSkill_Active_Nitro* nitro = dynamic_cast<CarSkill_Active_Nitro*>(c->skillActiveA.get());
        // May be null for a car without parts. Its events then count as 0, which keeps the number
        // of entries per car the same.
        CarVisualsModel_Controller* m = hub->visualCarModel.get();
        // Events that exist once per wheel are sampled on a single wheel each, for example the
        // wheel hit on the front left and the ground index on the rear right.
        for (size_t k : {c->onCollisionEnterAction.Count(), c->onCollisionExitAction.Count(),
                         c->onTriggerEnterAction.Count(), c->onTriggerExitAction.Count(), c->stepSpeedAction.Count(),
                         c->stepCoordinatesAction.Count(), c->onTeleport.Count(), c->onLateUpdateAction.Count(),
                         c->onBrakingAction.Count(), c->onReachFinishLine.Count(), c->onReachFinishLineAction.Count(),
                         c->onReachFinishTriggerAction.Count(), c->onRaceProgresAction.Count(),
                         c->onStartPlayerTeleport.Count(), c->onStartTeleportAI.Count(), c->onSwapMinimap.Count(),
                         c->onOrderScoreAction.Count(), c->stepAction.Count(), c->stepTargetWaypointAction.Count(),
                         c->onCarInDangerArea.Count(), c->onNoCarsInDangerArea.Count(), c->stepBrakeInputAction.Count(),
                         c->stepSteeringInputAction.Count(), c->stepThrottleInputAction.Count(),
                         c->onUnleveledGroundAction.Count(), c->onGroundAction.Count(), c->onTotalLapsAction.Count(),
                         c->onShowFrontLightsAction.Count(), c->onRaceStartAction.Count(), c->onRaceEndAction.Count(),
                         c->stepDistanceScoreAction.Count(), c->carSectionHealth.onCarDeathActionA.Count(),
                         c->carSectionHealth.onCarDeathActionB.Count(), c->carSectionHealth.onCarDeathActionC.Count(),
                         c->carSectionHealth.onCarDeathActionD.Count(), c->carSectionHealth.onHealthChangeAction.Count(),
                         c->carSectionRespawn.onRespawnAction.Count(), c->carSectionDraft.onActivateDraft.Count(),
                         c->carSectionDraft.onStopDraft.Count(), c->carSectionGear.onGearChangeAction.Count(),
                         c->carSectionGear.onGearChangeEndAction.Count(), c->carSectionEngine.onEngineStartAction.Count(),
                         c->carSectionEngine.onEngineRunningAction.Count(), c->carSectionEngine.stepRpmAction.Count(),
                         c->FrontLeftWheelCollider->onWheelHitAction.Count(),
                         c->RearRightWheelCollider->onGroundIndexAction.Count(),
                         c->RearRightWheelCollider->onMagnitudeAction.Count(),
                         c->FrontRightWheelCollider->stepWheelCoordinatesAction.Count(),
                         nitro->onNitroActivatedAction.Count(), nitro->onHeavyNitroAction.Count(),
                         nitro->onNitroGainedAction.Count(), nitro->onNitroChangeAction.Count(),
                         nitro->onNitroIncreaseAction.Count(), nitro->onInitializeAction.Count(),
                         nitro->onNitroBoosts.Count(), m ? m->stepPivotCoordinatesAction.Count() : 0,
                         m ? m->onFrontLightActive.Count() : 0, m ? m->onBrakeLightActive.Count() : 0,
                         m ? m->onLODChange.Count() : 0, m ? m->stepFakeDriftAction.Count() : 0,
                         m ? m->stepFakeDriftAngleAction.Count() : 0})
            n.push_back(k);
    }
    return n;
}
}  // namespace

TEST_F(RaceWiringTest, ConnectingThenDisconnectingTheRaceItsCarsAndTheControlledCarLeavesEveryEventAsItWas) {
    BuildRace({});
    // The cars' own sections connect a few handlers of their own at spawn; those are the baseline.
    Car_Controller* player = SpawnCar("P", true, true);
    Car_Controller* rival = SpawnCar("R", false, true);
    // SpawnCar has already wired both cars, so that wiring is taken off to reach the baseline.
    // What remains are the handlers the cars' own sections added.
    for (Car_Controller* hub : {player, rival}) CarConnections::CarConnections_Unsubscribe_All(hub);
    // Taken before anything of the race is connected. The counts need not be 0, they only have to
    // come back to these values.
    const std::vector<size_t> before = Counts(*race, {player, rival});

    // Repeats by hand the full wiring of a race: the race's rows, the rows of each car, the
    // player's or computer's rows, and last the feedback of the controlled car.
    RaceConnections::RaceConnections_Subscribe(*race);
    CarConnections::CarConnections_Subscribe_All(player);
    CarConnections::CarConnections_Subscribe_Player(player, true);
    CarConnections::CarConnections_Subscribe_All(rival);
    CarConnections::CarConnections_AI(rival);
    race->Set_UserCar(0, true);
    const std::vector<size_t> wired = Counts(*race, {player, rival});
    // Guards against an empty success: if connecting had added nothing, the comparison after
    // disconnecting would pass without proving anything.
    EXPECT_NE(wired, before);

    // No separate call takes off the controlled car's feedback or the player's rows. Disconnecting
    // the car has to remove them too, or the counts below stay too high.
    for (Car_Controller* hub : {player, rival}) CarConnections::CarConnections_Unsubscribe_All(hub);
    RaceConnections::RaceConnections_Unsubscribe(*race);
    const std::vector<size_t> after = Counts(*race, {player, rival});
    // Stops the test if the sizes differ, because the loop below uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    // The number printed is the position in Counts. Position 44, for example, is 40 for the
    // race-level entries plus 4, which is the speed event of the first car.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "event " << i;
    // Disconnecting what was never connected changes nothing either.
    CarConnections::CarConnections_Unsubscribe_All(rival);
    RaceConnections::RaceConnections_Unsubscribe(*race);
    // The second disconnect must not drive any count below the baseline, for instance by removing
    // a handler that a car's own section had added.
    EXPECT_EQ(Counts(*race, {player, rival}), before);
}

TEST_F(RaceWiringTest, AfterAChangeOfControlledCarTheFeedbackExistsOnceOnTheNewCar) {
    BuildRace({});
    RaceConnections::RaceConnections_Subscribe(*race);
    Car_Controller* first = SpawnCar("A", true, true);
    Car_Controller* second = SpawnCar("B", false, true);
    // Gives the feedback to the first car, so that the change below has something to take away and
    // not only something to add.
    race->Set_UserCar(0, true);
    // Handed over the way the race does it: the user's car first, then the controlled-car rows.
    race->Set_UserCar(1, true);
    // The former car gives up its controlled-car rows before the new one receives them, so the two
    // never hold them together.
    CarConnections::CarConnections_Subscribe_Player(first, false);
    CarConnections::CarConnections_Subscribe_Player(second, true);
    // Set again, as spawning and initialisation both do: still one copy.
    race->Set_UserCar(1, true);
    // Asks for the feedback directly, on top of the two Set_UserCar calls. If repeated requests
    // piled up, the camera would be listed more than once for a single speed event.
    CarConnections::SubscribeCarWithFeedback(second, true);

    struct Case {
        const char* event;
        Car_Controller* car;
        std::vector<std::string> feedback;
    };
    // The former car's list is empty, not shorter: after the change its speed may reach its own
    // parts but nothing that belongs to the player.
    const Case cases[] = {
        {"the new car's speed", second, {"camera.OnCarSpeed", "cameraFx.StepCarSpeed", "pp.StepSpeed"}},
        {"the former car's speed", first, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        fakes::Log().clear();
        c.car->gameplayCar->stepSpeedAction.Invoke(90);
        // Entries that start with hudCar or audioRig are left out, because both cars keep those
        // parts whoever is in control. What is left is the feedback that has to move.
        std::vector<std::string> feedback;
        for (auto& e : Heard())
            if (e.rfind("hudCar", 0) != 0 && e.rfind("audioRig", 0) != 0) feedback.push_back(e);
        EXPECT_EQ(feedback, c.feedback);
    }
    // One wall hit plays the HUD's crash sound once; the former car's nitro no longer reaches the HUD.
    fakes::Log().clear();
    engine::Collision wall;
    second->gameplayCar->onCollisionEnterAction.Invoke(wall, 0.5f, "Ahead");
    // A second copy of the rows would record this entry twice, which a list of exactly one entry
    // rules out.
    EXPECT_EQ(fakes::LogOf("audioHud."), std::vector<std::string>{"audioHud.CollisionEnter"});
    fakes::Log().clear();
    NitroOf(first)->onNitroActivatedAction.Invoke(true);
    // Compares the entire log: of all the listeners to a nitro, the former car keeps only its own
    // sound rig.
    EXPECT_EQ(Heard(), std::vector<std::string>{"audioRig(A).OnNitro"});
    fakes::Log().clear();
    // The counterpart on the new car: camera and player panel each hear the nitro, and hear it
    // once.
    NitroOf(second)->onNitroActivatedAction.Invoke(true);
    EXPECT_EQ(fakes::LogOf("camera."), std::vector<std::string>{"camera.OnNitroActivate"});
    EXPECT_EQ(fakes::LogOf("playerPanel."), std::vector<std::string>{"playerPanel.OnNitroActivated"});
}

TEST_F(RaceWiringTest, SkillsWithoutAConnectionClassGetNoneAndAThrowingOneIsLoggedAndPassedOver) {
    BuildRace({});
    struct Case {
        const char* skill;
        bool logged;
        // How many times the sound rig should hear the nitro. It is 0 both for a skill with
        // nothing to connect and for one whose connecting failed.
        size_t nitroHandlers;
    };
    const Case cases[] = {
        {"Nitro", false, 1},   // the model, effects and sound rig: only the rig is a stand-in here
        {"Shield", false, 0},  // no connection class: nothing, and no error
        {"Boom", true, 0},     // its connection class throws: logged, the car is wired without it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Created anew in each pass and before the car is spawned, so it catches messages of this
        // car's wiring and none from the case before.
        testing_support::LogCapture log;
        // Spawned as a computer car, so no controlled-car feedback mixes in. The last argument
        // chooses the skill.
        Car_Controller* hub = SpawnCar(std::string("car.") + c.skill, false, true, c.skill);
        // Checked in all three passes: the message must appear for the boom skill and must be
        // absent for the other two. The bracketed part is the text of the exception.
        EXPECT_EQ(log.Contains("the connections of the skill Active Boom failed (boom)"), c.logged);
        // The car's ordinary rows must be there in each case. For the throwing skill this shows
        // that the exception ended the skill's part of the wiring and not the whole of it.
        EXPECT_TRUE(hub->gameplayCar->stepSpeedAction.Count() > 0);
        CarSkill_Active_Nitro* nitro = NitroOf(hub);
        ASSERT_NE(nitro, nullptr);
        fakes::Log().clear();
        nitro->onNitroActivatedAction.Invoke(true);
        EXPECT_EQ(fakes::LogOf("audioRig").size(), c.nitroHandlers);
    }
    // The lookup goes by the kind of skill and its name together. The same name "Nitro" finds a
    // connection class as an active skill and none as a passive one.
    EXPECT_FALSE(CarConnections::Return_CarConnections("Passive", "Nitro"));
    EXPECT_TRUE(CarConnections::Return_CarConnections("Active", "Nitro"));
}

// The warm-up's car part: every car's lights on, every level of detail and the nitro body drawn, effects
// playing; then all of it back as the race needs it.
TEST_F(RaceWiringTest, TheWarmUpLightsEveryCarDrawsEveryLevelAndPutsThemBack) {
    BuildRace({});
    Car_Controller* hub = SpawnCar("P", true, true);
    CarVisualsModel_Controller* model = hub->visualCarModel.get();
    // The spawned model is given a level-of-detail group and a nitro body by hand, so that the
    // warm-up has something to switch and the test something to read.
    model->lodGroup = model->gameObject()->AddComponent<engine::LODGroup>();
    engine::MeshRenderer* nitroBody =
        engine::GameObject::Create("nitro body", model->transform())->AddComponent<engine::MeshRenderer>();
    // Starts hidden, so that being drawn in the first step can only come from the warm-up.
    nitroBody->SetEnabled(false);
    model->nitroBodyRenderer.push_back(nitroBody);
    // The effects follow the model's lights through the car's wiring.
    ASSERT_GT(model->onFrontLightActive.Count(), 0u);

    // One call of the warm-up and the state it should leave. The level-of-detail group is expected
    // off while showing, since it would otherwise pick one level instead of letting all of them be
    // drawn.
    struct Step {
        bool show;
        bool lights, lodOn, nitroBodyOn, effectsLooping;
        std::vector<std::string> world;
    };
    // The order matters: the second step undoes the first on the same car. Only putting back
    // touches the world, which then applies the first track again.
    const Step steps[] = {
        {true, true, false, true, true, {}},
        {false, false, true, false, false, {"world.ApplyFirstTrack"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.show ? "shown" : "put back");
        fakes::Log().clear();
        // Goes through the rows of the race's section table in their warm-up order and skips those
        // whose section is not present, so the test follows the table and names no section itself.
        for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::warmUp))
            if (row->present(*race)) row->warmUpSection(*race, s.show);
        EXPECT_EQ(model->frontLightsOn, s.lights);
        EXPECT_EQ(model->brakeLightsOn, s.lights);
        EXPECT_EQ(model->lodGroup->enabled(), s.lodOn);
        EXPECT_EQ(nitroBody->enabled(), s.nitroBodyOn);
        // The effects are never addressed directly here. Their looping state shows that the car's
        // section of the warm-up passed the switch on to them.
        EXPECT_EQ(hub->visualCarEffects->loopEffects, s.effectsLooping);
        EXPECT_EQ(fakes::LogOf("world."), s.world);
    }
}

// While the camera holds each look point, every car's materials go round their burnt, normal and damage
// looks, a tenth of a second each, stepped after every frame; the virtual-camera cycle that follows leaves
// them alone, and putting everything back shows the normal ones again.
TEST_F(RaceWiringTest, TheWarmUpCyclesEveryCarsMaterialsAtTheLookPointsAndPutsThemBack) {
    BuildRace({});
    config->debugCameraScan = true;  // 2 s per look point: many turns of the cycle
    race->raceCameraManager->Create_CameraInstance();
    race->track = {0};
    auto load = race->raceVisualsWorldManager->LoadAssetsAsync("city", {0});
    ASSERT_TRUE(load.IsCompleted());
    // Owns one car's three materials and remembers the renderer that shows them. Looks are told
    // apart by the address of the material, so these objects must stay in place while the scan
    // runs.
    struct Looks {
        engine::Material normal{nullptr, "normal"}, burnt{nullptr, "burnt"}, damage{nullptr, "damage"};
        engine::MeshRenderer* body = nullptr;
        // Reads the first shared material only, which is enough because each section below has a
        // single material per look.
        engine::Material* shown() const { return body->GetSharedMaterials()[0]; }
    };
    Looks looks[2];
    for (int i = 0; i < 2; ++i) {
        Car_Controller* hub = SpawnCar("car" + std::to_string(i), i == 0, true);
        CarVisualsModel_Controller* model = hub->visualCarModel.get();
        Looks& l = looks[i];
        l.body = engine::GameObject::Create("body", model->transform())->AddComponent<engine::MeshRenderer>();
        auto* section = l.body->gameObject()->AddComponent<Section_Materials>();
        section->rend = l.body;
        // Three lists, one per look. The damage look is the one held in flashMaterials.
        section->mainMaterials = {&l.normal};
        section->burntMaterials = {&l.burnt};
        section->flashMaterials = {&l.damage};
        // Begins with the normal look, so the burnt one recorded first must have been set by the
        // cycle.
        l.body->SetSharedMaterials(section->mainMaterials);
        // The warm-up finds a car's sections through the model's list, so the hand-made section
        // has to be entered there before the scan starts.
        model->section_Materials.emplace_back(section);
    }

    auto scan = race->CameraScanAsync();
    // Per car: the looks in the order shown, each with the frames it lasted, while looking and after.
    std::vector<std::pair<engine::Material*, int>> atLookPoints[2];
    int changesAfterLookPoints = 0;
    // The frame limit keeps a scan that never finishes from hanging the test. The look points need
    // about 360 frames, 3 times 2 seconds at 60 a second, which leaves ample room for the camera
    // cycle after them.
    for (int frame = 0; frame < 2000 && !scan.IsCompleted(); ++frame) {
        engine::Material* before[2] = {looks[0].shown(), looks[1].shown()};
        // Read before the frame runs, so the frame in which the virtual-camera cycle first reports
        // itself still counts as part of the look points.
        const bool cameraCycle = !fakes::LogOf("vcam.").empty();
        engine::Engine::RunFrame();
        for (int i = 0; i < 2; ++i) {
            engine::Material* now = looks[i].shown();
            if (cameraCycle) {
                // Adds 1 for a look that changed during the camera cycle. The frame that completes
                // the scan is excepted, because putting back the normal look there is an expected
                // change.
                changesAfterLookPoints += now != before[i] && !scan.IsCompleted();
                continue;
            }
            // Collects runs: a new entry when the look changes, otherwise one more frame on the
            // last. Burnt, burnt, normal becomes burnt for 2 frames and normal for 1.
            auto& seen = atLookPoints[i];
            if (seen.empty() || seen.back().first != now)
                seen.emplace_back(now, 1);
            else
                ++seen.back().second;
        }
    }
    ASSERT_TRUE(scan.IsCompleted());
    EXPECT_EQ(fakes::LogOf("camera.DefineCameraPosition.").size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& seen = atLookPoints[i];
        // Makes sure the cycle went round more than twice before its order is judged. It also
        // stops the test when nothing was recorded, as the loop below would then check nothing.
        ASSERT_GT(seen.size(), 6u);  // three look points of 2 s: some sixty looks
        engine::Material* order[3] = {&looks[i].burnt, &looks[i].normal, &looks[i].damage};
        for (size_t k = 0; k < seen.size(); ++k) {
            // The remainder after division by 3 gives the place in the cycle: look 0 is burnt,
            // look 4 gives 1 and is normal, look 5 gives 2 and is damage.
            EXPECT_EQ(seen[k].first, order[k % 3]) << "look " << k;
            // A tenth of a second at 60 frames a second, give or take the frame the countdown's rounding
            // adds (the last one is cut short by the camera cycle).
            if (k + 1 < seen.size()) {
                // 0.1 seconds at 60 frames a second is 6 frames, and 7 with the additional frame.
                EXPECT_GE(seen[k].second, 6) << "look " << k;
                EXPECT_LE(seen[k].second, 7) << "look " << k;
            }
        }
        // Whichever look the cycle stopped on, the finished scan must leave the car with its
        // normal one.
        EXPECT_EQ(looks[i].shown(), &looks[i].normal);
    }
    EXPECT_EQ(changesAfterLookPoints, 0);
}
