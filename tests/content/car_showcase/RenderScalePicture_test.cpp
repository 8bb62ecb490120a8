// The car showcase drawn through the whole frame (cameras, then the interface overlay) on the software
// renderer at render scale 1 and 0.5, read back from the screen: the same scene at both scales (road, car,
// sky in the same places), the car in the middle, and the interface drawn sharp over the scaled picture.

#include <gtest/gtest.h>

#include <cstdlib>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "tests/content/car_showcase/ShowcasePicture.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 180;
// The interface panel: a bar along the top left, in screen pixels.
constexpr int kBarX0 = 10, kBarX1 = 91, kBarY0 = kH - 21, kBarY1 = kH - 10;

struct Picture {
    std::vector<uint8_t> rgba;
    Color At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kW + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    // The mean colour of an 8x8 block.
    Color Block(int bx, int by) const {
        Color sum{0, 0, 0, 0};
        for (int y = by * 8; y < by * 8 + 8; ++y)
            for (int x = bx * 8; x < bx * 8 + 8; ++x) {
                Color c = At(x, y);
                sum.r += c.r / 64;
                sum.g += c.g / 64;
                sum.b += c.b / 64;
            }
        return sum;
    }
};

float Diff(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class RenderScalePictureTest : public showcase_testing::ShowcasePictureTest {
protected:
    RenderScalePictureTest() : ShowcasePictureTest(kW, kH, 2) {}
    void SetUp() override {
        ShowcasePictureTest::SetUp();
        if (HasFatalFailure()) return;
        bar.vertices = {{kBarX0, kBarY0, 0}, {kBarX1, kBarY0, 0}, {kBarX1, kBarY1, 0}, {kBarX0, kBarY1, 0}};
        bar.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        bar.MarkChanged();
        barMaterial.SetColor({1, 0, 1, 1});
        RenderSystem::overlayStep().Add(drawBar);
    }
    void TearDown() override {
        RenderSystem::overlayStep().Remove(drawBar);
        GraphicsSettings::currentRenderPipeline()->SetRenderScale(1);
        ShowcasePictureTest::TearDown();
    }
    Picture Frame(float scale) {
        GraphicsSettings::currentRenderPipeline()->SetRenderScale(scale);
        Engine::RunFrame();
        return {RenderSystem::ReadTarget(nullptr, 0, 0, kW, kH)};
    }
    Mesh bar{"hud bar"};
    Material barMaterial{Shader::Find(shaders::kUnlitTransparent)};
    Delegate<void()> drawBar{[this] { RenderSystem::DrawOverlay(bar, barMaterial); }};
};

TEST_F(RenderScalePictureTest, HalfScaleShowsTheSameSceneWithTheInterfaceSharpOverIt) {
    const Picture full = Frame(1), half = Frame(0.5f);
    ASSERT_EQ(full.rgba.size(), static_cast<size_t>(kW * kH * 4));
    ASSERT_EQ(half.rgba.size(), full.rgba.size());
    // The same scene: nearly every 8x8 block keeps its colour, and the picture is not one flat colour.
    int same = 0, blocks = 0, unlikeTheSky = 0;
    const Color sky = full.Block(kW / 16, kH / 8 - 1);
    for (int by = 0; by < kH / 8; ++by)
        for (int bx = 0; bx < kW / 8; ++bx, ++blocks) {
            same += Diff(full.Block(bx, by), half.Block(bx, by)) < 0.12f;
            unlikeTheSky += Diff(full.Block(bx, by), sky) > 0.2f;
        }
    EXPECT_GT(same, blocks * 9 / 10);
    EXPECT_GT(unlikeTheSky, blocks / 5);
    // The road under the car, straight below the middle, is the same grey at both scales.
    EXPECT_LT(Diff(full.At(kW / 2, 8), half.At(kW / 2, 8)), 0.1f);
    // The car in the middle: without it the middle changes, at either scale.
    show->cars[0].model->ModelEnableState_All(false);
    const Picture fullEmpty = Frame(1), halfEmpty = Frame(0.5f);
    auto changed = [](const Picture& a, const Picture& b) {
        int n = 0;
        for (int y = kH / 2 - 20; y < kH / 2 + 20; ++y)
            for (int x = kW / 2 - 20; x < kW / 2 + 20; ++x) n += Diff(a.At(x, y), b.At(x, y)) > 0.1f;
        return n;
    };
    EXPECT_GT(changed(full, fullEmpty), 300);
    EXPECT_GT(changed(half, halfEmpty), 300);
    // The interface bar is drawn at the screen's own size: solid inside, with a one-pixel edge.
    for (const Picture* p : {&full, &half}) {
        EXPECT_LT(Diff(p->At(kBarX0, kBarY0), {1, 0, 1, 1}), 0.02f);
        EXPECT_LT(Diff(p->At(kBarX1 - 1, kBarY1 - 1), {1, 0, 1, 1}), 0.02f);
        EXPECT_GT(Diff(p->At(kBarX0 - 1, kBarY0), {1, 0, 1, 1}), 0.3f);
        EXPECT_GT(Diff(p->At(kBarX1, kBarY1 - 1), {1, 0, 1, 1}), 0.3f);
    }
}

}  // namespace
