// What the interface hands the renderer: batches by texture in sorting order, clipped by masks.
#include "engine/render/Texture2D.h"
#include "engine/ui/DebugTextArea.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Calls BuildBatches directly and inspects the meshes, so nothing has to be drawn or read back.
class Batches : public ui_testing::UiTest {
protected:
    // The smallest rectangle around the mesh's vertices. The limits start inside out so that the
    // first vertex sets both; an empty mesh would give a negative size, so check for vertices
    // first.
    static engine::ui::Rect Bounds(const UiMesh& m) {
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};
}  // namespace

TEST_F(Batches, PlainImagesShareABatchAndTextsUseTheirFont) {
    PlaceImage(canvasObject, "a", {0, 0}, {10, 10});
    PlaceImage(canvasObject, "b", {20, 0}, {10, 10});
    auto* label = Place(canvasObject, "label", {0, 100}, {200, 40})->gameObject()->AddComponent<Text>();
    label->SetText("Go");
    auto batches = UiRenderPass::BuildBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].texture, nullptr);
    // Two quads of two triangles each: 2 x 6 indices. Images without a sprite have no texture,
    // which lets them share the batch.
    EXPECT_EQ(batches[0].mesh.indices.size(), 12u);
    EXPECT_NE(batches[1].texture, nullptr);
    EXPECT_EQ(batches[1].mesh.indices.size(), 12u);  // two glyphs
    engine::ui::Rect text = Bounds(batches[1].mesh);
    // The glyphs must stay within the label's height, y 100 to 140.
    EXPECT_GE(text.yMin(), 100);
    EXPECT_LE(text.yMax(), 140);
}

TEST_F(Batches, HigherSortingCanvasesDrawLaterAndMasksClip) {
    auto* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 3;
    // Placed before the other images but expected last in the mesh, so the order must come from
    // sortingOrder.
    PlaceImage(overlay, "top", {0, 0}, {5, 5})->color = {1, 0, 0, 1};
    auto* mask = Place(canvasObject, "mask", {100, 100}, {50, 50});
    mask->gameObject()->AddComponent<RectMask2D>();
    // Reaches from (80, 80) to (280, 280) on screen, past the mask on every side.
    PlaceImage(mask->gameObject(), "big", {-20, -20}, {200, 200})->color = {0, 0, 1, 1};
    // Fully transparent, so it should add no vertices. Its blue is 1 as well: if it were drawn, it
    // would pull the blue bounds below out to (0, 0).
    PlaceImage(canvasObject, "hidden", {0, 0}, {5, 5})->color = {1, 1, 1, 0};
    auto batches = UiRenderPass::BuildBatches();
    ASSERT_EQ(batches.size(), 1u);  // one texture, drawn in order: clipped image, then the overlay
    const UiMesh& m = batches[0].mesh;
    ASSERT_FALSE(m.vertices.empty());
    EXPECT_EQ(m.vertices.back().color, (Color{1, 0, 0, 1}));
    UiMesh blue;
    for (auto& v : m.vertices)
        if (v.color.b == 1) blue.vertices.push_back(v);
    // What is left of the blue image is exactly the mask's rectangle.
    EXPECT_EQ(Bounds(blue), (engine::ui::Rect{100, 100, 50, 50}));
}

TEST_F(Batches, DebugTextAreaDrawsItsWindowOverTheInterface) {
    PlaceImage(canvasObject, "panel", {0, 0}, {800, 600});
    auto* area = GameObject::Create("debug")->AddComponent<DebugTextArea>();
    area->text = "frame 12\nfps 60";
    area->position = {100, 50};
    area->size = {200, 120};
    auto batches = UiRenderPass::BuildBatches();
    ASSERT_EQ(batches.size(), 2u);
    engine::ui::Rect window = Bounds(batches.back().mesh);
    // 50 pixels from the top of a 600-pixel screen, 120 high.
    EXPECT_NEAR(window.xMin(), 100, 2);  // the border's smoothing reaches a pixel out
    // y grows upwards here: 600 - 50 = 550 for the top edge and 550 - 120 = 430 for the bottom.
    EXPECT_NEAR(window.yMax(), 550, 2);
    EXPECT_NEAR(window.yMin(), 430, 2);
    EXPECT_NE(batches.back().texture, nullptr);
    // Only the panel's batch remains once the area is disabled.
    area->SetEnabled(false);
    EXPECT_EQ(UiRenderPass::BuildBatches().size(), 1u);
}
