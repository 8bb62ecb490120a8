// The shared interface pieces: the row and column layout of the race-end screens, the page base, the canvas
// group helpers and the sprite list.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "shell/general/ExtensionMethods.h"
#include "shell/general/Menu_Page.h"
#include "shell/general/Sprites_Config.h"
#include "shell/general/TourLevelsLayout.h"
#include "tests/support/TestSupport.h"

using engine::ui::RectTransform;

namespace {

class SharedWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
    }
    // Creates the object and its rectangle together. The component belongs to its game object, so
    // callers use the returned pointer without deleting it.
    RectTransform* Rect(const std::string& name, engine::Vector2 size, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* r = go->AddComponent<RectTransform>();
        r->sizeDelta = size;
        return r;
    }
    // A layout of `n` children of `child` size in a `box` rectangle whose container is `container` big.
    TourLevelsLayout* Layout(int n, engine::Vector2 child, engine::Vector2 box, engine::Vector2 container) {
        // Builds three levels, with the rows inside the container and the container inside the
        // root. The layout's references are filled in by hand, and the children are listed in
        // creation order, which is the order the positions are checked in.
        RectTransform* root = Rect("Layout", box);
        auto* layout = root->gameObject()->AddComponent<TourLevelsLayout>();
        layout->rectTransform = root;
        layout->container = Rect("Container", container, root->gameObject()->transform());
        for (int i = 0; i < n; ++i)
            layout->children.push_back(
                Rect("Row " + std::to_string(i), child, layout->container->gameObject()->transform()));
        return layout;
    }
    // Returns the positions along one axis, x for a row and y for a column, in the order of the
    // children list.
    static std::vector<float> Along(const TourLevelsLayout& l, bool x) {
        std::vector<float> out;
        for (auto& c : l.children) out.push_back(x ? c->anchoredPosition.x : c->anchoredPosition.y);
        return out;
    }
};

// Three children of 100 in 400 leave 100 for two gaps, so the centres lie 100 + 50 apart: 50, 200,
// 350. With no room left the gap is 5 and the step 105. At half scale the step is 50 + 200 = 250.
// Centring moves the three back by 210, half of 400 and 10 more, and a lone child by 60.
TEST_F(SharedWidgetsTest, ARowSpreadsItsChildrenAndCentresThem) {
    struct Case {
        const char* what;
        int n;
        float childWidth, boxWidth, childScale;
        bool recenter;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"three in 400", 3, 100, 400, 1, false, {50, 200, 350}},
        {"three in 400, centred", 3, 100, 400, 1, true, {-160, -10, 140}},
        {"no room left: spacing only", 3, 100, 200, 1, false, {50, 155, 260}},
        {"half-scale children", 2, 100, 300, 0.5f, false, {50, 300}},
        {"one child, no gaps to share", 1, 100, 400, 1, false, {50}},
        {"one child, centred", 1, 100, 400, 1, true, {-10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TourLevelsLayout* l = Layout(c.n, {c.childWidth, 40}, {c.boxWidth, 100}, {c.boxWidth, 100});
        l->recenter = c.recenter;
        for (auto& child : l->children)
            child->gameObject()->transform()->SetLocalScale({c.childScale, c.childScale, 1});
        // Sizes come before positions, because the positions are worked out from the children's
        // sizes.
        l->RefreshLayout_Size();
        l->RefreshLayout_Position();
        const std::vector<float> got = Along(*l, true);
        // Stops here if the counts differ, since the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << i;
        // The other axis has no fixed expected value but must be a real number. A lone child has
        // no gaps, the case where sharing space between gaps could divide by zero.
        for (auto& child : l->children) EXPECT_TRUE(std::isfinite(child->anchoredPosition.y));
    }
}

TEST_F(SharedWidgetsTest, AColumnSharesTheContainersHeightAndRunsDownwards) {
    TourLevelsLayout* l = Layout(4, {80, 30}, {200, 400}, {200, 400});
    l->horizontal = false;
    l->expandSizeX = true;
    l->expandSizeY = true;
    l->recenter = false;
    l->RefreshLayout_Size();
    for (auto& child : l->children) {
        // Three gaps of 5 take 15 of the container's 400, and the remaining 385 shared by four
        // children gives 96.25.
        EXPECT_FLOAT_EQ(child->size().y, 96.25f);
        EXPECT_FLOAT_EQ(child->size().x, 200);
    }
    l->RefreshLayout_Position();
    // 96.25 each, 5 apart, no room left: the first centre half a row down, then a row and a gap each.
    const std::vector<float> expected = {-48.125f, -149.375f, -250.625f, -351.875f};
    const std::vector<float> got = Along(*l, false);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-3f) << i;

    // A row sizes only the children's height, and only when asked to.
    TourLevelsLayout* row = Layout(2, {80, 30}, {300, 60}, {300, 60});
    row->RefreshLayout_Size();
    EXPECT_FLOAT_EQ(row->children[0]->size().y, 30);
    row->expandSizeY = true;
    row->expandSizeX = true;
    row->RefreshLayout_Size();
    EXPECT_FLOAT_EQ(row->children[0]->size().y, 60);
    // The width stays 80 although expandSizeX is set: along a row the children keep their own
    // size. In the column above, the same switch widened them to 200.
    EXPECT_FLOAT_EQ(row->children[0]->size().x, 80);
}

TEST_F(SharedWidgetsTest, CanvasGroupsShowOnlyWhenFullyOpaque) {
    auto* go = engine::GameObject::Create("Panel");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    ExtensionMethods::SetActive(*group, false);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
    EXPECT_FALSE(ExtensionMethods::activeSelf(*group));
    ExtensionMethods::SetActive(*group, true);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    EXPECT_TRUE(ExtensionMethods::activeSelf(*group));
    // Changes the alpha directly and leaves both input switches on, which shows that activeSelf
    // goes by the alpha: 0.99 already counts as inactive.
    group->alpha = 0.99f;
    EXPECT_FALSE(ExtensionMethods::activeSelf(*group));

    // The empty handle in the middle must be skipped without ending the loop, so the third object
    // is checked as well as the first.
    std::vector<engine::Handle<RectTransform>> others = {Rect("Track 1", {1, 1}), nullptr,
                                                         Rect("Track 2", {1, 1})};
    ExtensionMethods::DeactivateAllGameObjects(others);
    EXPECT_FALSE(others[0]->gameObject()->activeSelf());
    EXPECT_FALSE(others[2]->gameObject()->activeSelf());
}

TEST_F(SharedWidgetsTest, APageRaisesItsEventsAndFindsItsRaycaster) {
    auto* go = engine::GameObject::Create("Page");
    auto* page = go->AddComponent<Menu_Page>();
    // Without a raycaster on the object the page answers null. It must not hold on to that answer,
    // because the component added further down has to be found.
    EXPECT_EQ(page->GraphicRaycaster(), nullptr);
    page->OpenPage();  // nobody listens: nothing happens
    auto* raycaster = go->AddComponent<engine::ui::GraphicRaycaster>();
    EXPECT_EQ(page->GraphicRaycaster(), raycaster);
    std::vector<std::string> told;
    page->onOpenPage.Add([&] { told.push_back("open"); });
    page->onClosePage.Add([&] { told.push_back("close"); });
    page->OpenPage();
    page->ClosePage();
    // Compares the whole list, so each event must have been raised exactly once and in this order.
    EXPECT_EQ(told, (std::vector<std::string>{"open", "close"}));
    EXPECT_TRUE(page->blockCamera);
}

TEST_F(SharedWidgetsTest, SpritesAreFoundByNameWhateverTheCase) {
    Sprites_Config config;
    engine::Sprite flag("Flag_ES", nullptr), star("star", nullptr);
    // The empty entry sits before the star, so the search has to step over it to find the second
    // name.
    config.sprites = {&flag, nullptr, &star};
    struct Case {
        const char* name;
        engine::Sprite* expected;
    };
    // The names differ from the stored ones in case alone. A name that is not in the list gives
    // null.
    for (const Case c : {Case{"flag_es", &flag}, Case{"STAR", &star}, Case{"moon", nullptr}})
        EXPECT_EQ(config.Return_Sprite(c.name), c.expected) << c.name;
}

}  // namespace
