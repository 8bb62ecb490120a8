// The world visuals' effects as the OpenGL back end draws them off screen: climates, the tunnel, the
// radial blur, the exposure flash and the screen-flip pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraPipelineData.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Volume.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/CustomPostProcessRenderer.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/FlipEffectComponent.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using namespace engine;
using namespace world_test;

namespace {

// Small frames keep the pixel loops short. The patches measured below are given in these pixels,
// so a change of size moves what they cover.
constexpr int kW = 160, kH = 120;

class WorldPictureTest : public render_test::RenderTest {
protected:
    WorldPictureTest() : RenderTest(kW, kH) {}
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal check: without an off-screen renderer SetUp stops here, before it touches the
        // camera.
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        RaceInputFeedbackData::ppActive = RaceInputFeedbackData::motionBlur = true;
        // A vignette would darken the borders of the frame, where some of these tests measure.
        RaceInputFeedbackData::vignette = false;
        CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::postProcessingActive = true;
        // The config lives in the fixture's own assets, so scenes a test adds to world are the
        // ones a manager finds.
        RaceVisualsWorld_Config::instance = &world.config;
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        cam = render_test::MakeCamera({0, 1, -6}, {0.1f, 0.2f, 0.3f, 1});
        auto* data = cam->gameObject()->AddComponent<CameraPipelineData>();
        data->renderPostProcessing = true;
        data->SetRenderer(1);
    }
    void TearDown() override {
        ForgetVisualScenes();
        BakedLight_System::Reset();
        RenderTest::TearDown();
    }
    // Renders one frame and returns it as four bytes per pixel, row after row. The target is
    // local, so the camera has to let go of it before this returns.
    std::vector<uint8_t> Pixels() {
        RenderTexture rt(kW, kH);
        cam->SetTargetTexture(&rt);
        cam->Render();
        auto pixels = RenderSystem::ReadTarget(&rt, 0, 0, kW, kH);
        cam->SetTargetTexture(nullptr);
        return pixels;
    }
    // Mean of red, green and blue over a patch, scaled to 0..1, with alpha left out. A patch whose
    // colour bytes are all 51 gives 0.2. Pixel (10, 2) starts at byte (2 * 160 + 10) * 4 = 1320.
    // The patch must lie inside the frame, as nothing here clamps it.
    static float Brightness(const std::vector<uint8_t>& p, int x0 = 0, int y0 = 0, int w = kW, int h = kH) {
        double sum = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c) sum += p[(static_cast<size_t>(y) * kW + x) * 4 + c];
        return static_cast<float>(sum / (w * h * 3 * 255.0));
    }
    // The spread of brightness over a patch (its standard deviation): high for a sharp pattern, low once
    // it is smeared.
    static float Contrast(const std::vector<uint8_t>& p, int x0, int y0, int w, int h) {
        double sum = 0, squares = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                // Reads green alone, the one channel in which the checker's two colours differ.
                const double v = p[(static_cast<size_t>(y) * kW + x) * 4 + 1] / 255.0;
                sum += v;
                squares += v * v;
            }
        const double n = static_cast<double>(w) * h, mean = sum / n;
        // Variance as the mean of squares less the square of the mean. Half the pixels at 0 and
        // half at 1 give sqrt(0.5 - 0.25) = 0.5, the highest possible value. On an even patch
        // rounding can push the difference just below zero, hence the max before the root.
        return static_cast<float>(std::sqrt(std::max(0.0, squares / n - mean * mean)));
    }
    // A lit grey wall in front of the camera, filling the frame.
    void Wall() { assets.Object("wall", Mesh::CreatePlane(40, 40), assets.Make(shaders::kLit, {0.8f, 0.8f, 0.8f, 1}), {0, 1, 2})->transform()->SetEulerAngles({-90, 0, 0}); }
    // A fine green and black checker facing the camera, drawn unlit.
    void Checker() {
        checker = std::make_unique<Texture2D>(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) checker->SetPixel(x, y, ((x + y) & 1) ? Color{0, 1, 0, 1} : Color{0, 0, 0, 1});
        // Point filtering keeps the texels from blending into each other, so the still picture has
        // hard edges and any loss of contrast comes from the blur.
        checker->filterMode = FilterMode::Point;
        checker->Apply();
        Material* m = assets.Make(shaders::kUnlit, {1, 1, 1, 1});
        m->SetMainTexture(checker.get());
        assets.Object("checker", Mesh::CreatePlane(16, 12), m, {0, 1, 0})->transform()->SetEulerAngles({-90, 0, 0});
    }
    engine::Camera* cam = nullptr;
    WorldAssets world;
    std::unique_ptr<Texture2D> checker;
};

TEST_F(WorldPictureTest, OneFrameUnderTwoClimatesDiffersAsTheLightSetsSayNightDarkerThanSunny) {
    Wall();
    AddVisualScene(world, "city", 0, {{"Sunny", 1.3f, {}}, {"Night", 0.15f, {}}});
    float brightness[2];
    for (int i = 0; i < 2; ++i) {
        // A new manager for each climate, so the second picture inherits nothing from the first
        // one's state.
        RaceVisualsWorld_Manager manager;
        auto load = manager.LoadAssetsAsync("city", {0});
        for (int f = 0; f < 20 && !load.IsCompleted(); ++f) Engine::RunFrame();
        ASSERT_TRUE(manager.visualSceneLoaded);
        manager.Initialize(i == 0 ? "Sunny" : "Night", false, 0, {false});
        brightness[i] = Brightness(Pixels());
    }
    EXPECT_GT(brightness[0], 0.25f) << "the sunny wall is lit";
    // The limit is relative: a sunny wall at 0.5 requires the night one to be below 0.3.
    EXPECT_LT(brightness[1], brightness[0] * 0.6f) << "night is darker";
}

TEST_F(WorldPictureTest, ATunnelIntoTheNextTrackDarkensTheFrame) {
    Wall();
    // Both tracks have the same climate and intensity, so a darker second picture can only come
    // from the change of track.
    for (int n : {0, 1}) AddVisualScene(world, "coast", n, {{"Sunny", 1.3f, {}}});
    RaceVisualsWorld_Manager manager;
    auto load = manager.LoadAssetsAsync("coast", {0, 1});
    for (int f = 0; f < 20 && !load.IsCompleted(); ++f) Engine::RunFrame();
    manager.Initialize("Sunny", false, 0, {false, false});
    const float before = Brightness(Pixels());
    manager.EnableTrack(1);
    // Taken with no engine frame since EnableTrack, so it catches the light at the start of its
    // fade, before it has climbed back.
    const float inside = Brightness(Pixels());
    EXPECT_GT(before, 0.25f);
    EXPECT_LT(inside, before * 0.6f) << "through the tunnel the main light starts dimmed";
}

TEST_F(WorldPictureTest, RadialBlurAt180LowersTheContrastAtTheFramesEdgesAgainstStanding) {
    Checker();
    AddGlobalVolume(world);
    world.globalProfile->TryGet<FlipEffectComponent>()->mirror = false;
    Global_PPValuesModify* pp = Global_PPValuesModify::Instance();
    ASSERT_NE(pp, nullptr);
    pp->Initialize();
    pp->StepSpeed(0);
    auto still = Pixels();
    // Nothing but the speed changes between the two pictures, so the contrast lost is due to it.
    pp->StepSpeed(180);
    auto fast = Pixels();
    // The patch sits in a corner, where a radial blur smears furthest, while the one checked last
    // surrounds the centre, where it hardly moves anything. If the still corner measures 0.5, the
    // fast corner must fall below 0.3 and the fast centre stay above 0.4.
    const float edgeStill = Contrast(still, 2, 2, 20, 20), edgeFast = Contrast(fast, 2, 2, 20, 20);
    EXPECT_GT(edgeStill, 0.3f) << "the checker is sharp standing";
    EXPECT_LT(edgeFast, edgeStill * 0.6f) << "smeared at speed";
    EXPECT_GT(Contrast(fast, kW / 2 - 10, kH / 2 - 10, 20, 20), edgeStill * 0.8f) << "the centre stays sharp";
}

TEST_F(WorldPictureTest, TheNitroFlashBrightensTheFrame) {
    Wall();
    AddGlobalVolume(world);
    Global_PPValuesModify* pp = Global_PPValuesModify::Instance();
    pp->Initialize();
    const float plain = Brightness(Pixels());
    pp->OnNitroActivated(true);
    Engine::RunFrame();
    // The flash reaches the picture through Step, so a frame and then a step come between the
    // nitro call and the second measurement.
    pp->Step();
    const float flash = Brightness(Pixels());
    // An absolute margin on the 0..1 scale: a plain frame at 0.5 has to rise above 0.7.
    EXPECT_GT(flash, plain + 0.2f);
}

TEST_F(WorldPictureTest, TheFlipPassWithMirrorOnLeavesThePictureAsItWas) {
    // Something on one side only, so a mirrored picture would show.
    assets.Box("left", {-2, 1, 0}, assets.Make(shaders::kUnlit, {1, 0, 0, 1}));
    // The reference picture has to be taken first, while neither the feature nor the volume
    // exists.
    const auto plain = Pixels();
    CustomPostProcessingMaterials materials;
    materials.customEffect = assets.Make(shaders::kUnlit, {1, 1, 1, 1});
    CustomPostProcessingMaterials::_instance = &materials;
    CustomPostProcessRenderer& feature = CustomPostProcessRenderer::Install();
    AddGlobalVolume(world);
    // Only the flip is on, so whatever changes comes from it.
    for (auto& c : world.globalProfile->components()) c->active = false;
    world.globalProfile->TryGet<FlipEffectComponent>()->active = true;
    const auto flipped = Pixels();
    // An unchanged picture would also result from a pass that never ran, so this has to hold for
    // the comparison below to mean anything.
    EXPECT_NE(feature.pass->latestDest, nullptr) << "the pass ran and chose a target";
    ASSERT_EQ(flipped.size(), plain.size());
    int worst = 0, mirrored = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                // Index m is the same row and channel at the mirrored column: x = 10 is compared
                // with column 149.
                const size_t i = (static_cast<size_t>(y) * kW + x) * 4 + c, m = (static_cast<size_t>(y) * kW + (kW - 1 - x)) * 4 + c;
                worst = std::max(worst, std::abs(flipped[i] - plain[i]));
                mirrored = std::max(mirrored, std::abs(flipped[i] - plain[m]));
            }
    // Up to 2 of 255 levels are allowed for rounding in the extra copies. The next check shows
    // that the comparison can fail at all: the red box on one side makes a mirrored frame differ
    // by more than 100.
    EXPECT_LE(worst, 2) << "the picture is as it was";
    EXPECT_GT(mirrored, 100) << "a mirrored picture would have shown";
    // Counted once the pass has already drawn a frame and has its targets. Two more frames may not
    // raise the number, or each frame would be leaking one.
    const int targets = RenderTexture::temporaryCount();
    Pixels();
    Pixels();
    EXPECT_EQ(RenderTexture::temporaryCount(), targets) << "the pass's targets come back from the pool";
    // The feature was installed outside this fixture and its materials are local to the test, so
    // both are taken out before the test ends and a later frame could use them.
    RenderFeatures::Remove(&feature);
    CustomPostProcessingMaterials::_instance.reset();
}

}  // namespace
