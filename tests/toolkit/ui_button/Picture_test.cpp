// A panel with an image, a label and a pressed button, drawn by OpenGL on Mesa's software renderer with
// SDL's off-screen video driver, read back pixel by pixel.
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Coordinates in this picture count from the lower-left corner, for placing objects as well as for
// reading pixels, so the same numbers can be used for both.
class InterfacePicture : public ui_testing::UiPictureTest {
protected:
    Color Pixel(const Texture2D& shot, int x, int y) { return shot.GetPixel(x, y); }
    // Each colour channel is compared on its own and alpha is ignored. With the default tolerance
    // 0.52 passes for 0.5, but 0.54 does not.
    static bool Near(const Color& a, const Color& b, float tolerance = 0.03f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }
};
}  // namespace

TEST_F(InterfacePicture, PanelImageLabelAndPressedButton) {
    const Color grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, yellow{1, 1, 0, 1};
    auto* panel = PlaceImage(canvasObject, "panel", {0, 0}, {kW, kH});
    panel->color = grey;
    PlaceImage(panel->gameObject(), "image", {10, 10}, {40, 40})->color = red;
    auto* label = Place(panel->gameObject(), "label", {10, 70}, {140, 45})->gameObject()->AddComponent<Text>();
    label->fontSize = 40;
    label->SetText("<color=#FFFFFF>H</color>");
    label->raycastTarget = false;
    // The button: a blue background tinted green while pressed, with a yellow face that shrinks.
    Image* back = PlaceImage(panel->gameObject(), "button", {90, 10}, {60, 40});
    back->color = blue;
    auto* faceRect = Place(back->gameObject(), "face", {0, 0}, {60, 40});
    // The centre pivot makes the face shrink evenly from all sides. The position has to move to
    // (30, 20), half of 60 × 40, so that the face still covers the background exactly.
    faceRect->pivot = {0.5f, 0.5f};
    faceRect->anchoredPosition = {30, 20};
    Image* face = faceRect->gameObject()->AddComponent<Image>();
    face->color = yellow;
    // The face lies on top of the button, so it is taken out of hit testing and the pointer
    // reaches the background that carries the component.
    face->raycastTarget = false;
    auto* button = back->gameObject()->AddComponent<CustomButton_Controller>();
    button->pivot = Handle<Transform>(faceRect->transform());
    // Only the background is listed for tinting; the face keeps its yellow, which lets the two be
    // told apart in the picture.
    button->images = {Handle<Graphic>(back)};
    button->highlightedColors = {green};
    button->Awake();

    // (120, 30) is the middle of the button: 90 + 60 / 2 and 10 + 40 / 2.
    Step({120, 30}, true);
    // The steps are run by hand, and there are enough of them for the scale and the tint to settle
    // before the picture is taken.
    for (int i = 0; i < 30; ++i) CustomButton_Controller::Step();
    ASSERT_TRUE(button->Return_ButtonPressed());
    // ReadPixels copies what has already been drawn, so a frame must run after the last change.
    Engine::RunFrame();
    Texture2D shot(kW, kH);
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);

    EXPECT_TRUE(Near(Pixel(shot, 5, 60), grey)) << "panel";
    EXPECT_TRUE(Near(Pixel(shot, 30, 30), red)) << "image";
    EXPECT_TRUE(Near(Pixel(shot, 55, 30), grey)) << "beside the image";
    EXPECT_TRUE(Near(Pixel(shot, 120, 30), yellow)) << "button face " << Pixel(shot, 120, 30).r << "," << Pixel(shot, 120, 30).g << "," << Pixel(shot, 120, 30).b;
    // The face shrank to 95 %: a rim of 1.5 × 1 pixels shows the pressed (green) background.
    EXPECT_TRUE(Near(Pixel(shot, 90, 30), green)) << "pressed background at the left rim";
    // The face now spans y from 11 to 49, which leaves the row at y = 10 to the background.
    EXPECT_TRUE(Near(Pixel(shot, 120, 10), green)) << "pressed background at the bottom rim";
    // The letter is judged by counts and not by single pixels, so the exact shape of its strokes
    // does not matter. The area holds 50 × 45 = 2250 pixels, and blended edge pixels may fall into
    // neither count.
    int white = 0, greyish = 0;
    for (int y = 70; y < 115; ++y)
        for (int x = 10; x < 60; ++x) {
            Color c = Pixel(shot, x, y);
            white += Near(c, {1, 1, 1, 1}, 0.1f);
            greyish += Near(c, grey, 0.05f);
        }
    EXPECT_GT(white, 40) << "the letter's strokes";
    EXPECT_GT(greyish, 400) << "the panel around the letter";

    Step({120, 30}, false);
    for (int i = 0; i < 30; ++i) CustomButton_Controller::Step();
    Engine::RunFrame();
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    // This is the same rim pixel that was green during the press, so yellow here proves that the
    // face has grown back.
    EXPECT_TRUE(Near(Pixel(shot, 90, 30), yellow)) << "released: the face covers the button again";
}
