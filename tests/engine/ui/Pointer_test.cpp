// Hits through canvases, groups and masks, and the pointer events that follow from them.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Drives pointers over small scenes and checks which object is hit and which events it gets, in
// what order. Recorder components append to this shared list as the event system calls them, and
// the tests compare the whole list, so an extra event fails as surely as a lost one. Step and Tap
// play pointer states through the event system, while TopAt asks for the frontmost hit without
// sending events. The list outlives a single test, so SetUp has to empty it.
std::vector<std::string> events;

// Handles the press, click, hover and drag events together, so an object carrying it is both the
// pressed and the dragged one. Tests that need these roles on different objects use another
// component.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Entries read as object name, dot, event, for example "btn.down", so one list can hold events
    // from several objects.
    void Log(const char* what) { events.push_back(gameObject()->name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
};

class Pointer : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events.clear();
    }
    // Relies on RaycastAll putting the frontmost hit first. An empty string means that nothing was
    // hit.
    std::string TopAt(Vector2 at) {
        PointerEventData data;
        data.position = at;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
};
}  // namespace

TEST_F(Pointer, FrontmostGraphicWinsAcrossCanvasesGroupsAndMasks) {
    PlaceImage(canvasObject, "back", {0, 0}, {400, 400});
    PlaceImage(canvasObject, "front", {100, 100}, {100, 100});
    auto* overlay = GameObject::Create("Overlay");
    auto* top = overlay->AddComponent<Canvas>();
    // Covers part of "front": at (160, 160) both are under the pointer, and the higher sorting
    // order decides for the popup.
    top->sortingOrder = 5;
    overlay->AddComponent<GraphicRaycaster>();
    PlaceImage(overlay, "popup", {150, 150}, {100, 100});
    // A nested canvas that sorts above everything, drawn from the back canvas's tree.
    auto* nestedRt = Place(canvasObject, "nested", {300, 300}, {100, 100});
    // Given no raycaster here, unlike the overlay, yet its badge must be found.
    auto* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    PlaceImage(nestedRt->gameObject(), "badge", {0, 0}, {50, 50});
    // A see-through branch: its group lets pointers through to what lies below.
    auto* ghost = Place(canvasObject, "ghostGroup", {0, 300}, {100, 100});
    ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    PlaceImage(ghost->gameObject(), "ghost", {0, 0}, {100, 100});
    // A mask: the part of its child outside it cannot be hit.
    auto* mask = Place(canvasObject, "mask", {500, 0}, {50, 50});
    mask->gameObject()->AddComponent<RectMask2D>();
    PlaceImage(mask->gameObject(), "clipped", {0, 0}, {200, 200});
    Canvas::ForceUpdateCanvases();

    struct Case {
        Vector2 at;
        std::string top;
    };
    // (360, 360) is inside the nested canvas but beyond its badge, which ends at 350; a bare
    // rectangle takes no hits, so "back" gets it. (600, 100) is within the clipped image's 200 by
    // 200 but outside the mask, which ends at (550, 50).
    const Case cases[] = {{{50, 50}, "back"},       {{120, 120}, "front"},   {{160, 160}, "popup"},
                          {{320, 320}, "badge"},    {{50, 350}, "back"},     {{510, 10}, "clipped"},
                          {{600, 100}, ""},         {{360, 360}, "back"},    {{700, 500}, ""}};
    for (const Case& c : cases) EXPECT_EQ(TopAt(c.at), c.top) << c.at.x << "," << c.at.y;

    // No canvas update follows, so a deactivated canvas has to drop out of the hits at once.
    top->gameObject()->SetActive(false);
    EXPECT_EQ(TopAt({160, 160}), "front");
}

TEST_F(Pointer, ScaledAndCollapsedElementsAreHitWhereTheyAreDrawn) {
    auto* img = PlaceImage(canvasObject, "img", {100, 100}, {100, 100});
    auto* rt = img->rectTransform();
    rt->pivot = {0.5f, 0.5f};
    // With the pivot now in the centre, this position keeps the image at 100 to 200 on both axes.
    // Scaling by one half around it leaves 125 to 175, so 110 misses and 130 hits.
    rt->anchoredPosition = {150, 150};
    rt->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopAt({110, 110}), "");
    EXPECT_EQ(TopAt({130, 130}), "img");
    rt->transform()->SetLocalScale({0, 0, 0});
    // The point tested is the pivot, the one place where the collapsed image could still be. A
    // scale of zero must make it unhittable even there.
    EXPECT_EQ(TopAt({150, 150}), "");
}

TEST_F(Pointer, PressAndReleaseOnOneElementClicks) {
    auto* img = PlaceImage(canvasObject, "btn", {100, 100}, {100, 100});
    img->gameObject()->AddComponent<Recorder>();
    // Hovering without a press brings the enter event ahead of the down.
    Step({150, 150}, false);
    Step({150, 150}, true);
    Step({150, 150}, false);
    // Moves to an empty place; the exit comes from this step and not from the release.
    Step({500, 500}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"btn.enter", "btn.down", "btn.up", "btn.click", "btn.exit"}));
}

TEST_F(Pointer, ReleaseElsewhereSendsUpWithoutClick) {
    PlaceImage(canvasObject, "btn", {100, 100}, {100, 100})->gameObject()->AddComponent<Recorder>();
    Step({150, 150}, true);
    // The up goes to the pressed object although the pointer is no longer over it. The move is 150
    // pixels, but it arrives together with the release, so no drag events appear.
    Step({300, 300}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"btn.enter", "btn.down", "btn.up", "btn.exit"}));
}

TEST_F(Pointer, EventsBubbleToTheNearestParentThatTakesThem) {
    auto* panel = Place(canvasObject, "panel", {0, 0}, {300, 300});
    panel->gameObject()->AddComponent<Recorder>();
    // The icon has the graphic but no handler; the panel has the handler but no graphic. The hit
    // is found on the one and delivered to the other.
    PlaceImage(panel->gameObject(), "icon", {10, 10}, {50, 50});
    Tap({20, 20});
    EXPECT_EQ(events, (std::vector<std::string>{"panel.enter", "panel.down", "panel.up", "panel.click"}));
}

TEST_F(Pointer, DragStartsPastTheThreshold) {
    auto* area = PlaceImage(canvasObject, "area", {0, 0}, {400, 400});
    area->gameObject()->AddComponent<Recorder>();
    Step({100, 100}, true);
    Step({105, 100}, true);  // under the 10 pixel threshold
    // 20 pixels from the press: this single step yields both the begin and the first drag.
    Step({120, 100}, true);
    // Moves on by 10 pixels while releasing, which adds no second drag event.
    Step({130, 100}, false);
    // The pressed object is the dragged one, so its click still comes (lists check the distance themselves).
    EXPECT_EQ(events, (std::vector<std::string>{"area.enter", "area.down", "area.begin", "area.drag", "area.up",
                                                "area.click", "area.end"}));
}

TEST_F(Pointer, DraggingTheParentReleasesAndCancelsTheChildsPress) {
    // Takes drags and nothing else, so presses stay with the button and the drag finds its way up
    // to the list. It also shows that a drag needs no begin handler.
    class DragOnly : public Component, public IDragHandler {
    public:
        void OnDrag(PointerEventData&) override { events.push_back("list.drag"); }
    };
    auto* list = PlaceImage(canvasObject, "list", {0, 0}, {400, 400});
    list->gameObject()->AddComponent<DragOnly>();
    auto* row = PlaceImage(list->gameObject(), "row", {0, 0}, {400, 50});
    auto* button = row->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Step({100, 20}, true);
    // 20 pixels up but still over the row, which reaches to 50. The press is lost to the drag, not
    // to leaving the button.
    Step({100, 40}, true);
    EXPECT_FALSE(button->isPressed());
    // Released on the button where the press began, which would count as a click had the drag not
    // cancelled it.
    Step({100, 20}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"list.drag"}));
}

TEST_F(Pointer, LiftedFingerReleasesAndLeaves) {
    PlaceImage(canvasObject, "btn", {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    Step({50, 50}, true, 3);
    // The pointer vanishes without a released step before it. That counts as a release in place,
    // so up and click come first, and the exit follows in the same frame because nothing hovers
    // any more.
    pointer->Remove(3);
    Engine::RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"btn.enter", "btn.down", "btn.up", "btn.click", "btn.exit"}));
}

TEST_F(Pointer, ButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    auto* img = PlaceImage(canvasObject, "btn", {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // Sits on the canvas object, an ancestor of the button, so the button's own flag is still true
    // when the second tap is refused.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // Switched back on so that the third tap is stopped by the button's own flag alone.
    group->interactable = true;
    button->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ButtonTintFollowsPressAndRelease) {
    auto* img = PlaceImage(canvasObject, "btn", {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    Step({50, 50}, true);
    EXPECT_EQ(img->tint, button->colors.pressedColor);
    // Released but still hovering, hence the highlighted colour; the normal one returns once the
    // pointer leaves.
    Step({50, 50}, false);
    EXPECT_EQ(img->tint, button->colors.highlightedColor);
    Step({500, 500}, false);
    EXPECT_EQ(img->tint, button->colors.normalColor);
}

TEST_F(Pointer, SliderFollowsPressAndDrag) {
    auto* img = PlaceImage(canvasObject, "slider", {100, 0}, {200, 20});
    auto* slider = img->gameObject()->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    auto* fill = Place(img->gameObject(), "fill", {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // The slider spans x 100 to 300, so 150 is a quarter of the way: 2.5, rounded up to 3 because
    // of wholeNumbers.
    Step({150, 10}, true);
    Step({260, 10}, true);
    // 260 gave 160 / 200 of the range, which is 8. 400 is past the right end and is held at the
    // maximum of 10; the release there changes no value, so it reports nothing.
    Step({400, 10}, true);
    Step({400, 10}, false);
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
    // The fill shows the value through its anchor: at the maximum it reaches the full width.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
}

TEST_F(Pointer, ScrollViewDragMovesContentWithinItsBounds) {
    auto* view = PlaceImage(canvasObject, "view", {0, 0}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = Place(view->gameObject(), "content", {0, 0}, {100, 300});
    // Anchored and pivoted at the upper left corner, so an offset of 0 lines up the tops and a
    // growing y scrolls down.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->anchoredPosition = {0, 0};
    scroll->SetContent(content);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    Step({50, 20}, true);
    // Passes the threshold and so begins the drag. Movement is counted from here, at y 70; counted
    // from the press at 20, the next step would give 0.5 and not 0.75.
    Step({50, 70}, true);
    Step({50, 120}, true);  // 50 pixels past where the drag began: a quarter of the 200 the content overhangs
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3);
    // 400 - 70 = 330 pixels of drag, held at the 200 by which the content is taller than the view.
    Step({50, 400}, true);  // far beyond: stops at the bottom
    Step({50, 400}, false);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
}

TEST_F(Pointer, DefaultSourceReadsFingersAndTheMouseFromTheInputLayer) {
    auto* es = EventSystem::current();
    // Takes the place of the fixture's pointer source, so this test moves the hands below and
    // makes no use of Step or Tap.
    es->SetPointerSource(std::make_unique<InputPointerSource>());
    auto input = std::make_unique<ScriptedInputSource>();
    // Kept because the next line moves ownership into Input. The pointer may be used until the
    // source is replaced at the end of the test.
    ScriptedInputSource* hands = input.get();
    Input::SetSource(std::move(input));
    PlaceImage(canvasObject, "btn", {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    hands->SetFinger(4, {50, 50});
    Engine::RunFrame();
    // A lifted finger is gone, so its exit is recorded; the mouse below stays where it is after
    // its release and gets none.
    hands->LiftFinger(4);
    Engine::RunFrame();
    Engine::RunFrame();
    hands->SetMouse({20, 20});
    hands->SetMouseButton(0, true);
    Engine::RunFrame();
    hands->SetMouseButton(0, false);
    Engine::RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"btn.enter", "btn.down", "btn.up", "btn.click", "btn.exit", "btn.enter",
                                                "btn.down", "btn.up", "btn.click"}));
    // The input source is set for the whole program, so the scripted one is withdrawn before the
    // next test.
    Input::SetSource(nullptr);
}

TEST_F(Pointer, DropdownOpensItsListAndATapOnAnItemChooses) {
    auto* box = PlaceImage(canvasObject, "dropdown", {0, 500}, {200, 40});
    auto* dd = box->gameObject()->AddComponent<Dropdown>();
    dd->AddOptions({"Low", "Medium", "High"});
    // The list template: a column of 30-pixel items under the box, inactive until opened.
    auto* list = Place(canvasObject, "Template", {0, 400}, {200, 90});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    auto* item = Place(list->gameObject(), "Item", {0, 0}, {200, 30});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 30;
    auto* label = Place(item->gameObject(), "Label", {0, 0}, {200, 30})->gameObject()->AddComponent<Text>();
    // The label covers the whole item. Taking no hits itself, it leaves the tap to the item's
    // image.
    label->raycastTarget = false;
    auto* entry = item->gameObject()->AddComponent<DropdownItem>();
    entry->SetLabel(label);
    list->gameObject()->SetActive(false);
    // The dropdown gets the template already hidden; what opens is a separate object, reached
    // through list().
    dd->SetTemplate(list->gameObject());
    std::vector<int> chosen;
    dd->onValueChanged.Add([&](int v) { chosen.push_back(v); });

    Tap({100, 520});
    // These are ASSERTs because the lines after them dereference the list and index its items;
    // going on after a failure would crash the test run.
    ASSERT_TRUE(dd->isExpanded());
    ASSERT_NE(dd->list(), nullptr);
    auto items = dd->list()->GetComponentsInChildren<DropdownItem>();
    // The template holds a single item, so there must be one copy for each of the three options
    // and no leftover original.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->label()->text(), "High");
    Tap({100, 420});  // the third item: 60 to 90 pixels below the list's top at 490
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(dd->isExpanded());
    // Closing takes effect at once for isExpanded, but the list object is gone only after another
    // frame.
    Engine::RunFrame();
    EXPECT_EQ(dd->list(), nullptr);
    EXPECT_FALSE(list->gameObject()->activeSelf());  // the template itself stays hidden
}
