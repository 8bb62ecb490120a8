/*
 * Opens an off-screen window of the test parameter's size, draws a frame into it and judges the
 * picture by the colour of its pixels. Shoot runs the frame and copies the window into a texture;
 * Is samples one point, Count and Changed walk a rectangle, and Area gives the number of pixels a
 * result is held against. Positions are shares of the window, so the same numbers serve both
 * shapes. The window has to be open and w and h set before anything is shot, which SetUp sees to
 * after the base fixture has made the canvas.
 */
#pragma once
// The screens drawn by OpenGL on Mesa's software renderer with SDL's off-screen driver, read back pixel by
// pixel: a window of the test's shape, the worlds bundle with one picture, and counts of pixels by colour.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/meta/screens/ScreensFixture.h"
#include "tests/support/OffscreenRenderer.h"

namespace screens_testing {

struct Shape {
    int w, h;
};

const engine::Color kWorldPicture{0.9f, 0.1f, 0.9f, 1};

class ScreenPicture : public ScreensTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        w = GetParam().w;
        h = GetParam().h;
        // Kept in a member because a failed assertion leaves SetUp while TearDown still runs;
        // TearDown then skips the shutdown of a renderer that never opened.
        started = testing_support::OpenOffscreenRenderer(w, h);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        engine::ui::Display::SetSize(w, h);
    }
    void TearDown() override {
        // Empties the list before the base class unloads bundles and while `picture`, which the
        // entry's handle points to, still exists.
        AssetBundles_System::references.clear();
        ScreensTest::TearDown();
        if (started) engine::RenderSystem::Shutdown();
    }
    // The worlds bundle with one picture of one colour.
    void WorldPicture(const std::string& name) {
        auto texture = std::make_unique<engine::Texture2D>(4, 4);
        texture->Fill(kWorldPicture);
        texture->Apply();
        // The sprite takes over the texture and the fixture keeps the sprite; the bundle entry
        // below holds a handle made from the raw pointer.
        picture = std::make_unique<engine::Sprite>(name, std::move(texture));
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = "ui_metagame_worlds";
        ref->allReferences.emplace();
        ref->allReferences->push_back({engine::Handle<engine::Object>(picture.get()), "Sprite"});
        AssetBundles_System::references.push_back(std::move(ref));
    }
    std::unique_ptr<engine::Texture2D> Shoot() {
        engine::Engine::RunFrame();
        auto shot = std::make_unique<engine::Texture2D>(w, h);
        shot->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
        return shot;
    }
    // Sum of the red, green and blue distances, 0 to 3 for channels within 0 to 1; alpha is
    // ignored. {0.9, 0.1, 0.9} against {0.85, 0.1, 0.92} gives 0.07, a match at the tolerance of
    // 0.1.
    static float Diff(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // The share is cut to a whole pixel: 0.73 of 320 is 233.6, so column 233. Shares must stay
    // below 1, as 1 would be one past the last column.
    bool Is(const engine::Texture2D& shot, float fx, float fy, const engine::Color& c, float tolerance = 0.1f) const {
        return Diff(shot.GetPixel(static_cast<int>(fx * w), static_cast<int>(fy * h)), c) < tolerance;
    }
    // Pixels of the share of the screen that satisfy `test`.
    template <class Test>
    int Count(const engine::Texture2D& shot, float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        // The far edges are left out, so rectangles that share an edge count no pixel twice.
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) n += test(shot.GetPixel(x, y));
        return n;
    }
    int Changed(const engine::Texture2D& a, const engine::Texture2D& b, float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x)
                n += Diff(a.GetPixel(x, y), b.GetPixel(x, y)) > 0.08f;
        return n;
    }
    // Cuts the width and height, where the loops above cut the edges, so the two can differ by a
    // column or row: 0.38 to 0.66 of 320 is 89 here but columns 121 to 210, 90 of them, in Count.
    // Use it for rough bounds.
    int Area(float x0, float y0, float x1, float y1) const {
        return static_cast<int>((x1 - x0) * static_cast<float>(w)) * static_cast<int>((y1 - y0) * static_cast<float>(h));
    }
    int w = 0, h = 0;
    bool started = false;
    std::unique_ptr<engine::Sprite> picture;
};

// Names a shape's case: the 16:9 window is the wider one.
inline std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    // 320 × 9 and 180 × 16 are both 2880, so Wide; 240 × 9 is 2160, so the 4:3 window is called
    // Square.
    return info.param.w * 9 == info.param.h * 16 ? "Wide" : "Square";
}
inline const auto kShapes = testing::Values(Shape{320, 180}, Shape{240, 180});

}  // namespace screens_testing
