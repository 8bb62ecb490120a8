// The loading bar's forwarders and the list view: rows from a template, reloads, taps and scrolling.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui_widgets/ListView.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Records what the list view reports to its controller, and the end of its rows, as one ordered
// list of strings, so that a test can compare content and order together. SetUp builds a masked
// scroll view with a vertical layout and hands the list a detached row template, from which
// LoadTable, Reload and InsertRow get their rows. Controller and RowProbe both write to this
// shared list. SetUp empties it, and tests empty it again to drop the entries of their own
// preparation.
std::vector<std::string> calls;

// Sits on the row template, so every row made from it reports its own end, under the name that
// Controller gave it.
class RowProbe : public Component {
public:
    void OnDestroy() override { calls.push_back("destroy " + gameObject()->name()); }
};
ENGINE_REGISTER_AS(engine::Component, RowProbe, "RowProbe")

class Controller : public IListViewController {
public:
    void OnRowWillBeCreated(int i) override { calls.push_back("will " + std::to_string(i)); }
    // Runs for new rows and again for rows kept by a reload. The name set here is what RowProbe
    // later reports, for example "destroy row7".
    void OnRowCreation(RowView* v, int i) override {
        v->gameObject()->SetName("row" + std::to_string(i));
        calls.push_back("create " + std::to_string(i));
    }
    void OnRowInserted(RowView*, int i) override { calls.push_back("insert " + std::to_string(i)); }
    void OnRowSelected(int i) override { calls.push_back("select " + std::to_string(i)); }
    void OnFinishLoad() override { calls.push_back("finish"); }
};

class Widgets : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        calls.clear();
        // A 200 × 300 view at (0, 0) whose content hangs from its top edge; rows are 50 high.
        auto* view = PlaceImage(canvasObject, "view", {0, 0}, {200, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Place(view->gameObject(), "content", {0, 0}, {200, 600});
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        scroll->SetContent(content);
        auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        // Otherwise the rows would be stretched to share the 600 of the content, and the tap
        // positions that count on a height of 50 would hit other rows.
        group->childForceExpandHeight = false;
        list = view->gameObject()->AddComponent<ListView>();
        list->Awake();
        list->layoutGroup = Handle<VerticalLayoutGroup>(group);
        list->SetDelegate(&controller);
        // The template stays outside the scene and belongs to the fixture. The list is given a
        // plain pointer to its RowView, so the template has to live as long as rows can still be
        // made.
        rowTemplate = GameObject::CreateDetached("row");
        rowTemplate->AddComponent<RectTransform>();
        rowTemplate->AddComponent<Image>();
        rowTemplate->AddComponent<LayoutElement>()->preferredHeightValue = 50;
        rowTemplate->AddComponent<RowProbe>();
        list->SetRowView(rowTemplate->AddComponent<RowView>());
    }
    void TearDown() override {
        // Frees the template while the engine that UiTest set up is still there, since its
        // components get their OnDestroy from this.
        rowTemplate.reset();
        UiTest::TearDown();
    }
    Controller controller;
    ListView* list = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<GameObject> rowTemplate;
};
}  // namespace

TEST_F(Widgets, ProgressBarForwardersReachTheRegisteredBarOnly) {
    ProgressBar_Controller::Do_Define_LoadingProgress(0.5f, "a", "b");  // no bar: ignored
    auto* go = Place(canvasObject, "bar", {0, 0}, {100, 10})->gameObject();
    auto* bar = go->AddComponent<ProgressBar_Controller>();
    bar->loadingContainer = Handle<CanvasGroup>(go->AddComponent<CanvasGroup>());
    bar->loadingSlider = Handle<Image>(PlaceImage(go, "fill", {0, 0}, {100, 10}));
    bar->loadingText = Handle<Text>(Place(go, "t", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>());
    ProgressBar_Controller::Do_Define_LoadingProgress(0.4f, "Loading", "2/5");
    EXPECT_FLOAT_EQ(bar->loadingSlider->fillAmount(), 0.4f);
    EXPECT_EQ(bar->loadingText->text(), "Loading");
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
    EXPECT_FLOAT_EQ(bar->loadingContainer->alpha, 0);
    EXPECT_FLOAT_EQ(bar->loadingSlider->fillAmount(), 0.4f);  // hiding leaves fill and texts alone
    EXPECT_EQ(bar->loadingText->text(), "Loading");
    // Switching the object off is enough to take the bar out of the static instance; it need not
    // be destroyed.
    go->SetActive(false);
    EXPECT_EQ(ProgressBar_Controller::instance, nullptr);
}

TEST_F(Widgets, ReloadReoffersKeptRowsAndDestroysTheRestFromTheLast) {
    list->LoadTable(8);
    EXPECT_EQ(list->GetRowCount(), 8);
    calls.clear();
    // Going from 8 rows to 5 makes nothing new, so no "will" entry appears: rows 0 to 4 are only
    // offered again. "finish" is reported inside the call, before the frame end that brings the
    // three destroy entries.
    list->Reload(5);
    Engine::RunFrame();  // destruction lands at the end of the frame
    EXPECT_EQ(calls, (std::vector<std::string>{"create 0", "create 1", "create 2", "create 3", "create 4", "finish",
                                               "destroy row7", "destroy row6", "destroy row5"}));
    EXPECT_EQ(list->GetRowCount(), 5);
    list->Clear();
    // Drops whatever Clear has recorded, so the check shows that loading zero rows still reports
    // "finish".
    calls.clear();
    list->Reload(0);
    EXPECT_EQ(calls, std::vector<std::string>{"finish"});
    EXPECT_EQ(list->GetRowAt(0), nullptr);
}

TEST_F(Widgets, InsertedRowTakesItsSiblingPlace) {
    list->LoadTable(2);
    // The new row goes between the two old ones, and the old row 1 becomes row 2. "insert 1" has
    // to be the last entry, after those for the row's creation.
    list->InsertRow(1);
    EXPECT_EQ(calls.back(), "insert 1");
    EXPECT_EQ(list->GetRowAt(1)->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(content->transform()->childCount(), 3);
}

TEST_F(Widgets, TapSelectsTheRowUnderItButADragOfFivePixelsDoesNot) {
    list->LoadTable(6);
    // Lays the rows out at once; without it they would have no settled positions for the pointer
    // to hit.
    Canvas::ForceUpdateCanvases();
    struct Case {
        float moveBy;
        bool selects;
    };
    for (Case c : {Case{0, true}, {4.9f, true}, {5, false}}) {
        calls.clear();
        Step({100, 175}, true);  // 125 below the top: row 2
        // Even the longest move ends 120 below the top, still within row 2 (100 to 150), so the
        // distance alone decides: 4.9 is a tap and 5 is already a drag.
        Step({100, 175 + c.moveBy}, false);
        EXPECT_EQ(calls == std::vector<std::string>{"select 2"}, c.selects) << c.moveBy;
    }
    EXPECT_EQ(list->GetRowIndexForPosition({0, 100}), -1);  // exactly on the border of rows 1 and 2
    EXPECT_EQ(list->GetRowIndexForPosition({0, 101}), 2);
    EXPECT_EQ(list->GetRowIndexForPosition({0, 1000}), -1);
}

TEST_F(Widgets, RowColoursComeFromTheBaseColour) {
    list->LoadTable(1);
    // The template's bgImage is left unset in SetUp, and by the end of this frame the row has
    // found its own Image.
    Engine::RunFrame();
    RowView* row = list->GetRowAt(0);
    EXPECT_EQ(row->bgImage.get(), row->GetComponent<Image>());
    EXPECT_NEAR(row->color.r, 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(row->color.a, 1);
}

TEST_F(Widgets, ScrollProgressIsClampedAndReadBack) {
    // Twelve rows of 50 make 600, twice the height of the view, which leaves a range of 300 to
    // scroll through.
    list->LoadTable(12);
    Canvas::ForceUpdateCanvases();
    // A progress of 2 lies beyond the end and is held at 1.
    list->SetScrollProgress(2);
    EXPECT_NEAR(list->GetScrollNormalizedPosition(), 1, 1e-4);
    list->SetScrollProgress(0.25f);
    EXPECT_NEAR(list->GetScrollNormalizedPosition(), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(list->GetScrollPosition(), 600);
}
