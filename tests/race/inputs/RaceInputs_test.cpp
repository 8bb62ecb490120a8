// Every car's input pipeline (clutch and the overrides every car obeys), the player's steering from keys,
// touch buttons and tilt blended with the assistance, manual braking, the wall-crash hand-over, automatic
// driving, and the computer driver's obstacle rays and nitro decision.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/AI_CarSkill_Active_Nitro.h"
#include "race/inputs/InputController_Player_CurveZone.h"
#include "tests/race/support/RaceFixture.h"

namespace {

// A controller that asks for fixed values, so only the common stages act on them.
class FixedInputs : public InputController {
public:
    GameplayCar_Inputs want;
    void CalculateInputValues_Step() override {
        const float clutch = inputs.clutchInput;
        inputs = want;
        inputs.clutchInput = clutch;
    }
};

class RaceInputs : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        script = owned.get();
        engine::Input::SetSource(std::move(owned));
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        RaceFixture::TearDown();
    }
    void Start(int cars = 2, bool playerControl = true) {
        RaceSetup setup;
        setup.cars = cars;
        setup.playerControl = playerControl;
        StartRace(setup);
        manager->OnPause(true);  // no countdown: the overrides of the start would hide the steering
        engine::Engine::RunFrame();
    }
    InputController_Player_CurveZone& PlayerController() {
        return *dynamic_cast<InputController_Player_CurveZone*>(inputs->inputControllers[0].get());
    }
    // Steps the player's controller `frames` times within the current frame's time step.
    void StepPlayer(int frames) {
        for (int i = 0; i < frames; ++i) PlayerController().Step();
    }
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(RaceInputs, CommonOverridesActOnEveryController) {
    Start();
    RaceGameplayCar_Controller* car = Cars()[1];
    FixedInputs c;
    c.Initialize(car, "Race", false, {0});
    c.want.throttleInput = 0.7f;
    c.want.brakeInput = 0.2f;
    c.want.steerInput = 0.5f;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        float throttle, brake, steer;
    };
    const Case cases[] = {
        {"plain", [] {}, 0.7f, 0.2f, 0.5f},
        {"reverse swaps the pedals", [&] { car->carSectionGear.direction = -1; }, 0.2f, 0.7f, 0.5f},
        {"above top speed lifts the throttle only", [&] { car->Set_CurrentSpeed(car->statMaxSpeed + 1); }, 0,
         0.2f, 0.5f},
        {"finished cars do not steer", [&] { car->Set_ReachEnd(true); }, 0.7f, 0.2f, 0},
        {"countdown: full throttle, nothing else", [&] { Runtime().inCountDown = true; }, 1, 0, 0},
        {"no control: full brakes", [&] { car->Set_CanControl(false); }, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.arrange();
        c.Step();
        const GameplayCar_Inputs& got = car->Return_FramesInputs();
        EXPECT_FLOAT_EQ(got.throttleInput, k.throttle);
        EXPECT_FLOAT_EQ(got.brakeInput, k.brake);
        EXPECT_FLOAT_EQ(got.steerInput, k.steer);
        car->carSectionGear.direction = 1;
        car->Set_CurrentSpeed(0);
        car->Set_ReachEnd(false);
        car->Set_CanControl(true);
        Runtime().inCountDown = false;
    }
    for (auto [handbrake, open] : {std::pair{0.1f, true}, std::pair{0.09f, false}}) {
        c.inputs.clutchInput = 0;
        c.want.handbrakeInput = handbrake;
        car->carSectionGear.currentGear = 2;
        c.Step();
        EXPECT_EQ(car->Return_FramesInputs().clutchInput == 1, open) << handbrake;
    }
}

TEST_F(RaceInputs, EmptySlotsAndUnboundButtonsAreHarmless) {
    Start();
    inputs->inputControllers.push_back(nullptr);
    inputs->Step(false);
    RaceInputs_Manager bare;
    EXPECT_FALSE(bare.Return_PlayerPressLeftSteerButton().has_value());
    EXPECT_FALSE(bare.Return_PlayerPressRightSkillButton().has_value());
    StepPlayer(1);
    EXPECT_FALSE(PlayerController().Return_LeftState());
    EXPECT_FALSE(PlayerController().uiButtons_PressingSkillA);
}

TEST_F(RaceInputs, KeysSteerAtTheClassicRatesWithinTheCurveZoneLimit) {
    Start();
    inputsConfig->aiAssistanceWeight = 0;  // the player's part alone
    auto& p = PlayerController();
    const float dt = engine::Time::deltaTime();
    script->SetKey(engine::KeyCode::D, true);
    engine::Engine::RunFrame();
    p.layer2_Steering = 0;
    StepPlayer(6);
    EXPECT_NEAR(p.layer2_Steering, 6 * dt * 1.5f, 1e-4f);
    EXPECT_NEAR(Player()->Return_FramesInputs().steerInput, 0.8f * p.layer2_Steering, 1e-4f);
    StepPlayer(60);
    EXPECT_FLOAT_EQ(p.layer2_Steering, 0.4f) << "outside curve zones";
    EXPECT_EQ(Player()->Return_FramesInputs().visualDrift, 0);
    Player()->Set_CurveZone(2);
    StepPlayer(60);
    EXPECT_FLOAT_EQ(p.layer2_Steering, 1.0f);
    EXPECT_TRUE(Player()->Return_FramesInputs().gameplayDrift);
    Player()->Set_CurveZone(-1);

    // Release: back toward centre at the fall rate; the other side against the current one at 2 × rise.
    p.layer2_Steering = 0.4f;
    script->SetKey(engine::KeyCode::D, false);
    engine::Engine::RunFrame();
    p.layer2_Steering = 0.4f;
    StepPlayer(2);
    EXPECT_NEAR(p.layer2_Steering, 0.4f - 2 * dt * 4.5f, 1e-4f);
    script->SetKey(engine::KeyCode::A, true);
    engine::Engine::RunFrame();
    p.layer2_Steering = 0.3f;
    StepPlayer(2);
    EXPECT_NEAR(p.layer2_Steering, 0.3f - 2 * dt * 3.0f, 1e-4f);
    // Both sides held: target 0.
    script->SetKey(engine::KeyCode::D, true);
    engine::Engine::RunFrame();
    p.layer2_Steering = -0.2f;
    StepPlayer(1);
    EXPECT_NEAR(p.layer2_Steering, -0.2f + dt * 4.5f, 1e-4f);
}

TEST_F(RaceInputs, ScriptedTouchOnTheHudButtonsSteers) {
    Start();
    // The HUD answers for its steering buttons from the fingers on the screen: right half steers right.
    inputs->playerPressRightSteerButton.Set(+[] {
        return std::optional<bool>(engine::Input::touchCount() > 0 &&
                                   engine::Input::GetTouch(0).position.x > 400);
    });
    auto& p = PlayerController();
    script->SetFinger(1, {700, 100});
    engine::Engine::RunFrame();
    p.layer2_Steering = 0;
    StepPlayer(10);
    EXPECT_GT(p.layer2_Steering, 0.2f);
    EXPECT_TRUE(p.Return_RightState());
    script->LiftFinger(1);
    engine::Engine::RunFrames(2);
    StepPlayer(1);
    EXPECT_FALSE(p.Return_RightState());
}

TEST_F(RaceInputs, TiltSteersWithinItsLimitAndMirrorsOnlyWithPostProcessing) {
    Start();
    inputsConfig->aiAssistanceWeight = 0;
    RaceInputFeedbackData::gameplayInputMode = 1;
    script->SetAccelerometer(true);
    auto& p = PlayerController();
    struct Case {
        float tilt;
        bool mirrorRace, pp;
        float steering, steer;
    };
    const Case cases[] = {
        {0.3f, false, true, 0.3f, 0.24f},
        {0.9f, false, true, 0.4f, 0.32f},
        {-0.3f, true, true, -0.3f, 0.24f},
        {-0.3f, true, false, -0.3f, -0.24f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        script->SetAcceleration({c.tilt, 0, 0});
        p.Set_MirrorRace(c.mirrorRace);
        RaceInputFeedbackData::ppActive = c.pp;
        RaceInputs_Manager::OnModifyPP();
        engine::Engine::RunFrame();
        StepPlayer(1);
        EXPECT_FLOAT_EQ(p.layer2_Steering, c.steering);
        EXPECT_NEAR(Player()->Return_FramesInputs().steerInput, c.steer, 1e-5f);
    }
    RaceInputFeedbackData::ppActive = true;
}

TEST_F(RaceInputs, ManualBrakeHoldsASecondFromHighSpeedOnly) {
    Start();
    RaceInputFeedbackData::automaticBrake = false;
    script->SetKey(engine::KeyCode::S, true);
    engine::Engine::RunFrame();
    auto& p = PlayerController();
    Player()->Set_CurrentSpeed(179);
    StepPlayer(1);
    EXPECT_EQ(p.inputs.brakeInput, 0);
    Player()->Set_CurrentSpeed(180);
    int braking = 0;
    for (int i = 0; i < 90; ++i) {
        StepPlayer(1);
        if (p.inputs.brakeInput == 1) {
            ++braking;
            EXPECT_EQ(p.inputs.throttleInput, 0);
        }
    }
    EXPECT_NEAR(braking, 60, 1) << "one second, then no more while the button stays held";
    Player()->Set_CurrentSpeed(150);
    StepPlayer(1);
    Player()->Set_CurrentSpeed(190);
    StepPlayer(1);
    EXPECT_EQ(p.inputs.brakeInput, 1) << "re-armed by slowing down";
}

TEST_F(RaceInputs, FrontalWallCrashHandsTheSteeringToTheComputerForASecond) {
    Start();
    auto& p = PlayerController();
    struct Case {
        const char* object;
        float force;
        const char* side;
        bool handsOver;
    };
    for (const Case& c : {Case{"wall", 10, "Ahead", true},
                          {"wall", 9.9f, "Ahead", false},
                          {"wall", 20, "Left", false},
                          {"car", 20, "Ahead", false}}) {
        p.collisionAssistanceTime = 0;
        Player()->onImpactAction.Invoke(c.object, c.force, c.side);
        EXPECT_EQ(p.collisionAssistanceTime, c.handsOver ? 1.0f : 0.0f)
            << c.object << " " << c.force << " " << c.side;
    }
    // Meanwhile the player's keys count for nothing.
    inputsConfig->aiAssistanceWeight = 0;
    script->SetKey(engine::KeyCode::D, true);
    engine::Engine::RunFrame();
    p.layer2_Steering = 0.4f;
    p.collisionAssistanceTime = 1;
    StepPlayer(1);
    const float computer = p.inputs.steerInput;
    p.collisionAssistanceTime = 0;
    StepPlayer(1);
    EXPECT_NEAR(p.inputs.steerInput, 0.8f * p.layer2_Steering, 1e-4f);
    EXPECT_GT(std::abs(p.inputs.steerInput - computer), 0.1f);
}

TEST_F(RaceInputs, AutomaticDrivingHandsTheCarToTheComputerDriver) {
    Start(2, false);
    EXPECT_EQ(inputs->Return_InputController_Player(), nullptr);
    script->SetKey(engine::KeyCode::D, true);
    engine::Engine::RunFrame();
    const float before = Player()->Return_FullTrackScore();
    RunSeconds(6);
    EXPECT_GT(Player()->Return_FullTrackScore() - before, 40) << "driving along the track";
    EXPECT_LT(std::abs(Player()->Return_FramesInputs().steerInput), 0.9f) << "not the held key's full lock";
}

TEST_F(RaceInputs, OnlyCarsAndNotWallsCountForTheStraightAheadRay) {
    Start();
    RaceGameplayCar_Controller* car = Cars()[1];
    auto& ai = *dynamic_cast<InputController_AI*>(inputs->inputControllers[1].get());
    engine::GameObject* wall = engine::GameObject::Create("Wall", scene);
    wall->SetLayer(14);
    wall->transform()->SetPositionAndRotation(
        car->transform()->position() + car->transform()->forward() * 10.0f + engine::Vector3(0, 1, 0),
        car->transform()->rotation());
    wall->AddComponent<engine::BoxCollider>()->size = {4, 3, 1};
    engine::Engine::RunFrame();
    auto steerWith = [&](std::vector<float> angles, std::vector<float> strengths) {
        inputsConfig->anglesOfRaycasts = angles;
        inputsConfig->lengthOfRaycasts.assign(angles.size(), 18);
        inputsConfig->strengthOfRaycasts = strengths;
        ai.FixedStep();
        return ai.inputs.steerInput;
    };
    const float none = steerWith({}, {});
    EXPECT_FLOAT_EQ(steerWith({0}, {0.5f}), none);
    EXPECT_GT(std::abs(steerWith({0, 0}, {0.5f, 0.6f}) - none), 0.2f);
    // The rays turn with their angles as the configuration changes them: the second one turned away from
    // the wall misses it, turned back it sees it again.
    const float seen = steerWith({0, 0}, {0.5f, 0.6f});
    EXPECT_FLOAT_EQ(steerWith({0, 60}, {0.5f, 0.6f}), none);
    EXPECT_FLOAT_EQ(steerWith({0, 0}, {0.5f, 0.6f}), seen);
    EXPECT_FLOAT_EQ(steerWith({0, -60}, {0.5f, 0.6f}), none);
}

TEST_F(RaceInputs, AutomaticNitroOnLongStraightsWhenDraftingOrLate) {
    Start(2, false);
    CarSkill_Active_Nitro nitro;
    nitro.currentNitro = 1;
    AI_CarSkill_Active_Nitro decide;
    RaceGameplayCar_Controller* player = Player();
    decide.Return_ThisGameplayCar.Set([&] { return player; });
    decide.Return_PlayerGameplayCar.Set([&] { return player; });
    decide.Return_WaypointIndex.Set(+[] { return 5; });
    decide.Initialize(&nitro, false);
    RCC_Waypoint& w = *refs->Return_CurrentTrack()->trackWaypointContainer->waypoints[5];
    struct Case {
        float straight;
        bool drafting;
        bool pressed;
    };
    for (const Case& c : {Case{50, true, true}, {49, true, false}, {50, false, false}}) {
        w.straightRoadLength = c.straight;
        player->carSectionDraft.isDrafting = c.drafting;
        decide.Step();
        EXPECT_EQ(decide.inputPressed, c.pressed) << c.straight << " " << c.drafting;
    }
    // A computer car never fires it.
    player->carSectionDraft.isDrafting = true;
    w.straightRoadLength = 80;
    decide.Return_PlayerGameplayCar.Set([&] { return Cars()[1]; });
    decide.Step();
    EXPECT_FALSE(decide.inputPressed);
}

TEST_F(RaceInputs, AComputerCarHeldBelowCrawlingSpeedIsPutBackAfterThreeSeconds) {
    Start(2, false);
    RaceGameplayCar_Controller* car = Cars()[1];
    int respawns = 0;
    car->carSectionRespawn.onRespawnAction.Add([&] { ++respawns; });
    car->Set_CanControl(false);  // full brakes: it stays below 30 km/h
    RunSeconds(2.9f);
    EXPECT_EQ(respawns, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(respawns, 1);
}

}  // namespace

TEST_F(RaceInputs, ACarOffTheRoadIsPutBackAfterTwoSeconds) {
    Start(2, false);  // a computer car, and the player's driven automatically
    std::vector<int> respawns(Cars().size(), 0);
    for (size_t i = 0; i < Cars().size(); ++i) {
        RaceGameplayCar_Controller* car = Cars()[i];
        car->carSectionRespawn.onRespawnAction.Add([&respawns, i] { ++respawns[i]; });
        // Thrown far over the shoulder: it falls fast, so only being off the road can bring it back.
        car->transform()->SetPosition(car->transform()->position() + car->transform()->right() * 150.0f +
                                      engine::Vector3(0, 40, 0));
    }
    RunSeconds(1.9f);
    EXPECT_EQ(respawns, std::vector<int>(Cars().size(), 0));
    RunSeconds(0.3f);
    EXPECT_EQ(respawns, std::vector<int>(Cars().size(), 1));
}

// The driver's agent rides at the front axle; it is put back there only after something moved it, and its
// pose is then the one the car's own transform gives.
TEST_F(RaceInputs, TheDriversAgentIsPutBackAtTheFrontAxleWhenMoved) {
    Start(2, false);
    RaceGameplayCar_Controller* car = Cars()[1];
    auto& ai = *dynamic_cast<InputController_AI*>(inputs->inputControllers[1].get());
    engine::Transform* agent = ai.navigator->transform();
    ai.FixedStep();
    const engine::Vector3 axle = agent->localPosition();
    ASSERT_EQ(axle.x, 0);
    ASSERT_EQ(axle.y, 0);
    ASSERT_GT(axle.z, 0.5f) << "ahead of the car's centre";
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"left alone", [] {}},
        {"moved in the world", [&] { agent->SetPosition(agent->position() + engine::Vector3(5, 1, -3)); }},
        {"moved under the car",
         [&] {
             agent->SetLocalPosition({1, 0, 2});
         }},
        {"warped", [&] { ai.navigator->Warp(car->transform()->position() + engine::Vector3(0, 0, 20)); }},
        {"nudged to a negative zero",
         [&] {
             agent->SetLocalPosition({-0.0f, 0, axle.z});
         }},
    };
    for (const Case& c : cases) {
        c.move();
        ai.FixedStep();
        EXPECT_EQ(agent->localPosition(), axle) << c.name;
        EXPECT_FALSE(std::signbit(agent->localPosition().x)) << c.name;
        EXPECT_EQ(agent->position(), car->transform()->TransformPoint(axle)) << c.name;
    }
}

TEST_F(RaceInputs, AComputerCarSlowsForASharpCurveAheadOnlyWhenTooFast) {
    Start(2, false);
    RaceGameplayCar_Controller* car = Cars()[1];
    auto& ai = *dynamic_cast<InputController_AI*>(inputs->inputControllers[1].get());
    ASSERT_EQ(car->Return_InputValue_Brake(), 0);  // no brake zone on the grid
    // The first curve of the track is a tight one some 160 m past the grid.
    struct Case {
        float kmh;
        float brake;
    };
    for (const Case& c : {Case{120, 0}, {250, 1}}) {
        car->Set_CurrentSpeed(c.kmh);
        ai.FixedStep();
        EXPECT_FLOAT_EQ(ai.inputs.brakeInput, c.brake) << c.kmh;
    }
}

TEST_F(RaceInputs, TheCurveBrakeFollowsWaypointsThatMove) {
    Start(2, false);
    RaceGameplayCar_Controller* car = Cars()[1];
    auto& ai = *dynamic_cast<InputController_AI*>(inputs->inputControllers[1].get());
    const auto& wps = ai.Return_Waypoints()->waypoints;
    std::vector<engine::Vector3> laid;
    for (const auto& w : wps) laid.push_back(w->transform()->position());
    auto brakeAt = [&](float kmh) {
        car->Set_CurrentSpeed(kmh);
        ai.FixedStep();
        return ai.inputs.brakeInput;
    };
    auto layOut = [&](auto where) {
        for (size_t k = 0; k < wps.size(); ++k) wps[k]->transform()->SetPosition(where(k));
    };
    ASSERT_FLOAT_EQ(brakeAt(250), 1);  // the first curve, some 160 m ahead, asks for the full brake
    // Laid out in a straight line, the road ahead has no curve to slow for.
    layOut([&](size_t k) { return engine::Vector3(0, laid[k].y, wps[k]->distanceToThisWaypoint); });
    EXPECT_FLOAT_EQ(brakeAt(250), 0);
    // Back where they were, the curve is there again.
    layOut([&](size_t k) { return laid[k]; });
    EXPECT_FLOAT_EQ(brakeAt(250), 1);
    EXPECT_FLOAT_EQ(brakeAt(120), 0);
    // One waypoint a little ahead pulled far to the side: a kink too sharp even at 120 km/h.
    const float s = car->Return_CurrentTrackScore();
    size_t kink = 1;
    while (kink + 2 < wps.size() && wps[kink]->distanceToThisWaypoint - s < 20) ++kink;
    const engine::Vector3 side =
        glm::normalize(glm::cross(laid[kink + 1] - laid[kink - 1], engine::Vector3(0, 1, 0)));
    layOut([&](size_t k) { return k == kink ? laid[k] + side * 15.0f : laid[k]; });
    EXPECT_GT(brakeAt(120), 0.5f);
}

// The computer driver joins the car's physics step beside whatever else runs there, once however often it is
// set up, and its physics-step pedals reach the car only as its own whole record: the frame's clutch, skills
// and drift come with them, nothing is written into the car's record behind the pipeline's back.
TEST_F(RaceInputs, TheComputerDriverJoinsThePhysicsStepAndHandsItsWholeRecord) {
    Start(2, false);
    RaceGameplayCar_Controller* car = Cars()[1];
    auto& ai = *dynamic_cast<InputController_AI*>(inputs->inputControllers[1].get());
    struct Case {
        const char* label;
        int extraInitializations;
    } cases[] = {{"set up once", 0}, {"set up again", 1}, {"set up twice more", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int otherSteps = 0;
        engine::Delegate<void()> other([&] { ++otherSteps; });
        car->onFixedUpdateAction.Add(other);
        for (int i = 0; i < c.extraInitializations; ++i) ai.Initialize(car, "Race", false, {0});
        EXPECT_EQ(car->onFixedUpdateAction.Count(), 2u) << "the driver's hook and the other one, each once";
        // Values only the frame's stages write: seen in the car's record only if the driver handed it whole.
        ai.inputs.clutchInput = 0.37f;
        ai.inputs.skillAInput = true;
        ai.inputs.visualDrift = 0.5f;
        car->currentFramesInputs = GameplayCar_Inputs{};
        car->FixedUpdate();
        EXPECT_EQ(otherSteps, 1) << "another module's physics-step hook still runs";
        const GameplayCar_Inputs& live = car->currentFramesInputs;
        EXPECT_FLOAT_EQ(live.clutchInput, 0.37f);
        EXPECT_TRUE(live.skillAInput);
        EXPECT_FLOAT_EQ(live.visualDrift, 0.5f);
        EXPECT_FLOAT_EQ(live.throttleInput, ai.inputs.throttleInput);
        EXPECT_FLOAT_EQ(live.steerInput, ai.inputs.steerInput);
        car->onFixedUpdateAction.Remove(other);
    }
}
