// The lens effects: snow by speed, rain and fog drops only once the effects object shows, sand or mud from
// loose ground, the glass crack that does not restart, the speed lines and the effect count.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "race_view/camera_effects/RaceCameraEffects_Manager.h"
#include "race_view/camera_effects/RaceCameraEffects_References.h"
#include "tests/race_view/camera/CameraFixture.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

using camera_test::CameraTest;

namespace {

// Pairs an effects object with a manager of its own. The object starts hidden, so each test
// chooses when the lens effects may show.
class EffectsTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        fx = engine::Instantiate(*assets.effects)->GetComponent<RaceCameraEffects_References>();
        // Hidden before the manager is made and initialised, so the manager starts out with no
        // visible effects object.
        fx->gameObject()->SetActive(false);
        manager_ = std::make_unique<RaceCameraEffects_Manager>();
        manager_->Initialize(true);
    }
    void TearDown() override {
        // The manager goes while the engine, the renderer and the config still exist; the base
        // class then takes those down.
        manager_.reset();
        CameraTest::TearDown();
    }
    // A null handle counts as not playing.
    static bool Plays(const engine::Handle<engine::ParticleSystem>& p) { return p && p->isPlaying(); }
    // A hit on layer 14, which cracks the glass when it comes from ahead at 20.
    engine::Collision Wall() {
        auto* g = engine::GameObject::Create("Wall");
        g->SetLayer(14);
        engine::Collision c;
        c.gameObject = g;
        return c;
    }
    RaceCameraEffects_References* fx = nullptr;
    std::unique_ptr<RaceCameraEffects_Manager> manager_;
};

TEST_F(EffectsTest, SnowStartsAt50AndStopsBelow) {
    fx->gameObject()->SetActive(true);
    struct Case {
        int speed;
        bool flakes;
    };
    manager_->OnSpecialEffect({"Snow"});
    // The rows run in order on one manager, so they cross the threshold in both directions: 50
    // itself starts the flakes, 49 stops them, and a second rise to 50 starts them again.
    const Case cases[] = {{0, false}, {49, false}, {50, true}, {120, true}, {49, false}, {50, true}, {10, false}};
    for (const Case& c : cases) {
        manager_->StepCarSpeed(c.speed);
        EXPECT_EQ(Plays(fx->snowFlakeParticle), c.flakes) << c.speed;
    }
    manager_->OnSpecialEffect({});
    // With the snow flag cleared, speeds above 50 must not start the flakes either.
    for (int speed : {0, 60, 200}) {
        manager_->StepCarSpeed(speed);
        EXPECT_FALSE(Plays(fx->snowFlakeParticle)) << speed;
    }
    manager_->OnSpecialEffect({"Snow"});
    // The last speed stepped was 200, so dropping to 0 first makes 80 a fresh rise through 50.
    manager_->StepCarSpeed(0);
    manager_->StepCarSpeed(80);
    manager_->OnReachFinishLine();
    EXPECT_FALSE(Plays(fx->snowFlakeParticle));
}

TEST_F(EffectsTest, RainAndFogDropsWaitForTheEffectsObjectToShow) {
    // The flags are set at once, while the particles wait for the object. Showing it starts them
    // without a second call to OnSpecialEffect.
    manager_->OnSpecialEffect({"Rain", "FogDrops", "Teleport"});
    EXPECT_TRUE(manager_->Rain());
    EXPECT_TRUE(manager_->Fog());
    EXPECT_FALSE(Plays(fx->splashRainDropParticle));
    EXPECT_FALSE(Plays(fx->fogDropParticle));
    fx->gameObject()->SetActive(true);
    EXPECT_TRUE(manager_->isEnabled);
    EXPECT_TRUE(Plays(fx->splashRainDropParticle));
    EXPECT_TRUE(Plays(fx->fogDropParticle));
    // An empty stage clears the weather flags and stops nothing.
    manager_->OnSpecialEffect({});
    EXPECT_FALSE(manager_->Rain() || manager_->Snow() || manager_->Fog());
    EXPECT_TRUE(Plays(fx->splashRainDropParticle));
    // The race's end stops everything on the lens.
    manager_->Deactivate();
    EXPECT_FALSE(manager_->isEnabled);
    for (auto* p : {&fx->splashRainDropParticle, &fx->fogDropParticle, &fx->sandParticle, &fx->mudParticle})
        EXPECT_FALSE(Plays(*p));
}

TEST_F(EffectsTest, LooseGroundThrowsSandOrMudAndWetGroundSplashes) {
    fx->gameObject()->SetActive(true);
    struct Case {
        bool rainMods, rain;
        std::vector<int> ground;
        bool sand, mud, splash;
    };
    // One wheel on loose ground is enough, whichever of the four it is: index 1 or 5 throws sand,
    // and index 2 splashes without rain.
    const Case cases[] = {
        {true, false, {0, 0, 0, 0}, false, false, false},
        {true, false, {1, 0, 0, 0}, true, false, false},
        {true, false, {0, 5, 0, 0}, true, false, false},
        {true, true, {1, 0, 0, 0}, false, true, true},   // rain: mud; the rain keeps its drops on
        {false, true, {1, 0, 0, 0}, true, false, true},  // the desert: sand even in the rain
        {true, false, {2, 0, 0, 0}, false, false, true},
        {true, false, {0, 0, 0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        // Initialize is what takes rainMods, so it runs again for each row.
        manager_->Initialize(c.rainMods);
        manager_->OnSpecialEffect(c.rain ? std::vector<std::string>{"Rain"} : std::vector<std::string>{});
        manager_->OnGround(c.ground);
        EXPECT_EQ(Plays(fx->sandParticle), c.sand) << c.ground[0] << c.rain;
        EXPECT_EQ(Plays(fx->mudParticle), c.mud) << c.ground[0] << c.rain;
        EXPECT_EQ(Plays(fx->splashRainDropParticle), c.splash) << c.ground[0] << c.rain;
        // Clears the row's traces before the next one. The particles are stopped by hand because
        // an empty weather list clears the flags but leaves running rain drops on.
        manager_->OnGround({0, 0, 0, 0});
        fx->sandParticle->Stop();
        fx->mudParticle->Stop();
        fx->splashRainDropParticle->Stop();
    }
}

TEST_F(EffectsTest, TheGlassCrackDoesNotRestartWhileItPlays) {
    fx->gameObject()->SetActive(true);
    manager_->CollisionEnter(Wall(), 20, "Ahead");
    ASSERT_TRUE(Plays(fx->glassCrackParticle));
    EXPECT_EQ(fx->activeEffects, 0);  // one on, then its countdown began
    // Lets the crack run on, so that a restart would show in the particle count. No frame passes
    // between the two readings, so only the second hit could change it.
    engine::Engine::RunFrames(30);
    const int before = static_cast<int>(fx->glassCrackParticle->particleCount());
    manager_->CollisionEnter(Wall(), 20, "Ahead");
    EXPECT_EQ(static_cast<int>(fx->glassCrackParticle->particleCount()), before);
    // Side hits, soft hits and hits on other layers leave the glass alone.
    fx->glassCrackParticle->Stop(true, true);
    // The crack was stopped just before, so one playing afterwards would have to come from these
    // hits. Each differs from the hit that cracked the glass in one respect: the side, or 10
    // instead of 20.
    manager_->CollisionEnter(Wall(), 20, "Left");
    manager_->CollisionEnter(Wall(), 10, "Ahead");
    EXPECT_FALSE(Plays(fx->glassCrackParticle));
}

TEST_F(EffectsTest, SpeedLinesFollowNitroAndTheEffectCountNeverGoesNegative) {
    fx->gameObject()->SetActive(true);
    manager_->ActivateNitroEffects(true);
    EXPECT_TRUE(Plays(fx->speedCineticLineParticle));
    EXPECT_EQ(fx->activeEffects, 1);
    // The lines are already running from ActivateNitroEffects; asking for them again must keep
    // them on.
    manager_->NitroEffects(true);
    EXPECT_TRUE(Plays(fx->speedCineticLineParticle));
    manager_->NitroEffects(false);
    EXPECT_FALSE(Plays(fx->speedCineticLineParticle));
    EXPECT_EQ(fx->activeEffects, 0);
    // Switching the lines off has already taken the count to 0, but the countdown stays subscribed
    // to the step action until its delay has passed.
    EXPECT_TRUE(RaceCameraEffects_References::onStepUpdateAction.HasHandlers());
    // The countdown runs through the manager's step and unhooks itself after its delay.
    for (int i = 0; i < 6 * 60; ++i) {
        // Each frame moves the clock before the manager steps; 360 frames are allowed for the
        // delay to run out.
        engine::Engine::RunFrame();
        manager_->Step();
    }
    EXPECT_FALSE(RaceCameraEffects_References::onStepUpdateAction.HasHandlers());
    // Three releases with nothing active must leave the count at 0. Had it sunk to -3, the
    // EnableCamEffect below would give -2 instead of 1.
    for (int i = 0; i < 3; ++i) fx->DisableCamEffectDelay(1);
    EXPECT_EQ(fx->activeEffects, 0);
    fx->EnableCamEffect();
    EXPECT_EQ(fx->activeEffects, 1);
}

TEST_F(EffectsTest, TheWarmUpPlaysAllAndLeavesTheWeatherOn) {
    fx->gameObject()->SetActive(true);
    fx->TestOn();
    for (auto* p : {&fx->speedCineticLineParticle, &fx->glassCrackParticle, &fx->splashRainDropParticle,
                    &fx->snowFlakeParticle, &fx->sandParticle, &fx->fogDropParticle, &fx->mudParticle})
        EXPECT_TRUE(Plays(*p));
    // The two true flags match the rain and fog drops that stay on; the false one between them
    // goes with the snow that stops.
    fx->TestOff(true, false, true);
    EXPECT_TRUE(Plays(fx->splashRainDropParticle));
    EXPECT_TRUE(Plays(fx->fogDropParticle));
    for (auto* p : {&fx->speedCineticLineParticle, &fx->glassCrackParticle, &fx->snowFlakeParticle,
                    &fx->sandParticle, &fx->mudParticle})
        EXPECT_FALSE(Plays(*p));
}

TEST_F(EffectsTest, AKeptRigGetsOneEffectsObjectPerRace) {
    // SetUp makes no rig, so one is built here, and its camera is kept through the three passes.
    StartRace();
    engine::Transform* parent = rig->sceneCamera->transform();
    for (int race = 0; race < 3; ++race) {
        auto bundleFx = std::make_unique<AssetBundles_Reference>();
        // A new manager for each pass stands for a new race on the same camera.
        RaceCameraEffects_Manager m;
        // The bundle holds the content's effects template.
        bundleFx->assetBundleName = RaceCameraEffects_Manager::kBundle;
        bundleFx->allReferences.emplace();
        bundleFx->allReferences->push_back({engine::Handle<engine::Object>(assets.effects.get()), "GameObject"});
        AssetBundles_System::references.push_back(std::move(bundleFx));
        m.Create_CameraInstance(parent);
        // Takes off the effects bundle pushed last and leaves the rig's bundle, registered by
        // StartRace, in place.
        AssetBundles_System::references.pop_back();
        // Counts the camera's direct children by name. An object left over from an earlier pass
        // would raise this to 2 on the second race.
        int found = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            found += parent->GetChild(i)->gameObject()->name() == RaceCameraEffects_Manager::kTemplate;
        EXPECT_EQ(found, 1) << race;
    }
}

}  // namespace
