// Rectangles, anchors and the layout groups: where children end up and how big they are.
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Builds small trees of rectangles under the fixture's canvas, lays them out and compares the
// resulting boxes with pixels worked out by hand. Box turns a rectangle into position and size on
// the 800 by 600 screen, with y growing upward; Child makes a rectangle whose wishes sit in a
// LayoutElement, so that a group on its parent can place it. In the group tests the settings and
// children must be ready before the layout pass runs, because the boxes are read straight
// afterwards.
class Layout : public ui_testing::UiTest {
protected:
    // Lower-left world corner and size of a rectangle, in screen pixels.
    static Vector4 Box(RectTransform* rt) {
        // Corner 0 is the lower left and corner 2 the one diagonally opposite, so their difference
        // is the size. That holds for unrotated rectangles; a turned one would give the extent of
        // its diagonal instead.
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The rectangle gets no position or size here, because the parent's group works them out from
    // the LayoutElement. The default flexible width of -1 claims no share of spare width: in the
    // weight test the child made with it keeps its 100 pixels.
    static RectTransform* Child(RectTransform* parent, const std::string& name, float prefW, float prefH, float flexW = -1) {
        auto* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        auto* le = go->AddComponent<LayoutElement>();
        le->preferredWidthValue = prefW;
        le->preferredHeightValue = prefH;
        le->flexibleWidthValue = flexW;
        return rt;
    }
};
}  // namespace

TEST_F(Layout, AnchorsStretchAndPivotPlaceRectangles) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Vector4 box;
    };
    // In the second case the anchors span the canvas, so sizeDelta is added to 800 by 600 and
    // leaves 780 by 560, centred with margins of 10 and 20. In the third the anchor is (800, 600);
    // the offset puts the upper right corner at (790, 590), and 50 less gives (740, 540).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {740, 540, 50, 50}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {0, 5, 800, 30}},
    };
    for (const Case& c : cases) {
        auto* rt = GameObject::Create("r", canvasObject->transform())->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.sizeDelta;
        // The corners are read with no canvas update in between, so they have to follow from the
        // fields just assigned.
        Vector4 b = Box(rt);
        // c must stay a reference, or &c - cases would no longer give the index of the case.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], c.box[i], 1e-3) << "case " << (&c - cases) << " component " << i;
    }
}

TEST_F(Layout, ALocalPositionSetOnARectangleSurvivesTheNextPlacement) {
    struct Case {
        Vector2 anchor;
        Vector3 local;
    } cases[] = {{{0.5f, 0.5f}, {21, -57.3f, 0}}, {{0, 0}, {-40, 10, 2}}, {{1, 1}, {0, 0, 0}}};
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("card", canvasObject->transform())->AddComponent<RectTransform>();
        parent->sizeDelta = {200, 300};
        auto* rt = GameObject::Create("stars", parent->transform())->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = c.anchor;
        // An offset that disagrees with the local position set next: if it were still in force,
        // the update would move the rectangle back to {7, 9} from its anchor.
        rt->anchoredPosition = {7, 9};
        rt->SetLocalPosition(c.local);
        Canvas::ForceUpdateCanvases();
        const Vector3 got = rt->transform()->localPosition();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.local[i], 1e-3) << "case " << (&c - cases) << " axis " << i;
    }
}

TEST_F(Layout, CanvasScalerSizesTheRootToTheReferenceResolution) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    Canvas::ForceUpdateCanvases();
    auto* root = canvasObject->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(root->rect().width, 400);
    // 800 / 400 and 600 / 300 both give 2, so one canvas unit covers two pixels whichever side the
    // scaler goes by.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // Placed in canvas units but measured in pixels: x 10 becomes 20 and width 20 becomes 40.
    auto* rt = Place(canvasObject, "r", {10, 10}, {20, 20});
    Vector4 b = Box(rt);
    EXPECT_NEAR(b.x, 20, 1e-3);
    EXPECT_NEAR(b.z, 40, 1e-3);
}

TEST_F(Layout, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto* panel = Place(canvasObject, "panel", {100, 100}, {200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    // The children need 105 of the panel's 300 pixels. With force expand on, the remaining 195
    // would be shared out and the heights would not stay at 30 and 50.
    group->childForceExpandHeight = false;
    RectTransform* a = Child(panel, "a", 50, 30);
    RectTransform* b = Child(panel, "b", 50, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Widths stretch over the padded width (force expand); heights are the preferred ones.
    EXPECT_EQ(Box(a), Vector4(110, 400 - 20 - 30, 180, 30));
    // The panel's top edge is at 100 + 300 = 400, and b's lower edge comes out at 295.
    EXPECT_EQ(Box(b), Vector4(110, 400 - 20 - 30 - 5 - 50, 180, 50));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 30 + 5 + 50);
}

TEST_F(Layout, HorizontalGroupSharesSurplusByFlexibleWeight) {
    auto* panel = Place(canvasObject, "row", {0, 0}, {400, 40});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* fixed = Child(panel, "fixed", 100, 40);
    // The fixed child leaves 400 - 100 = 300 pixels, which the weights 1 and 3 split into 75 and
    // 225.
    RectTransform* one = Child(panel, "one", 0, 40, 1);
    RectTransform* three = Child(panel, "three", 0, 40, 3);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(fixed->rect().width, 100);
    EXPECT_FLOAT_EQ(one->rect().width, 75);
    EXPECT_FLOAT_EQ(three->rect().width, 225);
    // Children follow each other in creation order: 100 for the first plus 75 for the second.
    EXPECT_FLOAT_EQ(Box(three).x, 175);
}

TEST_F(Layout, GroupWithoutSizeControlAlignsFixedChildren) {
    auto* panel = Place(canvasObject, "row", {0, 0}, {300, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    // Made with Place and not Child, since a group that does not control sizes takes them from the
    // rectangles themselves.
    RectTransform* a = Place(panel->gameObject(), "a", {0, 0}, {40, 20});
    RectTransform* b = Place(panel->gameObject(), "b", {0, 0}, {60, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The children are 40 + 60 = 100 wide, so half of the spare 200 lies to the left; vertically
    // (100 - 20) / 2 gives 40.
    EXPECT_EQ(Box(a), Vector4(100, 40, 40, 20));
    EXPECT_EQ(Box(b), Vector4(140, 40, 60, 20));
}

TEST_F(Layout, InactiveAndIgnoredChildrenTakeNoSlot) {
    auto* panel = Place(canvasObject, "col", {0, 0}, {100, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    RectTransform* hidden = Child(panel, "hidden", 10, 40);
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = Child(panel, "ignored", 10, 40);
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* shown = Child(panel, "shown", 10, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The child sits directly under the panel's top, 300 - 40 = 260. Each slot taken by one of the
    // other two would push it down by at least 40.
    EXPECT_EQ(Box(shown), Vector4(0, 260, 100, 40));
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    auto* panel = Place(canvasObject, "grid", {0, 0}, {300, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    // The 1 by 1 size is there to be replaced: the grid gives each child the cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(Place(panel->gameObject(), "c", {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Columns step by 50 + 10 = 60. Rows start at 300 - 40 = 260 and step down by 40 + 5 = 45; the
    // fifth cell opens a third row at 170.
    const Vector2 expected[] = {{0, 260}, {60, 260}, {0, 215}, {60, 215}, {0, 170}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Box(cells[i]), Vector4(expected[i].x, expected[i].y, 50, 40)) << i;
    }
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 3 * 40 + 2 * 5);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 2 * 50 + 10);
}

TEST_F(Layout, FitterGrowsAColumnToItsTextsAndReportsTheResize) {
    auto* panel = Place(canvasObject, "col", {0, 0}, {300, 10});
    panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    panel->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    int resized = 0;
    panel->onDimensionsChanged.Add([&] { ++resized; });
    auto* text = GameObject::Create("label", panel->transform())->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("one\ntwo");
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    float two = panel->rect().height;
    // Two lines at font size 20 need more than 40 pixels, well above the panel's starting height
    // of 10.
    EXPECT_GT(two, 40);
    text->SetText("one\ntwo\nthree");
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Three lines against two is a factor of 1.5; one pixel of slack allows for rounding.
    EXPECT_NEAR(panel->rect().height, two * 1.5f, 1);
    // Each of the two rebuilds changes the height, so at least two reports are due; a rebuild may
    // send more than one.
    EXPECT_GE(resized, 2);
}
