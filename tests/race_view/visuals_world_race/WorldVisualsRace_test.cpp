// Headless races on the built default content with the world visuals on: the track scenes of the chain
// follow the player through the tunnels, the culled scenery switches along the way, the tunnel lights fade
// behind the player, and the next race in another world leaves nothing of this one's.
#include <gtest/gtest.h>

#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "tests/support/ContentRace.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"

namespace {

using F = RaceInputFeedbackData;

// Runs whole races on the built content with a renderer that draws nothing, so the checks read
// component state and not pixels.
class WorldVisualsRaceTest : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        // Calls the engine's SetUp directly and then does the content steps itself, because the
        // render system has to be initialised between the two.
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent();
        visuals = std::make_unique<WorldVisualsContent>();
        // As the global wiring binds it.
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        // Set before any test loads a race, and put back to false in TearDown because the flag is
        // static.
        F::gameRaceVisualsWorld = true;
    }
    // Undoes SetUp from the top down: the race ends first, then the visuals and the content go,
    // and the render system shuts down only after them.
    void TearDown() override {
        EndRace();
        F::gameRaceVisualsWorld = false;
        ClearRaceContent();
        BakedLight_System::Reset();
        visuals.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    static RaceInitializeData Setup(const std::string& world, std::vector<int> tracks) {
        return RaceSetup(world, 5, tracks, "Sunny");
    }
    // One enabled renderer on an active object is enough. Null entries are skipped, and a set with
    // no renderers counts as not drawn.
    static bool Drawn(IRaceAction_Renderer* set) {
        for (auto& r : set->meshRenderers)
            if (r && r->enabled() && r->isActiveAndEnabled()) return true;
        return false;
    }
    std::unique_ptr<WorldVisualsContent> visuals;
};

TEST_F(WorldVisualsRaceTest, EachTracksSceneShowsWhenThePlayerReachesItAndTheSceneryFollowsThePlayer) {
    ASSERT_TRUE(Load(Setup("city", {0, 1})));
    RaceVisualsWorld_Manager* world = World();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->visualSceneLoaded);
    ASSERT_EQ(world->currentSceneReferences.size(), 2u);
    // Both references are fetched before the drive, so that the first track's scene can still be
    // checked after the player has left it.
    RaceVisuals_SceneReferences* first = world->Return_SlotReferences(0);
    RaceVisuals_SceneReferences* second = world->Return_SlotReferences(1);
    TriggerCulling_System* culling = first->Culling();
    ASSERT_NE(culling, nullptr);
    IRaceAction_Renderer* lastSection = culling->raceAction_Renderers.back().get();
    IRaceAction_Renderer* firstSection = culling->raceAction_Renderers.front().get();
    EXPECT_TRUE(first->track->gameObject()->activeInHierarchy());
    EXPECT_FALSE(second->track->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Drawn(firstSection));
    EXPECT_FALSE(Drawn(lastSection)) << "the far section waits for its trigger";

    bool sawLastSection = false, firstHidLater = false;
    int changedAt = -1;
    // Stops at the first frame on which the second track is current, or after 9000 frames. The
    // checks after the loop therefore see the state right at the change.
    for (int frame = 0; frame < 60 * 150 && changedAt < 0; ++frame) {
        engine::Engine::RunFrame();
        sawLastSection = sawLastSection || Drawn(lastSection);
        // Counts the first section as hidden only once the last one has been seen, so a section
        // that was merely off earlier does not pass. sawLastSection is updated on the line before,
        // so both may happen in the same frame.
        firstHidLater = firstHidLater || (sawLastSection && !Drawn(firstSection));
        if (world->currentTrackIndex == 1) changedAt = frame;
    }
    // changedAt is still -1 if the player never got there; the assertion ends the test before the
    // checks that depend on the change.
    ASSERT_GE(changedAt, 0) << "the player reached the second track";
    EXPECT_TRUE(sawLastSection) << "the triggers switched the far section on";
    EXPECT_TRUE(firstHidLater) << "and the first one off behind the player";
    EXPECT_FALSE(first->track->gameObject()->activeInHierarchy()) << "the previous track hides";
    EXPECT_TRUE(second->track->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), second->scene);
    EXPECT_TRUE(Drawn(second->Culling()->raceAction_Renderers.front().get()));
    EXPECT_TRUE(second->Light()->mainLight->enabled());
    EXPECT_FALSE(first->Light()->mainLight->enabled());

    // The tunnel lights fade behind the player as it drives out into the new track.
    LightEnviroment_Manager* light = second->Light();
    // Checked before another frame runs: the fade must already be under way when the track
    // changes. Without this, a fade that never started would pass the check for zero further down.
    EXPECT_GT(light->RunningRoutines(), 0);
    // Waits for the routines to finish by themselves, for at most 1200 frames. The material's
    // alpha is read only then, as it may still be moving before.
    for (int frame = 0; frame < 60 * 20 && light->RunningRoutines() > 0; ++frame) engine::Engine::RunFrame();
    EXPECT_EQ(light->RunningRoutines(), 0);
    const auto& effects = light->CurrentLightSet()->specialEffects;
    EXPECT_NE(std::find(effects.begin(), effects.end(), "Teleport"), effects.end());
    EXPECT_FLOAT_EQ(light->deadLightOffMat()->GetFloat("_Alpha"), 0.99f);
}

TEST_F(WorldVisualsRaceTest, TheNextRaceInAnotherWorldReleasesEveryVisualSceneAndBundleOfThisOne) {
    ASSERT_TRUE(Load(Setup("coast", {1, 2})));
    // Lets the first race run for a while, so that it is left in the middle and not straight after
    // loading.
    engine::Engine::RunFrames(30);
    EndRace();
    ASSERT_TRUE(Load(Setup("desert", {0})));
    // Searches for the part of the name that both coast scenes share, so one left from either
    // track is found and its full name printed.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        EXPECT_EQ(engine::SceneManager::GetSceneAt(i)->name().find("visual_coast"), std::string::npos)
            << engine::SceneManager::GetSceneAt(i)->name();
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("visual_coast"));
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("visual_desert"));
    ASSERT_NE(World(), nullptr);
    EXPECT_TRUE(World()->visualSceneLoaded);
    // The new race has a single track, so a reference kept from the two coast tracks would make
    // the count larger than one.
    EXPECT_EQ(World()->currentSceneReferences.size(), 1u);
}

}  // namespace
