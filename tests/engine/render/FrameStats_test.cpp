// The renderer's own frame breakdown: sections summed per pass and per shader, and the OpenGL back end's
// profiled frame (passes present with the pixels they shaded; render scale shading fewer pixels; nothing
// kept while profiling is off).

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;

namespace {

// Checks how frame sections are summed, first on numbers written by hand and then on frames the
// renderer really profiled. Find picks a row by exact pass and shader, and an empty string stands
// for the key that a summed row leaves blank. It returns null when nothing matches, and otherwise
// a pointer into the list, so the list must outlive the result. The profiled tests switch
// profiling on, run one frame and compare the pixels of its passes.
const FrameSection* Find(const std::vector<FrameSection>& list, const std::string& pass, const std::string& shader) {
    for (const FrameSection& s : list)
        if (s.pass == pass && s.shader == shader) return &s;
    return nullptr;
}

TEST(FrameStatsTest, SectionsSumPerPassAndPerShaderLargestFirst) {
    FrameStats stats;
    // The numbers are milliseconds, pixels and draws. The two opaque rows add up to 5 ms, 120
    // pixels and 6 draws.
    stats.sections = {{"opaque", "Game/Lit", 2, 100, 2},
                      {"sky", "Game/Sky", 1, 50, 1},
                      {"opaque", "Game/Car Body", 3, 20, 4},
                      {"transparent", "Game/Lit", 0.5, 5, 1}};
    auto passes = stats.ByPass();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].pass, "opaque");
    EXPECT_DOUBLE_EQ(passes[0].ms, 5);
    EXPECT_EQ(passes[0].pixels, 120u);
    EXPECT_EQ(passes[0].draws, 6);
    EXPECT_EQ(passes.back().pass, "transparent");
    auto shaders = stats.ByShader();
    ASSERT_EQ(shaders.size(), 3u);
    // Car Body's single 3 ms beats Lit's 2 + 0.5 = 2.5 ms, so the order must come from the sums.
    EXPECT_EQ(shaders[0].shader, "Game/Car Body");
    const FrameSection* lit = Find(shaders, "", "Game/Lit");
    ASSERT_TRUE(lit);
    EXPECT_DOUBLE_EQ(lit->ms, 2.5);
    EXPECT_EQ(lit->pixels, 105u);
    EXPECT_DOUBLE_EQ(stats.totalMs(), 6.5);
    const std::string text = stats.Describe();
    EXPECT_NE(text.find("opaque"), std::string::npos);
    EXPECT_NE(text.find("Game/Car Body"), std::string::npos);
    // Stats without sections give an empty list, not a blank row.
    EXPECT_EQ(FrameStats{}.ByPass().size(), 0u);
}

// 19200 pixels in all, the figure that the coverage checks below are measured against.
constexpr int kW = 160, kH = 120;

class ProfiledFrameTest : public render_test::RenderTest {
protected:
    ProfiledFrameTest() : RenderTest(kW, kH) {}
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        cam = render_test::MakeCamera({0, 1, -6}, {0.1f, 0.2f, 0.3f, 1});
        sky = std::make_unique<Material>(Shader::Find(shaders::kSky));
        // The settings get a handle to a material that the fixture owns, so sky is a member and
        // lives through the whole test.
        RenderSettings::skybox = Handle<Material>(sky.get());
        cam->clearFlags = CameraClearFlags::Skybox;
        // A box filling the middle of the picture, and a see-through panel in front of it.
        assets.Box("box", {0, 1, -3}, assets.Make(shaders::kLit, {1, 0, 0, 1}));
        // At z = -4.5 it stands between the camera at -6 and the box at -3, and its half alpha
        // puts it in the transparent pass.
        assets.Box("glass", {0, 1, -4.5f}, assets.Make(shaders::kUnlitTransparent, {1, 1, 1, 0.5f}));
    }
    void TearDown() override {
        // Profiling and render scale are global and outlast the fixture, so both are put back for
        // the tests that follow.
        RenderSystem::SetProfiling(false);
        GraphicsSettings::currentRenderPipeline()->SetRenderScale(1);
        RenderTest::TearDown();
    }
    // Returns the stats by value, so a caller can keep one frame's result while it profiles
    // another.
    FrameStats Profiled() {
        RenderSystem::SetProfiling(true);
        Engine::RunFrame();
        return RenderSystem::frameStats();
    }
    std::unique_ptr<Material> sky;
    Camera* cam = nullptr;
};

TEST_F(ProfiledFrameTest, EveryPassDrawnShowsWithThePixelsItShaded) {
    FrameStats stats = Profiled();
    auto passes = stats.ByPass();
    const FrameSection* opaque = Find(passes, "opaque", "");
    const FrameSection* skyPass = Find(passes, "sky", "");
    const FrameSection* transparent = Find(passes, "transparent", "");
    ASSERT_TRUE(opaque && skyPass && transparent) << stats.Describe();
    EXPECT_EQ(opaque->draws, 1);
    EXPECT_GT(opaque->pixels, 500u);
    // The sky is shaded only where the box does not cover it.
    EXPECT_LT(skyPass->pixels, static_cast<uint64_t>(kW * kH - 500));
    // Every pixel shows either the box or the sky, so together the two passes shade at least the
    // full 19200.
    EXPECT_GE(opaque->pixels + skyPass->pixels, static_cast<uint64_t>(kW * kH));
    EXPECT_GT(transparent->pixels, 0u);
    // A time may round down to nothing on a fast machine, so only a negative one is wrong.
    EXPECT_GE(opaque->ms, 0);
    const auto shaders = stats.ByShader();
    EXPECT_TRUE(Find(shaders, "", "Game/Lit"));
    EXPECT_FALSE(Find(passes, "shadow", ""));  // the test's light casts none
}

TEST_F(ProfiledFrameTest, HalfRenderScaleShadesAQuarterOfThePixels) {
    auto pixels = [](const FrameStats& f, const char* pass) {
        // Kept in a local because Find returns a pointer into it. A pass that is not there counts
        // as 0 pixels.
        const auto passes = f.ByPass();
        const FrameSection* s = Find(passes, pass, "");
        return s ? static_cast<double>(s->pixels) : 0.0;
    };
    const FrameStats full = Profiled();
    GraphicsSettings::currentRenderPipeline()->SetRenderScale(0.5f);
    const FrameStats half = Profiled();
    // These are the divisors below, so the test stops here if either is zero.
    ASSERT_GT(pixels(full, "sky"), 0);
    ASSERT_GT(pixels(full, "opaque"), 0);
    // Half the scale on both axes gives 80 * 60 = 4800 of 19200 pixels, a quarter.
    EXPECT_NEAR(pixels(half, "sky") / pixels(full, "sky"), 0.25, 0.03);
    EXPECT_NEAR(pixels(half, "opaque") / pixels(full, "opaque"), 0.25, 0.05);
}

TEST_F(ProfiledFrameTest, NothingIsKeptWhileProfilingIsOff) {
    // Run only to fill the stats, so that the emptiness checked below means something.
    Profiled();
    EXPECT_FALSE(RenderSystem::frameStats().sections.empty());
    RenderSystem::SetProfiling(false);
    // Switching off drops the kept sections at once, before another frame runs.
    EXPECT_TRUE(RenderSystem::frameStats().sections.empty());
    Engine::RunFrame();
    EXPECT_TRUE(RenderSystem::frameStats().sections.empty());
    EXPECT_FALSE(RenderSystem::profiling());
}

}  // namespace
