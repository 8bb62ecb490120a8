// The interface's mesh effects: the dissolve keeps the share of its grain below its location, the
// gradient blends its two colours over the element's height, the outline and shadow lay moved copies
// beneath it; and on the software renderer each is seen in the picture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDissolve.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiOutline.h"
#include "engine/ui/UiShadow.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Engine;
using engine::Texture2D;
using engine::Vector2;
using namespace engine::ui;

namespace {

// Runs mesh effects on a single white quad and checks the vertices they leave, then draws the same
// effects and counts pixels. Quad builds the input, ModifyMesh rewrites it in place, and Area or
// the vertex colours show the result. These tests need no engine. The picture tests attach the
// effects as components beside an Image or Text, run a frame and read the screen through Shot, so
// a changed field shows only after another frame.
UiMesh Quad(Rect r) {
    UiMesh m;
    m.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, {1, 1, 1, 1});
    return m;
}

// Sums half the cross product of two sides of each triangle, made absolute so that winding does
// not matter: a 200 × 100 quad gives 10000 + 10000. Overlapping triangles would count twice.
// Writing the bound as i + 2 < size keeps an empty mesh from wrapping the unsigned size below
// zero.
float Area(const UiMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                      r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

TEST(UiMeshEffects, TheDissolveKeepsTheShareOfItsGrainBelowItsLocation) {
    const Rect r{0, 0, 200, 100};
    UiDissolve d;
    d.cells = 40;
    struct Case {
        // Locations outside 0 to 1 act like the nearer end. Between the ends the share follows the
        // noise and is only near the location, hence the margin of 0.1 either way.
        float location, minShare, maxShare;
    } cases[] = {{1, 1, 1}, {0, 0, 0}, {0.5f, 0.4f, 0.6f}, {0.25f, 0.15f, 0.35f}, {-1, 0, 0}, {2, 1, 1}};
    for (const Case& c : cases) {
        d.location = c.location;
        UiMesh m = Quad(r);
        d.ModifyMesh(m, r);
        const float share = Area(m) / (r.width * r.height);
        EXPECT_GE(share, c.minShare - 1e-4f) << c.location;
        EXPECT_LE(share, c.maxShare + 1e-4f) << c.location;
    }
    // A lower location keeps a subset of the cells: the grain stays put as it burns.
    d.location = 0.6f;
    UiMesh more = Quad(r);
    d.ModifyMesh(more, r);
    d.location = 0.3f;
    UiMesh fewer = Quad(r);
    d.ModifyMesh(fewer, r);
    EXPECT_LT(Area(fewer), Area(more));
    // The location is still 0.3 here. The test reads as an implication: a cell kept at 0.3 has
    // noise below 0.6, so it was kept at 0.6 as well. The 40 × 20 cells match squares of 5 units
    // on this rectangle.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_TRUE(!d.Keeps(d.Noise(x, y)) || d.Noise(x, y) < 0.6f);
}

TEST(UiMeshEffects, TheDissolvesEdgeTakesItsColour) {
    const Rect r{0, 0, 100, 100};
    UiDissolve d;
    d.location = 0.5f;
    d.width = 0.5f;  // every kept cell is on the edge
    d.edgeColor = {1, 0, 0, 1};
    UiMesh m = Quad(r);
    d.ModifyMesh(m, r);
    ASSERT_FALSE(m.vertices.empty());
    // The quad starts out white, so a green of 0 shows that the vertex took the edge colour.
    for (const UiVertex& v : m.vertices) EXPECT_EQ(v.color.g, 0);
}

TEST(UiMeshEffects, TheGradientBlendsItsColoursOverTheHeight) {
    // The rectangle runs from y = -50 to 50, so the sign of y tells a top vertex from a bottom
    // one.
    const Rect r{0, -50, 100, 100};
    UiGradient g;
    g.colorTop = {1, 0, 0, 1};
    g.colorBottom = {0, 0, 1, 1};
    UiMesh m = Quad(r);
    g.ModifyMesh(m, r);
    for (const UiVertex& v : m.vertices) {
        const bool top = v.position.y > 0;
        EXPECT_FLOAT_EQ(v.color.r, top ? 1 : 0);
        EXPECT_FLOAT_EQ(v.color.b, top ? 0 : 1);
    }
    // The argument runs from the bottom up: at a quarter of the height there is a quarter of the
    // top's red and three quarters of the bottom's blue.
    EXPECT_FLOAT_EQ(g.At(0.25f).r, 0.25f);
    EXPECT_FLOAT_EQ(g.At(0.25f).b, 0.75f);
}

TEST(UiMeshEffects, OutlineAndShadowLayMovedCopiesBeneath) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        const char* what;
        UiShadow* effect;
        size_t copies;
    };
    UiShadow shadow;
    shadow.effectDistance = {3, -2};
    UiOutline outline;
    outline.effectDistance = {1, 1};
    // Both effects are called through the UiShadow pointer. One copy gives 8 vertices and 12
    // indices; the outline's four give 20 and 30.
    for (const Case& c : {Case{"shadow", &shadow, 1}, Case{"outline", &outline, 4}}) {
        UiMesh m = Quad(r);
        // Only this corner is made half transparent. Its copy is expected at 0.25, half of that
        // again, so the element's alpha scales the copy's rather than being replaced.
        m.vertices[0].color.a = 0.5f;
        c.effect->ModifyMesh(m, r);
        ASSERT_EQ(m.vertices.size(), 4 * (c.copies + 1)) << c.what;
        ASSERT_EQ(m.indices.size(), 6 * (c.copies + 1)) << c.what;
        // The element itself comes last, so it is drawn over its copies.
        EXPECT_EQ(m.vertices[4 * c.copies].position, r.min()) << c.what;
        EXPECT_FLOAT_EQ(m.vertices[4 * c.copies].color.r, 1) << c.what;
        EXPECT_FLOAT_EQ(m.vertices[0].color.r, 0) << c.what;
        EXPECT_FLOAT_EQ(m.vertices[0].color.a, 0.25f) << c.what << ": the copy keeps the element's alpha";
    }
    UiMesh m = Quad(r);
    shadow.ModifyMesh(m, r);
    // The first vertex belongs to the copy: the corner (0, 0) moved by the effect's distance.
    EXPECT_EQ(m.vertices[0].position, (Vector2{3, -2}));
}

class UiMeshEffectsPicture : public ui_testing::UiPictureTest {
protected:
    // Reads the screen as the last frame left it, so a frame has to run first. The caller owns the
    // texture.
    std::unique_ptr<Texture2D> Shot() {
        auto shot = std::make_unique<Texture2D>(kW, kH);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    }
};

TEST_F(UiMeshEffectsPicture, EachEffectShowsInThePicture) {
    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0, 0, 0, 1};
    // The three elements stand apart, and the shadow falls clear of the other two, so each count
    // below sees one effect.
    Image* burning = PlaceImage(canvasObject, "Burning", {0, 0}, {80, 60});
    auto* dissolve = burning->gameObject()->AddComponent<UiDissolve>();
    dissolve->location = 1;
    Image* shaded = PlaceImage(canvasObject, "Shaded", {100, 70}, {40, 40});
    auto* shadow = shaded->gameObject()->AddComponent<UiShadow>();
    shadow->effectColor = {0, 1, 0, 1};
    shadow->effectDistance = {6, -6};
    Image* faded = PlaceImage(canvasObject, "Faded", {10, 70}, {40, 40});
    auto* gradient = faded->gameObject()->AddComponent<UiGradient>();
    gradient->colorTop = {1, 0, 0, 1};
    gradient->colorBottom = {0, 0, 1, 1};
    Engine::RunFrame();
    auto count = [](const Texture2D& s, int x0, int y0, int x1, int y1, auto test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(s.GetPixel(x, y));
        return n;
    };
    auto white = [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    // The texture is held in a variable because the reference below is used for several checks.
    auto wholeShot = Shot();
    const Texture2D& whole = *wholeShot;
    EXPECT_EQ(count(whole, 0, 0, 80, 60, white), 80 * 60) << "whole at location 1";
    // The shadow covers x 106 to 146 and y 64 to 104, but the element hides it from y = 70 up to x
    // = 140. The strip beneath is 40 × 6 = 240 pixels, of which 150 must be green.
    EXPECT_GT(count(whole, 106, 64, 146, 70, [](const Color& c) { return c.g > 0.9f && c.r < 0.1f; }), 150)
        << "the green shadow below and right of its element";
    EXPECT_GT(whole.GetPixel(30, 108).r, 0.8f) << "the gradient's top colour";
    EXPECT_GT(whole.GetPixel(30, 72).b, 0.8f) << "the gradient's bottom colour";
    dissolve->location = 0.5f;
    Engine::RunFrame();
    const int half = count(*Shot(), 0, 0, 80, 60, white);
    EXPECT_GT(half, 80 * 60 / 4);
    EXPECT_LT(half, 80 * 60 * 3 / 4) << "half of it burnt away";
    dissolve->location = 0;
    Engine::RunFrame();
    // Looser than the white test, so that even a faint remnant over the black backdrop would
    // count.
    EXPECT_EQ(count(*Shot(), 0, 0, 80, 60, [](const Color& c) { return c.r > 0.1f; }), 0) << "gone at location 0";
}

TEST_F(UiMeshEffectsPicture, AnOutlinedTextIsDrawnRoundItsLetters) {
    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0, 0, 0, 1};
    auto* text = Place(canvasObject, "Text", {10, 30}, {140, 60})->gameObject()->AddComponent<Text>();
    text->SetText("HI");
    text->fontSize = 48;
    text->color = {1, 1, 1, 1};
    Engine::RunFrame();
    // White letters, and the grey of their smoothed edges, have as much green as red, so neither
    // counts; only the outline's colour does.
    auto red = [&] {
        auto s = Shot();
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += s->GetPixel(x, y).r > 0.8f && s->GetPixel(x, y).g < 0.2f;
        return n;
    };
    EXPECT_EQ(red(), 0);
    auto* outline = text->gameObject()->AddComponent<UiOutline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {2, 2};
    Engine::RunFrame();
    EXPECT_GT(red(), 40) << "a red rim round the white letters";
}

}  // namespace
