// The kinds that drive other actions: the bird flock, the dolphin, the helicopter and the hot-air balloon.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_Dolphin.h"
#include "race_view/actions/RaceAction_Helicopter.h"
#include "race_view/actions/RaceAction_HotAirBalloon.h"
#include "race_view/actions/RaceAction_LinearMovement.h"
#include "race_view/actions/RaceAction_RotateGo.h"
#include "tests/race_view/actions/ActionScene.h"

using namespace actions_test;

namespace {

// Tests actions that own and drive other actions. Each test wires an owner to its parts by hand,
// runs one engine frame so the components start and the frame time is set, raises the race start,
// then lets the player enter with a null argument. Race steps raised by hand move everything on,
// and the tests read the result from the parts: their playerState, renderers, animations,
// particles and sound. The audio tests need no sound hardware, because the fixture opens the null
// audio device around each test.
class AdvancedKindsTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        engine::AudioDevice::Open(engine::AudioBackendKind::Null);
    }
    void TearDown() override {
        ActionTest::TearDown();
        // The device closes after the base teardown, the reverse of the order in SetUp, so it is
        // still open while the scene's audio sources are torn down.
        engine::AudioDevice::Close();
    }
};

TEST_F(AdvancedKindsTest, TheFlockPlaysItsAnimationsAtItsDelaysLastFirstThenStops) {
    struct Case {
        int animations;
        uint8_t delay;
        // Player step after entry at which each animation starts (index order), and the step that ends it.
        std::vector<int> startsAt;
        int offAt;
    };
    // With n animations and a delay d, where 0 counts as 1, index i starts at step (n - i) * d and
    // the flock ends one step after index 0 starts. For 3 and 10 that gives 30, 20, 10 and an end
    // at 31. An empty flock ends on its first step.
    const Case cases[] = {{3, 10, {30, 20, 10}, 31}, {2, 1, {2, 1}, 3}, {3, 0, {3, 2, 1}, 4}, {0, 5, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("animations " + std::to_string(c.animations) + ", delay " + std::to_string(c.delay));
        auto* bird = Add<RaceAction_Bird>("Birds");
        bird->framesAnimationsDelay = c.delay;
        for (int i = 0; i < c.animations; ++i) {
            bird->animations.emplace_back(Animated("Bird " + std::to_string(i)));
            bird->renderers.emplace_back(Mesh("Bird Body " + std::to_string(i)));
            bird->movementActions.emplace_back(Add<RaceAction_LinearMovement>("Flight " + std::to_string(i)));
        }
        Frame();
        RaceStart();
        for (auto& r : bird->renderers) EXPECT_FALSE(r->enabled()) << "hidden until the player comes";
        bird->ExecutePlayerEnter(nullptr);
        for (size_t i = 0; i < bird->renderers.size(); ++i) {
            EXPECT_TRUE(bird->renderers[i]->enabled());
            EXPECT_TRUE(bird->movementActions[i]->playerState) << "its flight starts with it";
        }
        // Zero means not started yet, which cannot clash with a real value because steps count
        // from 1.
        std::vector<int> started(c.animations, 0);
        int off = 0;
        // Forty steps leave room for the longest case, which ends at 31. If a flock never ended,
        // off would stay 0 and fail the check below instead of hanging.
        for (int step = 1; step <= 40 && !off; ++step) {
            Step();
            for (int i = 0; i < c.animations; ++i)
                if (!started[i] && bird->animations[i]->isPlaying()) started[i] = step;
            if (!bird->playerState) off = step;
        }
        EXPECT_EQ(started, c.startsAt);
        EXPECT_EQ(off, c.offAt);
        // Each case needs its own flock, so this one goes before the next race start and steps are
        // raised.
        engine::DestroyImmediate(bird->gameObject());
    }
}

TEST_F(AdvancedKindsTest, TheDolphinSplashesOnceAQuarterAlongAtTheCurvesPace) {
    auto* dolphin = Add<RaceAction_Dolphin>("Dolphin");
    auto* move = Add<RaceAction_BezierCurve>("Dolphin Path");
    engine::BezierWalker* walker = Walker("Dolphin Walker", {0, 0, 0}, {0, 0, 100});
    // The travel entry carries 0 where the helicopter's below carries 10, yet the walker must run
    // at 30: the dolphin sets the pace from its own speed and curve.
    move->travelsData.push_back({walker, 0, false, 0, engine::TravelMode::Once});
    dolphin->bezierRaceAction = move;
    dolphin->bezierWalker = walker;
    dolphin->speed = 60;
    dolphin->speedCurve = engine::AnimationCurve::Constant(0, 1, 0.5f);
    dolphin->dolphinRenderer = Mesh("Dolphin Body");
    auto* splash = Add<engine::ParticleSystem>("Splash");
    // A splash that played on waking would already be running before the dolphin had moved.
    splash->playOnAwake = false;
    splash->loop = false;
    dolphin->waterParticle = splash;
    Frame();
    RaceStart();
    dolphin->ExecutePlayerEnter(nullptr);
    EXPECT_TRUE(move->playerState);
    EXPECT_TRUE(dolphin->dolphinRenderer->enabled());
    int splashes = 0;
    bool wasPlaying = false;
    // At 30 units a second, 120 steps of 1/60 s cover about 60 of the path's 100 units: well past
    // the quarter mark and short of the end.
    for (int i = 0; i < 120 && move->playerState; ++i) {
        Step();
        EXPECT_FLOAT_EQ(walker->speed, 30) << "speed curve 0.5 of 60";
        const bool playing = splash->isPlaying();
        // Counts the change from still to playing, so one splash lasting many steps counts once.
        if (playing && !wasPlaying) {
            ++splashes;
            EXPECT_GE(walker->NormalizedT, 0.25f);
        }
        wasPlaying = playing;
    }
    EXPECT_EQ(splashes, 1);
    dolphin->ExecutePlayerExit(nullptr);
    EXPECT_FALSE(move->playerState);
    EXPECT_FALSE(dolphin->dolphinRenderer->enabled());
}

TEST_F(AdvancedKindsTest, AfterTheFinishTheBalloonKeepsMovingWhileTheHelicoptersRotorAndSoundStop) {
    auto* balloon = Add<RaceAction_HotAirBalloon>("Balloon");
    auto* drift = Add<RaceAction_LinearMovement>("Balloon Drift");
    drift->speed = 6;
    auto* sway = Add<RaceAction_RotateGo>("Balloon Sway");
    // Equal bounds leave no spread in the speed, so the run is repeatable.
    sway->minSpeed = sway->maxSpeed = 10;
    balloon->movement = drift;
    balloon->rotation = sway;

    auto* heli = Add<RaceAction_Helicopter>("Helicopter");
    auto* flight = Add<RaceAction_BezierCurve>("Helicopter Flight");
    flight->travelsData.push_back({Walker("Helicopter Walker", {0, 20, 0}, {0, 20, 500}), 10, false, 0,
                                   engine::TravelMode::Loop});
    auto* rotor = Add<RaceAction_RotateGo>("Rotor");
    rotor->minSpeed = rotor->maxSpeed = 720;
    rotor->autoStart = true;
    engine::PcmData pcm;
    pcm.samples.assign(44100, 1000);
    engine::AudioClip whirr("whirr", pcm);
    auto* sound = Add<engine::AudioSource>("Rotor Sound");
    sound->clip = &whirr;
    sound->playOnAwake = false;
    heli->bezierCurve = flight;
    heli->helixRotation = rotor;
    heli->audioSource = sound;
    Frame();
    RaceStart();
    EXPECT_TRUE(rotor->playerState) << "the rotor turns from its own start flag";
    balloon->ExecutePlayerEnter(nullptr);
    heli->ExecutePlayerEnter(nullptr);
    EXPECT_TRUE(flight->playerState);
    EXPECT_TRUE(sound->isPlaying());
    // These steps run before the exit and the finish, so both reach a helicopter that is already
    // under way.
    Step(10);
    heli->ExecutePlayerExit(nullptr);
    EXPECT_TRUE(flight->playerState) << "leaving the zone leaves the helicopter flying";

    RaceFinish();
    EXPECT_FALSE(rotor->playerState);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(drift->playerState);
    EXPECT_TRUE(sway->playerState);
    // Both poses are taken after the finish, so what follows measures movement from the next ten
    // steps alone. At speed 6 those steps, a sixth of a second, carry the balloon about 1 unit,
    // twice the 0.5 asked for.
    const engine::Vector3 before = drift->transform()->position();
    const engine::Quaternion rotorBefore = rotor->transform()->rotation();
    Step(10);
    EXPECT_GT(glm::length(drift->transform()->position() - before), 0.5f) << "the balloon drifts on";
    EXPECT_EQ(rotor->transform()->rotation(), rotorBefore) << "the rotor has stopped";
}

}  // namespace
