// An image that keeps its sprite's proportions, drawn by OpenGL off screen: a square sprite in a wide
// rectangle fills a centred square of the rectangle's height and leaves the sides clear; without the
// setting it is stretched over the whole rectangle.
#include <memory>

#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

// The test's sprites are plain textures of their own size.
SpriteInfo ReadTexture(const Object* sprite) {
    const auto* t = dynamic_cast<const Texture2D*>(sprite);
    if (!t) return {};
    SpriteInfo info;
    info.texture = t;
    info.width = t->width();
    info.height = t->height();
    info.size = {static_cast<float>(t->width()), static_cast<float>(t->height())};
    return info;
}

class AspectPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        SetSpriteInfoReader(&ReadTexture);
        PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0, 0, 0, 1};
    }
    void TearDown() override {
        SetSpriteInfoReader(nullptr);
        UiPictureTest::TearDown();
    }
    static bool RedAt(const Texture2D& shot, int x, int y) {
        const Color c = shot.GetPixel(x, y);
        return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f;
    }
};

TEST_F(AspectPicture, ASquareSpriteKeepsItsShapeInAWideRectangleOnlyWhenAsked) {
    Texture2D square(8, 8);
    square.Fill({1, 0, 0, 1});
    square.Apply();
    // 120 x 40 from (20, 40): a kept square is 40 x 40 from x 60 to 100.
    Image* image = PlaceImage(canvasObject, "Portrait", {20, 40}, {120, 40});
    image->SetSprite(&square);
    struct Case {
        bool preserve;
        bool sidesRed;
    } cases[] = {{false, true}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        image->preserveAspect = c.preserve;
        Engine::RunFrame();
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        EXPECT_TRUE(RedAt(shot, 80, 60)) << "the middle, preserve " << c.preserve;
        EXPECT_EQ(RedAt(shot, 30, 60), c.sidesRed) << "the left side, preserve " << c.preserve;
        EXPECT_EQ(RedAt(shot, 130, 60), c.sidesRed) << "the right side, preserve " << c.preserve;
        EXPECT_TRUE(RedAt(shot, 64, 60) && RedAt(shot, 96, 60)) << "the square's own width, preserve " << c.preserve;
    }
}

}  // namespace
