// The menu stack: screens shown by name and pushed, the back action hiding and popping the top one, and a
// screen's per-frame step running only while it is shown.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/meta/menus/MenusFixture.h"

using menus_testing::CountingMenu;

namespace {

// Drives the menu manager by menu name and by back steps, then reads two results separately: the
// names on its stack and the menus that are really visible. The two can differ, because a menu
// shown twice holds two entries but is hidden by a single back. The table cases run through one
// parameterised test; the single tests after them cover logging, lookup order, destroyed menus,
// the per-frame step and a menu's own back button.
struct StackCase {
    const char* what;
    std::vector<std::string> steps;  // a menu name to show, or "<back>"
    std::vector<std::string> stack;
    // Listed in alphabetical order, as the test collects it from a std::map, and with each menu at
    // most once however many stack entries it has.
    std::vector<std::string> shown;
};

class Menus : public menus_testing::MenusTest {};

class MenuStack : public menus_testing::MenusTest, public testing::WithParamInterface<StackCase> {};

TEST_P(MenuStack, ShowsPushesAndGoesBack) {
    const StackCase& c = GetParam();
    std::map<std::string, CountingMenu*> menus;
    for (const char* name : {"Splash", "MainMenu", "Options"}) menus[name] = AddMenu(name);
    for (const std::string& step : c.steps) {
        if (step == "<back>")
            manager->GoBack();
        else
            manager->ShowMenu(step);
    }
    EXPECT_EQ(Stack(), c.stack);
    std::vector<std::string> shown;
    for (auto& [name, menu] : menus)
        if (Shown(menu)) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
}

// The last case runs Options, MainMenu, Options, back: the top entry is Options, so Options is
// hidden, but the entry removed is its first one, which leaves MainMenu, Options. Test names use
// the index because gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuStack,
    testing::Values(
        StackCase{"splash first", {"Splash"}, {"Splash"}, {"Splash"}},
        StackCase{"tap to start", {"Splash", "<back>", "MainMenu"}, {"MainMenu"}, {"MainMenu"}},
        StackCase{"options over the main menu", {"MainMenu", "Options"}, {"MainMenu", "Options"},
                  {"MainMenu", "Options"}},
        StackCase{"options' back button", {"MainMenu", "Options", "<back>"}, {"MainMenu"}, {"MainMenu"}},
        StackCase{"a double show pushes twice; one back hides it and pops one entry",
                  {"Options", "Options", "<back>"}, {"Options"}, {}},
        StackCase{"three backs on two menus: both hidden, the third does nothing",
                  {"MainMenu", "Options", "<back>", "<back>", "<back>"}, {}, {}},
        StackCase{"back on an empty stack", {"<back>"}, {}, {}},
        StackCase{"an unknown name pushes nothing", {"MainMenu", "Shop"}, {"MainMenu"}, {"MainMenu"}},
        StackCase{"names are case-sensitive", {"mainmenu"}, {}, {}},
        StackCase{"the same menu twice under another: back pops its first entry",
                  {"Options", "MainMenu", "Options", "<back>"}, {"MainMenu", "Options"}, {"MainMenu"}}),
    [](const testing::TestParamInfo<StackCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(Menus, UnknownMenuNameIsLogged) {
    AddMenu("MainMenu");
    testing_support::LogCapture log;
    manager->ShowMenu("RaceResults");
    EXPECT_TRUE(Stack().empty());
    // A fatal check, since reading lines()[0] below needs at least one line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("RaceResults"), std::string::npos);
}

TEST_F(Menus, LookupTakesTheFirstMenuOfThatNameInSceneOrder) {
    CountingMenu* first = AddMenu("TierUp");
    AddMenu("TierUp");
    // Both menus carry the same name, so only the pointer tells which one was found.
    EXPECT_EQ(manager->Return_MenuByName("TierUp"), first);
    EXPECT_EQ(manager->Return_MenuByName("CarUnlock"), nullptr);
}

TEST_F(Menus, DestroyedMenuOnTheStackIsPoppedWithoutHiding) {
    AddMenu("MainMenu");
    CountingMenu* result = AddMenu("RaceResult");
    manager->ShowMenu("MainMenu");
    manager->ShowMenu("RaceResult");
    // The manager still holds an entry for the destroyed menu. The first back is spent on that
    // entry, so MainMenu stays until the second.
    engine::DestroyImmediate(result->gameObject());
    manager->GoBack();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    manager->GoBack();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(Menus, PerFrameStepRunsOnlyWhileShown) {
    CountingMenu* main = AddMenu("MainMenu");
    engine::Engine::RunFrame();
    EXPECT_EQ(main->frames, 0) << "hidden";
    manager->ShowMenu("MainMenu");
    engine::Engine::RunFrame();
    engine::Engine::RunFrame();
    EXPECT_EQ(main->frames, 2);
    manager->GoBack();
    engine::Engine::RunFrame();
    EXPECT_EQ(main->frames, 2) << "hidden again";
}

TEST_F(Menus, BackButtonGoesBackThroughTheManager) {
    AddMenu("MainMenu");
    CountingMenu* options = AddMenu("Options");
    manager->ShowMenu("MainMenu");
    manager->ShowMenu("Options");
    options->Call_Back();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(Shown(options));
}

}  // namespace
