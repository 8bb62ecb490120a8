// The default worlds' visual scenes as the build packs them: every scene loads from its world's bundle with
// all its references, one light set for each climate the world lists, lit tunnel mouths, both volumes and
// culled scenery per direction; and a picture of each world's first track tells the worlds apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <variant>

#include "apps/race_runner/RaceRunnerContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightProbes.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Volume.h"
#include "engine/render/ParticleSystem.h"
#include "race_view/camera_world/CameraCloseFinish.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace {

// LoadSource returns either the parsed world or an error text. std::get throws
// std::bad_variant_access when the text came back, so a source that cannot be read ends the test
// here instead of running it on an empty world.
WorldSource Source(const std::string& world) {
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
    return std::get<WorldSource>(source);
}

class WorldVisualsFixture {
protected:
    // With `gl` the frames are really drawn, so pixels can be read back; without it the Null
    // backend takes the same 320 by 180 size. The outcome is kept in `started`, so a fixture that
    // needs pictures can assert it in its own SetUp.
    void Start(bool gl) {
        started = gl ? testing_support::OpenOffscreenRenderer(320, 180)
                     : engine::RenderSystem::Init(
                           {.backend = engine::RenderOptions::Backend::Null, .width = 320, .height = 180});
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        visuals = std::make_unique<WorldVisualsContent>();
        // Joins the light system to the race visuals: when it announces an environment, the
        // manager's static handler receives it. The handler belongs to the class, so it can be
        // added before a manager exists.
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
    }
    // Undoes Start from the users down to what they use: the manager goes before the scenes, the
    // scenes before the content objects, and the renderer last, so nothing is released after the
    // renderer has shut down. Resetting an empty pointer does nothing, so this also works when
    // Race was never called.
    void Stop() {
        manager.reset();
        BakedLight_System::Reset();
        engine::SceneManager::UnloadEverything();
        visuals.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
    }
    // Loads the world's visual bundle and the scenes of `tracks`, and starts a race in `climate`.
    bool Race(const std::string& world, std::vector<int> tracks, const std::string& climate) {
        AssetBundles_System::AssetBundleLoader loader;
        auto bundle = loader.Load_AssetBundle("visual_" + world, true);
        engine::Engine::RunUntilComplete(bundle, 600);
        // The new manager is constructed before the assignment destroys the previous one, so for a
        // moment both exist when a test calls Race more than once.
        manager = std::make_unique<RaceVisualsWorld_Manager>();
        auto load = manager->LoadAssetsAsync(world, tracks);
        engine::Engine::RunUntilComplete(load, 600);
        // IsCompleted is tested first because RunUntilComplete may also return when its limit of
        // 600 is reached. A load that is unfinished, has faulted or brought no visual scene makes
        // Race return false, and Initialize is not called on it.
        if (!load.IsCompleted() || load.IsFaulted() || !manager->visualSceneLoaded) return false;
        // The last argument holds one false flag for each entry of `tracks`, so {0, 1, 2} gives
        // three flags. Both lists must keep the same length.
        manager->Initialize(climate, false, 0, std::vector<bool>(tracks.size(), false));
        return true;
    }
    bool started = false;
    // Members are destroyed in reverse order of declaration, so manager, visuals, content is also
    // the order if Stop has not emptied them. Keep it in step with Stop when adding a member.
    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<WorldVisualsContent> visuals;
    std::unique_ptr<RaceVisualsWorld_Manager> manager;
};

class WorldSceneContentTest : public testing_support::EngineTest,
                              public WorldVisualsFixture,
                              public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This suite looks at references and baked numbers, not at pixels, so the Null backend is
        // enough and no graphics context is needed.
        Start(false);
    }
    void TearDown() override {
        Stop();
        EngineTest::TearDown();
    }
};

TEST_P(WorldSceneContentTest, EveryClimateTheWorldListsHasALightSetInEachOfItsVisualScenes) {
    const WorldSource source = Source(GetParam());
    // The capture must exist before Race runs, so that errors logged while the bundle and scenes
    // load are among the lines checked at the end.
    testing_support::LogCapture log;
    std::vector<int> tracks;
    // The tracks keep the order of the source, so slot i of the manager stands for tracks[i]. The
    // slot is a position in this list, while the number is the track's own.
    for (const TrackSource& t : source.tracks) tracks.push_back(t.number);
    ASSERT_TRUE(Race(source.world, tracks, source.climates.front()));
    ASSERT_EQ(manager->currentSceneReferences.size(), tracks.size());
    for (int slot = 0; slot < static_cast<int>(tracks.size()); ++slot) {
        SCOPED_TRACE("track " + std::to_string(tracks[slot]));
        RaceVisuals_SceneReferences* refs = manager->Return_SlotReferences(slot);
        ASSERT_NE(refs, nullptr);
        LightEnviroment_Manager* light = refs->Light();
        ASSERT_NE(light, nullptr);
        std::vector<std::string> names;
        for (const LightSet& set : light->lightSets) {
            // These two are asserted because the lines below follow lightData and a null one would
            // crash the test. The profile and skybox are only expected, so one run reports each
            // set that lacks them.
            ASSERT_TRUE(set.lightData);
            ASSERT_TRUE(set.mainLightTransform);
            EXPECT_TRUE(set.lightData->profile) << set.Name();
            EXPECT_TRUE(set.lightData->skybox) << set.Name();
            names.push_back(set.Name());
        }
        // Comparing the vectors checks order as well as content: a missing, extra, repeated or
        // swapped light set fails. The order matters for the index check after the loop, where the
        // first climate must be set 0.
        EXPECT_EQ(names, source.climates);
        EXPECT_TRUE(light->mainLight && light->localPP && light->baseLightData);
        EXPECT_TRUE(refs->track && refs->trackInverse && refs->collidablesContainer && refs->tunnel);
        // The size is asserted on its own because the loop below would pass without checking
        // anything if the list were empty.
        ASSERT_EQ(refs->tunnel->deadLight_Containers.size(), 2u);
        for (auto& mouth : refs->tunnel->deadLight_Containers)
            EXPECT_TRUE(mouth && mouth->entry && mouth->exit && mouth->hideTunnel);
        TriggerCulling_System* culling = refs->Culling();
        ASSERT_NE(culling, nullptr);
        EXPECT_EQ(culling->raceAction_Renderers.size(), 3u);
        EXPECT_EQ(culling->inverseRaceAction_Renderers.size(), 3u);
        EXPECT_TRUE(culling->alwaysVisible && culling->inverseAlwaysVisible);
        // Each direction's sets sit under that direction, so leaving a direction hides them.
        for (auto& set : culling->raceAction_Renderers) {
            ASSERT_TRUE(set);
            EXPECT_FALSE(set->meshRenderers.empty());
            EXPECT_EQ(set->transform()->parent(), refs->track->transform());
        }
        for (auto& set : culling->inverseRaceAction_Renderers)
            EXPECT_EQ(set->transform()->parent(), refs->trackInverse->transform());
        // The track is reached through a more general type here, and trackEnd belongs to
        // VisualsTrack_Controller, hence the cast.
        EXPECT_TRUE(refs->track->confetti && dynamic_cast<VisualsTrack_Controller*>(refs->track.get())->trackEnd);
    }
    EXPECT_NE(Global_PPValuesModify::Instance(), nullptr) << "the global volume";
    // The chosen climate reached the first scene's light.
    EXPECT_EQ(manager->Return_CurrentLight()->CurrentLightSetIndex(), 0);
    // Reads back what the capture collected since before the load. A scene may pass the pointer
    // checks above and still have logged an error, and this turns such a line into a failure with
    // its text.
    for (auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_P(WorldSceneContentTest, EveryVisualSceneHoldsLightProbesAlongItsRoadDarkInsideItsTunnels) {
    const WorldSource source = Source(GetParam());
    std::vector<int> tracks;
    for (const TrackSource& t : source.tracks) tracks.push_back(t.number);
    ASSERT_TRUE(Race(source.world, tracks, source.climates.front()));
    size_t all = 0;
    for (int slot = 0; slot < static_cast<int>(tracks.size()); ++slot) {
        SCOPED_TRACE("track " + std::to_string(tracks[slot]));
        RaceVisuals_SceneReferences* refs = manager->Return_SlotReferences(slot);
        ASSERT_NE(refs, nullptr);
        // The search starts at the object holding the scene references and takes in its children.
        // Exactly one group is expected, since the total compared at the end adds one group for
        // each scene.
        auto groups = refs->gameObject()->GetComponentsInChildren<engine::LightProbeGroup>();
        ASSERT_EQ(groups.size(), 1u);
        const engine::LightProbeGroup& g = *groups[0];
        ASSERT_GE(g.probePositions.size(), 4u);
        // The coefficients lie in one flat array with 27 values for each probe, so 4 probes need
        // 108. A different length would make Baked(i) read values belonging to another probe or
        // past the end.
        ASSERT_EQ(g.bakedCoefficients.size(), g.probePositions.size() * 27);
        all += g.probePositions.size();
        // The first and last probes stand in the tunnels, the others in the open.
        const float tunnel = engine::LightProbes::Ambient(g.Baked(0)).g,
                    open = engine::LightProbes::Ambient(g.Baked(1)).g,
                    exit = engine::LightProbes::Ambient(g.Baked(g.probePositions.size() - 1)).g;
        EXPECT_LT(tunnel, open * 0.5f);
        EXPECT_LT(exit, open * 0.5f);
        // Gives the two ratios a floor. With `open` at 0.3 the tunnel probes must stay below 0.15,
        // but with `open` near zero the ratios could hold in a scene that is dark everywhere.
        EXPECT_GT(open, 0.1f);
    }
    ASSERT_NE(engine::LightmapSettings::lightProbes, nullptr) << "rebuilt over the loaded scenes";
    // The shared probe set must hold the probes of all loaded scenes together: three groups of 10
    // would have to give 30. A set built from the last scene alone would fail here.
    EXPECT_EQ(static_cast<size_t>(engine::LightmapSettings::lightProbes->count()), all);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldSceneContentTest, ::testing::ValuesIn(WorldGenerator::DefaultWorlds()));

// ---- Pictures ----

class WorldPicturesTest : public testing_support::EngineTest, public WorldVisualsFixture {
protected:
    // Mean and Difference index rows with kW, so a picture passed to them must have this width.
    // The values match the size the renderer is opened with in Start.
    static constexpr int kW = 320, kH = 180;
    void SetUp() override {
        EngineTest::SetUp();
        Start(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // Stop cleans up after a renderer that did not open.
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
    }
    void TearDown() override {
        Stop();
        EngineTest::TearDown();
    }
    // The frame seen from `at` through a camera of the race's kind.
    std::vector<uint8_t> PictureFrom(const engine::Vector3& position, const engine::Quaternion& rotation, float fov = 60) {
        auto* go = engine::GameObject::Create("Race Camera");
        go->transform()->SetPositionAndRotation(position, rotation);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::Skybox;
        cam->fieldOfView = fov;
        cam->farClipPlane = 1500;
        engine::RenderTexture rt(kW, kH);
        cam->SetTargetTexture(&rt);
        cam->Render();
        auto pixels = engine::RenderSystem::ReadTarget(&rt, 0, 0, kW, kH);
        // The camera holds a plain pointer to `rt`, which is a local of this call. It is cleared
        // before the texture goes out of scope, and the camera is destroyed at once so it is not
        // left behind for the next picture.
        cam->SetTargetTexture(nullptr);
        engine::DestroyImmediate(go);
        return pixels;
    }
    // The frame from where the race camera starts: behind the grid, above the road, looking along it.
    std::vector<uint8_t> Picture(const std::string& world) {
        const WorldSource source = Source(world);
        // The path is built afresh from the world's source instead of being read from the loaded
        // scenes, so the viewpoint stays the same whatever the visual scene contains.
        auto built = TrackBuilder::Build(world, source.tracks.front(), source.cars);
        const TrackPath& path = std::get<BuiltTrack>(built).path;
        const TrackSample s = path.At(TrackBuilder::kGridStart + 30);
        // The eye sits 12 units behind the sample and 5 above it. The yaw comes from atan2(x, z)
        // turned into degrees: a road running along +x gives atan2(1, 0), which is 90, and one
        // along +z gives 0.
        return PictureFrom(s.position - s.forward * 12.0f + engine::Vector3{0, 5, 0},
                           engine::math::Euler({8, std::atan2(s.forward.x, s.forward.z) * 57.29578f, 0}));
    }
    // Averages each colour channel over a rectangle on a scale of 0 to 1, skipping the fourth byte
    // of each pixel. Row 0 is the bottom of the frame, as the sky and ground calls below rely on.
    // The rectangle must not be empty, because the sum is divided by w * h.
    static engine::Vector3 Mean(const std::vector<uint8_t>& p, int x0, int y0, int w, int h) {
        engine::Vector3 sum{0, 0, 0};
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c) sum[c] += p[(static_cast<size_t>(y) * kW + x) * 4 + c] / 255.0f;
        return sum / static_cast<float>(w * h);
    }
    // Mean absolute difference per channel: 0 for equal rectangles, 1 for black against white. The
    // bytes are promoted to int before the subtraction, so 10 - 250 gives -240 and std::abs sees
    // the true distance instead of a wrapped value.
    static float Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int w, int h) {
        double sum = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (static_cast<size_t>(y) * kW + x) * 4 + c;
                    sum += std::abs(a[i] - b[i]) / 255.0;
                }
        return static_cast<float>(sum / (w * h * 3));
    }
};

TEST_F(WorldPicturesTest, TheFirstTrackOfEachWorldLooksLikeItsWorldWithSceneryBesideTheRoad) {
    struct Shot {
        std::string world;
        std::vector<uint8_t> pixels;
        engine::Vector3 sky, ground;
    };
    std::vector<Shot> shots;
    for (const std::string& world : WorldGenerator::DefaultWorlds()) {
        SCOPED_TRACE(world);
        // The same climate is asked for in each world, so the differences measured later come from
        // the worlds and not from the time of day or weather.
        ASSERT_TRUE(Race(world, {Source(world).tracks.front().number}, "Sunny"));
        Shot shot{world, Picture(world)};
        // The sky is sampled in the top 20 rows over the full width, and the ground in the lower
        // left corner, 53 by 30 pixels, away from the road in the middle.
        shot.sky = Mean(shot.pixels, 0, kH - 20, kW, 20);
        shot.ground = Mean(shot.pixels, 0, 0, kW / 6, 30);
        // Without its scenery the sides of the frame change: the scenery stands beside the road.
        TriggerCulling_System* culling = manager->Return_SlotReferences(0)->Culling();
        // The race was started forward, so the forward sets are the ones to hide. This has to
        // follow the first picture, which must still show them.
        for (auto& set : culling->raceAction_Renderers) set->PlayerState(false, nullptr);
        const auto bare = Picture(world);
        // Compares the left and right thirds, columns 0 to 105 and 213 to 318, in rows 30 to 119.
        // The road fills the middle and is left out. The two means are added, so scenery on one
        // side is enough to pass.
        EXPECT_GT(Difference(shot.pixels, bare, 0, 30, kW / 3, kH / 2) + Difference(shot.pixels, bare, 2 * kW / 3, 30, kW / 3, kH / 2), 0.01f)
            << "scenery beside the road";
        shots.push_back(std::move(shot));
        // Ends this world's race before the next pass replaces the manager and loads another
        // world.
        manager->Deactivate();
    }
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j) {
            SCOPED_TRACE(shots[i].world + " against " + shots[j].world);
            EXPECT_GT(Difference(shots[i].pixels, shots[j].pixels, 0, 0, kW, kH), 0.03f);
            // Adds the distance between the sky colours to that between the ground colours, so two
            // worlds may share a similar sky if their ground differs enough. The check above
            // covers the frame as a whole.
            EXPECT_GT(glm::length(shots[i].sky - shots[j].sky) + glm::length(shots[i].ground - shots[j].ground), 0.05f);
        }
}

TEST_F(WorldPicturesTest, ThePhotoFinishConfettiWearsTheScenesMaterialAndFliesInFrontOfItsCamera) {
    ASSERT_TRUE(Race("city", {0}, "Sunny"));
    RaceCameraWorld_SceneReferences* set = RaceCameraWorld_SceneReferences::Return_ForTrack(0, false);
    ASSERT_NE(set, nullptr);
    // The track has to be enabled before Return_CurrentTrack is asked for it.
    set->EnableTrack(0, false);
    CameraTrack_Controller* track = set->Return_CurrentTrack();
    ASSERT_TRUE(track && track->closeFinish);
    CameraCloseFinish* close = track->closeFinish.get();
    // Without this an empty list would pass the material loop unchecked and show up later merely
    // as missing gold pixels.
    ASSERT_FALSE(close->confetis.empty());
    for (auto& confetti : close->confetis) {
        ASSERT_TRUE(confetti);
        ASSERT_NE(confetti->sharedMaterial(), nullptr) << "confetti without a material draws nothing";
    }
    ASSERT_TRUE(close->closeFinishCam);
    const engine::Transform& camera = *close->closeFinishCam->transform();
    // The baseline is taken before Play from the same position, rotation and field of view as the
    // second picture, so gold already in the scene is not counted as confetti.
    const auto still = PictureFrom(camera.position(), camera.rotation(), 35);
    for (auto& confetti : close->confetis) confetti->Play();
    // Particles need simulated time to be emitted and spread into view, so the second picture
    // waits 30 frames.
    engine::Engine::RunFrames(30);
    const auto flying = PictureFrom(camera.position(), camera.rotation(), 35);
    // The confetti's gold, where the still frame had none.
    auto gold = [](const std::vector<uint8_t>& p, size_t i) { return p[i] > 200 && p[i + 1] > 150 && p[i + 2] < 110; };
    int appeared = 0;
    // Counts pixels that are gold now and were not before, adding each bool as 0 or 1. The step of
    // 4 moves one pixel, and i + 3 keeps the colour bytes inside the buffer. More than 20 of the
    // 57600 pixels must change.
    for (size_t i = 0; i + 3 < flying.size(); i += 4) appeared += gold(flying, i) && !gold(still, i);
    EXPECT_GT(appeared, 20) << "no confetti in front of the photo-finish camera";
}

}  // namespace
