// A text field drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver), read back
// pixel by pixel: the typed text in dark glyphs, the caret as a red bar after it, both following the edits.
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

// What a shot of the field holds: its dark (glyph) pixels and the columns of its red (caret) pixels.
struct FieldShot {
    int dark = 0, red = 0;
    int darkRight = -1;               // rightmost dark column
    int redLeft = kW, redRight = -1;  // the caret's columns
};

class FieldPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        ScriptKeys();
    }
    // The field's band (y 40 to 80) as drawn in the last frame.
    FieldShot Shoot() {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        FieldShot s;
        for (int y = 40; y < 80; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = shot.GetPixel(x, y);
                if (c.r < 0.35f && c.g < 0.35f && c.b < 0.35f) {
                    ++s.dark;
                    s.darkRight = std::max(s.darkRight, x);
                } else if (c.r > 0.7f && c.g < 0.3f && c.b < 0.3f) {
                    ++s.red;
                    s.redLeft = std::min(s.redLeft, x);
                    s.redRight = std::max(s.redRight, x);
                }
            }
        return s;
    }
};
}  // namespace

TEST_F(FieldPicture, TypedTextAndTheCaretAfterItAreDrawn) {
    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0.3f, 0.5f, 0.9f, 1};
    Image* back = PlaceImage(canvasObject, "Field", {10, 40}, {140, 40});
    back->color = {1, 1, 1, 1};
    auto* field = back->gameObject()->AddComponent<InputField>();
    auto* label = Place(back->gameObject(), "Text", {6, 4}, {128, 32})->gameObject()->AddComponent<Text>();
    label->fontSize = 28;
    label->color = {0, 0, 0, 1};
    label->raycastTarget = false;
    field->SetTextComponent(label);
    field->caretColor = {1, 0, 0, 1};
    field->caretWidth = 3;

    Engine::RunFrame();
    const FieldShot idle = Shoot();
    EXPECT_EQ(idle.dark, 0) << "an empty field shows no text";
    EXPECT_EQ(idle.red, 0) << "and no caret before it has focus";

    Tap({140, 60});
    ASSERT_TRUE(field->isFocused());
    keys->Type("42");
    Engine::RunFrame();
    const FieldShot typed = Shoot();
    EXPECT_GT(typed.dark, 40) << "two digits of 28 pixels";
    ASSERT_GT(typed.red, 30) << "a caret about a line high";
    EXPECT_LE(typed.redRight - typed.redLeft, 4) << "a bar three pixels wide";
    EXPECT_GT(typed.redLeft, typed.darkRight - 2) << "the caret stands after the text";
    EXPECT_LT(typed.redLeft, typed.darkRight + 8);

    keys->Edit(TextEdit::Kind::Backspace);
    Engine::RunFrame();
    const FieldShot erased = Shoot();
    EXPECT_LT(erased.dark, typed.dark * 3 / 4) << "one digit left";
    EXPECT_GT(erased.dark, 10);
    EXPECT_LT(erased.redLeft, typed.redLeft - 8) << "the caret moved back a digit";

    Tap({5, 5});  // on the backdrop: the edit ends
    ASSERT_FALSE(field->isFocused());
    Engine::RunFrame();
    const FieldShot done = Shoot();
    EXPECT_EQ(done.red, 0) << "no caret once the edit ended";
    EXPECT_NEAR(done.dark, erased.dark, 3) << "the text stays";
}
