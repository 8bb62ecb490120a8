// A scene's light environment: the light set chosen by name, the main light's fade, the tunnel darkness
// and the tunnel lights' fade after a track change.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/Tunnel_Container.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"

using namespace world_test;

namespace {

class LightTest : public WorldTest {
protected:
    // Registers one city scene with the given climates, loads it into slot 0 and returns its light
    // manager. The manager is a fixture member, so the loaded references stay in use after this
    // returns, and refs gives a test access to the tunnel of the same scene.
    LightEnviroment_Manager* Scene(const std::vector<Climate>& climates) {
        AddVisualScene(assets, "city", 0, climates);
        auto load = manager.LoadAssetsAsync("city", {0});
        Finish(load);
        refs = manager.Return_SlotReferences(0);
        return refs->Light();
    }
    RaceVisualsWorld_Manager manager;
    RaceVisuals_SceneReferences* refs = nullptr;
};

TEST_F(LightTest, AnUnknownSetIsLoggedAndFallsBackToTheFirst) {
    LightEnviroment_Manager* light = Scene({{"Sunny", 1.2f, {}}, {"Night", 0.3f, {}}});
    testing_support::LogCapture log;
    struct Case {
        std::string name;
        int index;
        bool logged;
    };
    // Only an exact name finds its set: "night" misses "Night", is logged and ends on index 0,
    // just as "Fog" does.
    for (const Case& c : std::vector<Case>{{"Night", 1, false}, {"Fog", 0, true}, {"", 0, true}, {"night", 0, true}}) {
        // Without clearing, a message from an earlier case could satisfy the search of a later
        // one.
        log.Clear();
        light->ApplyLightSet(c.name, false);
        EXPECT_EQ(light->CurrentLightSetIndex(), c.index) << c.name;
        EXPECT_EQ(log.Contains("No se ha encontrado el ambiente " + c.name), c.logged) << c.name;
    }
}

TEST_F(LightTest, AnEmptyLightSetListIsLoggedAndChangesNothing) {
    LightEnviroment_Manager* light = Scene({});
    testing_support::LogCapture log;
    light->ApplyLightSet("Sunny", true);
    light->Set_TunnelLightAmbient("Sunny");
    light->OnSpawnAllCars();
    // An index of -1 means no set was ever chosen. None of the three calls may fall back to index
    // 0 here, since an empty list has no first set.
    EXPECT_EQ(light->CurrentLightSetIndex(), -1);
    EXPECT_TRUE(log.Contains("No ha llegado datos de ningun clima"));
}

TEST_F(LightTest, TheLightFadeTakesTwentyStepsFromWhereTheLightIs) {
    LightEnviroment_Manager* light = Scene({{"Sunny", 1.0f, {}}});
    light->lerpLightIntensity = true;
    light->ApplyLightSet("Sunny", false);
    // With lerpLightIntensity on, applying the set leaves the light at 0.1 instead of the set's
    // 1.0, which gives the fade its starting point.
    ASSERT_FLOAT_EQ(light->mainLight->intensity, 0.1f);
    light->Lerp_LightIntensity(true);
    // Sampled before any frame runs. Step 0 happens inside the call and moves the light by 0/20 of
    // the gap, so the value is still 0.1.
    std::vector<float> seen{light->mainLight->intensity};
    std::vector<int> running{light->RunningRoutines()};
    for (int i = 0; i < 25; ++i) {
        engine::Engine::RunFrame();
        seen.push_back(light->mainLight->intensity);
        running.push_back(light->RunningRoutines());
    }
    EXPECT_NEAR(seen[0], 0.1f, 1e-6);
    EXPECT_NEAR(seen[1], 0.145f, 1e-6);
    EXPECT_NEAR(seen[2], 0.2305f, 1e-6);
    double expected = 0.1;
    for (int i = 0; i < 20; ++i) {
        // Each step closes i/20 of the gap that remains, not of the whole range: 0.1 + 0.9 * 1/20
        // = 0.145, then 0.145 + 0.855 * 2/20 = 0.2305. The fade therefore starts slowly and speeds
        // up.
        expected += (1.0 - expected) * i / 20.0;
        EXPECT_NEAR(seen[i], expected, 1e-5) << "step " << i;
    }
    // Index 0 was sampled right after the call, so index 19 holds the twentieth step, and the
    // routine must be gone by then.
    EXPECT_EQ(running[18], 1);
    EXPECT_EQ(running[19], 0) << "twenty steps, one a frame, then it is over";
    EXPECT_EQ(seen[19], seen[24]);
}

TEST_F(LightTest, ATunnelBroadcastsTeleportAndFadesItsDarknessOverOneSecondOfScaledTime) {
    LightEnviroment_Manager* light = Scene({{"Sunny", 1.0f, {"Rain"}}});
    std::vector<std::vector<std::string>> told;
    auto listen = [&](const std::vector<std::string>& e) { told.push_back(e); };
    LightEnviroment_Manager::onSpecialEffectAction.Add(listen);
    engine::Time::SetTimeScale(0.5f);
    light->Call_EnterTunnel();
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{"Teleport"}}));
    // Starts at 1 to count the call itself as the first step. The limit of 1000 ends the loop if
    // the fade never does.
    int frames = 1;
    while (light->RunningRoutines() > 0 && frames < 1000) {
        engine::Engine::RunFrame();
        ++frames;
    }
    engine::Time::SetTimeScale(1);
    // At half speed one scaled second takes two real ones, so frames of 1/60 s would give 1 /
    // (1/60 * 0.5) = 120.
    const float expected = 1.0f / (engine::Time::unscaledDeltaTime() * 0.5f);
    EXPECT_NEAR(frames, expected, 2) << "one second of scaled time";
    EXPECT_LE(light->deadLightOffMat()->GetFloat("_Alpha"), 0.0f);
    // After a tunnel the climate's own effects are not announced again until the next scenes load.
    told.clear();
    // The set lists "Rain", so an announcement would show up in told, which was emptied just
    // before.
    light->ApplyLightSet("Sunny", false);
    EXPECT_TRUE(told.empty());
}

TEST_F(LightTest, TheDeadLightFadeEndsWithTheTunnelEffectListedOnceAndStopsWithoutItsPlayer) {
    LightEnviroment_Manager* light = Scene({{"Sunny", 1.0f, {"Car Lights"}}});
    light->ApplyLightSet("Sunny", false);
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::GameObject* point = engine::GameObject::Create("Point");
    refs->tunnel->Enable_DeadLights(1, false);
    // The second run is what checks the "listed once" rule: a fade that simply appended "Teleport"
    // at its end would leave it in the list twice.
    for (int run = 0; run < 2; ++run) {
        // The player starts at z = -5 and moves 0.5 a frame, so it reaches z = 0 after ten frames
        // and carries on beyond it. The limit of 400 frames only stops a fade that would never
        // end.
        player->transform()->SetPosition({0, 0, -5});
        light->Lerp_DeadLight(player->transform(), point->transform());
        for (int i = 0; i < 400 && light->RunningRoutines() > 0; ++i) {
            player->transform()->Translate({0, 0, 0.5f});
            engine::Engine::RunFrame();
        }
        EXPECT_EQ(light->RunningRoutines(), 0);
    }
    EXPECT_EQ(light->CurrentLightSet()->specialEffects, (std::vector<std::string>{"Car Lights", "Teleport"}));
    EXPECT_FLOAT_EQ(light->deadLightAlwaysMat()->GetFloat("_Alpha"), 0);
    EXPECT_FLOAT_EQ(light->deadLightOffMat()->GetFloat("_Alpha"), 0.99f);
    // Index 1 is the container that Enable_DeadLights(1, false) selected above.
    EXPECT_GE(refs->tunnel->deadLight_Containers[1]->entry->transform()->localScale().x, 1.0f);

    light->Lerp_DeadLight(player->transform(), point->transform());
    // In this third run the player stands still far from the point and is destroyed with the fade
    // under way. The routine has to notice that and end, as it would otherwise go on using a
    // transform that no longer exists.
    player->transform()->SetPosition({0, 0, -20});
    engine::Engine::RunFrames(3);
    engine::Destroy(player);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(light->RunningRoutines(), 0);
}

}  // namespace
