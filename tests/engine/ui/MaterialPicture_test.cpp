// Interface graphics with a material of their own, drawn by OpenGL off screen: the material's colour
// multiplies the graphic's, its main texture shows where the graphic has none of its own, the graphic's own
// texture wins over it, and clearing the material gives back the plain drawing.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Each test puts one graphic over a dark backdrop, runs a frame and reads back a single pixel to
// see which colour was drawn. SetUp lays the backdrop, Plain makes one-colour textures, Middle
// samples the screen and ExpectColor compares with a tolerance. A frame has to run between
// changing a material and calling Middle, which sees just what was last drawn. Materials and
// textures are locals of the test and are handed over as raw pointers, so the test keeps them
// alive while they are in use.
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

class MaterialPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the next line needs canvasObject.
        UiPictureTest::SetUp();
        // Created before the tested graphic, so it lies behind it. Where that graphic is
        // invisible, the pixel reads 0.1 grey and not white.
        PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0.1f, 0.1f, 0.1f, 1};
    }
    // The screen's colour at the middle of the rectangle the graphics stand in.
    static Color Middle() {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        // The graphics are placed at (20, 20) with size 80 by 60, so their centre is (20 + 40, 20
        // + 30). Moving them means moving this point too.
        return shot.GetPixel(60, 50);
    }
    // The caller owns the texture and has to keep it for as long as a material or image draws with
    // it.
    static std::unique_ptr<Texture2D> Plain(const Color& c) {
        auto t = std::make_unique<Texture2D>(2, 2);
        t->Fill(c);
        t->Apply();
        return t;
    }
    // Alpha is not compared. The tolerance of 0.03, between 7 and 8 steps of 255, absorbs the
    // rounding of 8-bit channels.
    static void ExpectColor(const Color& got, const Color& want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    }
};

TEST_F(MaterialPicture, AnImagesMaterialColoursItAndClearingItGivesBackThePlainImage) {
    auto* image = PlaceImage(canvasObject, "Card", {20, 20}, {80, 60});
    image->color = {1, 1, 1, 1};
    Material orange(Shader::Find(shaders::kUnlit), "Card Evo - Red");
    orange.SetColor({1, 0.55f, 0.5f, 1});
    // Alpha 0 is what hides the image; its white would otherwise show at full strength.
    Material faded(Shader::Find(shaders::kUnlit), "Faded");
    faded.SetColor({1, 1, 1, 0});
    // Gets no SetColor call, so that this case covers a material left at its initial colour.
    Material untinted(Shader::Find(shaders::kUnlit), "Untinted");
    // Declared before the material that points to it, so it is destroyed after that material.
    auto blue = Plain({0, 0, 1, 1});
    Material textured(Shader::Find(shaders::kUnlit), "Textured");
    textured.SetMainTexture(blue.get());
    textured.SetColor({1, 1, 1, 1});

    struct Case {
        const char* what;
        Material* material;
        Color imageColor;
        Color seen;
    } cases[] = {
        {"no material: the image's own colour", nullptr, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"the material's colour over white", &orange, {1, 1, 1, 1}, {1, 0.55f, 0.5f, 1}},
        {"the material's colour times the image's", &orange, {0.5f, 1, 1, 1}, {0.5f, 0.55f, 0.5f, 1}},
        {"a material without a colour leaves the image as it is", &untinted, {0.2f, 0.6f, 0.4f, 1}, {0.2f, 0.6f, 0.4f, 1}},
        {"a transparent material hides the image", &faded, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"the material's texture where the image has none", &textured, {1, 1, 1, 1}, {0, 0, 1, 1}},
        {"cleared again: the plain image", nullptr, {1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    // The order of the rows matters at the end: the last one clears a material that the row before
    // has set.
    for (const Case& c : cases) {
        image->color = c.imageColor;
        image->SetMaterial(c.material);
        Engine::RunFrame();
        ExpectColor(Middle(), c.seen, c.what);
    }
}

TEST_F(MaterialPicture, ARawImagesOwnTextureWinsOverItsMaterialsAndTakesItsColour) {
    auto green = Plain({0, 1, 0, 1});
    auto blue = Plain({0, 0, 1, 1});
    auto* picture = Place(canvasObject, "Picture", {20, 20}, {80, 60})->gameObject()->AddComponent<RawImage>();
    picture->SetTexture(green.get());
    Engine::RunFrame();
    ExpectColor(Middle(), {0, 1, 0, 1}, "the texture as it is");

    Material half(Shader::Find(shaders::kUnlit), "Half");
    half.SetColor({1, 0.5f, 1, 1});
    // Blue on purpose distinct from the picture's green: if the material's texture won, the pixel
    // would be {0, 0, 1}, whereas green times the material's colour gives {0, 0.5, 0}.
    half.SetMainTexture(blue.get());
    picture->SetMaterial(&half);
    Engine::RunFrame();
    ExpectColor(Middle(), {0, 0.5f, 0, 1}, "its own texture, darkened by the material's colour");

    picture->SetMaterial(nullptr);
    Engine::RunFrame();
    ExpectColor(Middle(), {0, 1, 0, 1}, "the plain picture again");
}

TEST_F(MaterialPicture, AMaterialThatGoesAwayLeavesThePlainDrawing) {
    auto* image = PlaceImage(canvasObject, "Card", {20, 20}, {80, 60});
    {
        // Lives in an inner scope, so it is destroyed while the image still has it set.
        Material red(Shader::Find(shaders::kUnlit), "Red");
        red.SetColor({1, 0, 0, 1});
        image->SetMaterial(&red);
        Engine::RunFrame();
        ExpectColor(Middle(), {1, 0, 0, 1}, "with the material");
    }
    // Checked before the next frame: the image must have let go of the material by the time its
    // destructor is done, not at the next drawing.
    EXPECT_EQ(image->material(), nullptr);
    Engine::RunFrame();
    ExpectColor(Middle(), {1, 1, 1, 1}, "after the material was destroyed");
}

}  // namespace
