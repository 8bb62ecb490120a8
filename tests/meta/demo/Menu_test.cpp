// The stand-alone menu: the car change over the catalogue (wrapping, a car missing from it, only the
// current car released, none released, debug mode), the page stack with its back button and main buttons,
// and the car-change buttons in "Multi" mode.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "meta/demo/ChangeCar_Controller.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "shell/general/DemoData.h"
#include "shell/general/SettingsData.h"
#include "tests/meta/demo/DemoFixture.h"

namespace {

// Drives a menu through its public calls and reads the outcome from DemoData, the static events
// and the visibility of canvases. CarChangeTest uses a bare Menu_Manager and lists each car sent
// through onChangeCarAction; PageStackTest uses a menu built with one stage and lists the flag
// pairs sent through returnButtonAction. Both recorders capture the fixture, so they may be called
// only while it lives. The events, DemoData::instance and SettingsData::instance are static, which
// is why a test changes them directly and the menu picks the change up.
class CarChangeTest : public demo_test::DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        menu = engine::GameObject::Create("Menu")->AddComponent<Menu_Manager>();
        Menu_Manager::onChangeCarAction.Add(engine::Delegate<void(const std::string&)>(
            [this](const std::string& car) { announced.push_back(car); }));
    }
    // Drops the in-memory record before loading, so the result comes from what was saved and not
    // from the value ChangeCar has just set. It replaces DemoData::instance, so a reference into
    // the earlier record must not be used afterwards.
    std::string Saved() {
        DemoData::instance.reset();
        DemoData::Load();
        return DemoData::instance->playerCar;
    }
    Menu_Manager* menu = nullptr;
    std::vector<std::string> announced;
};

// The two "missing" rows show the arithmetic. To the right, 0 + 1 = 1 is c1, which is unreleased,
// so the search goes on to c2; to the left, 0 - 1 = -1 wraps to the last car, c4.
TEST_F(CarChangeTest, TheNextReleasedCarInEitherDirectionWrappingRound) {
    struct Case {
        const char* from;
        bool right;
        const char* to;
    } cases[] = {
        {"c4", true, "c0"},       // past the end: index 0 first
        {"c0", false, "c4"},      // below 0: the last
        {"c0", true, "c2"},       // the unreleased c1 is passed over
        {"c2", false, "c0"},
        {"missing", true, "c2"},  // not in the catalogue: counted as 0, so index 1 is tried first
        {"missing", false, "c4"},
    };
    for (const Case& c : cases) {
        DemoData::instance->playerCar = c.from;
        // Cleared for each row, so that the one-element comparison below also proves a single
        // announcement, with none for a car that was passed over.
        announced.clear();
        menu->ChangeCar(c.right);
        EXPECT_EQ(DemoData::instance->playerCar, c.to) << c.from;
        EXPECT_EQ(announced, std::vector<std::string>{c.to}) << c.from;
        // Checked last, because Saved swaps the live record for the reloaded one and would hide a
        // change that was saved but not made in memory.
        EXPECT_EQ(Saved(), c.to) << "saved in demo.dat";
    }
}

// From b at index 1 the search to the right tries c at 2, wraps to a at 0 and comes back to b, so
// the starting car itself has to be among the candidates. An entry without a "released" key counts
// as released.
TEST_F(CarChangeTest, OnlyTheCurrentCarReleasedEndsOnItAfterOneRound) {
    SetCatalogue(R"([{"name": "a", "released": false}, {"name": "b"}, {"name": "c", "released": false}])");
    DemoData::instance->playerCar = "b";
    menu->ChangeCar(true);
    EXPECT_EQ(DemoData::instance->playerCar, "b");
    EXPECT_EQ(announced, std::vector<std::string>{"b"}) << "announced again";
}

// With no car to accept, the search has to stop by itself; one that only waits for a released car
// would never return here.
TEST_F(CarChangeTest, NoReleasedCarEndsTheSearchAndKeepsTheCar) {
    SetCatalogue(R"([{"name": "a", "released": false}, {"name": "b", "released": false}])");
    DemoData::instance->playerCar = "b";
    DemoData::Save();
    testing_support::LogCapture log;
    menu->ChangeCar(true);
    EXPECT_EQ(DemoData::instance->playerCar, "b");
    // Unlike the round that ends on the current car, a search without a result sends no event.
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(log.Contains("No released car to change to"));
    // In debug mode every car may be chosen.
    SettingsData::instance->debugMode = true;
    // From b at index 1 of 2 the step to the right wraps to index 0, and a is taken although its
    // released flag is still false.
    menu->ChangeCar(true);
    EXPECT_EQ(DemoData::instance->playerCar, "a");
}

TEST_F(CarChangeTest, TheCarButtonsReachTheMenuThroughTheirEvent) {
    auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ChangeCar_Controller>();
    // The handler is added without an object, so it has to find the live menu itself; the test
    // never passes it the one made in SetUp.
    ChangeCar_Controller::onCarChangeButtonPressAction.Add(&Menu_Manager::ShowCar_ChangeCar);
    DemoData::instance->playerCar = "c0";
    buttons->Call_ChangeCar(true);
    EXPECT_EQ(DemoData::instance->playerCar, "c2");
}

TEST_F(CarChangeTest, InMultiModeTheEndCarsHideTheButtonOffTheirEnd) {
    auto* change = engine::GameObject::Create("Buttons")->AddComponent<ChangeCar_Controller>();
    change->changeCarLeftButton = engine::GameObject::Create("Left")->AddComponent<CustomButton_Controller>();
    change->changeCarRightButton = engine::GameObject::Create("Right")->AddComponent<CustomButton_Controller>();
    // The pair is (left, right), the same order as in the table below.
    auto shown = [&] {
        return std::make_pair(change->changeCarLeftButton->gameObject()->activeSelf(),
                              change->changeCarRightButton->gameObject()->activeSelf());
    };
    // The rows share one controller and depend on their order: the c0 row leaves
    // wasExtremeWaypoint true and the right button hidden, and the c2 row then checks that both
    // are undone. In "Multi" the first car loses the right button and the last car the left one.
    struct Case {
        const char* mode;
        const char* car;
        std::pair<bool, bool> buttons;
        bool extreme;
    } cases[] = {
        {"", "c0", {true, true}, false},
        {"Multi", "c0", {true, false}, true},
        {"Multi", "c2", {true, true}, false},  // leaving an end shows both again
        {"Multi", "c4", {false, true}, true},
    };
    for (const Case& c : cases) {
        change->garageCarDisplayMode = c.mode;
        DemoData::instance->playerCar = c.car;
        change->CarChangeButtons_UpdateUI();
        EXPECT_EQ(shown(), c.buttons) << c.mode << " " << c.car;
        EXPECT_EQ(change->wasExtremeWaypoint, c.extreme) << c.car;
    }
    // The mode is still "Multi" and the player's car still c4, which this catalogue does not hold;
    // a catalogue of one entry is enough to hide both buttons.
    SetCatalogue(R"([{"name": "only"}])");
    change->CarChangeButtons_UpdateUI();
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "one car: no buttons";
}

class PageStackTest : public demo_test::DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        built = Build({Stage("coast", 0, {"Race"})});
        menu = built.menu;
        Menu_Manager::returnButtonAction.Add(engine::Delegate<void(bool, bool)>(
            [this](bool open, bool block) { calls.emplace_back(open, block); }));
        // The stack tests close pages until nothing is open and expect a null current page, so
        // they start without a default page. The test that needs one sets it itself.
        menu->defaultPage.reset();
    }
    // A canvas decides alone when there is one; otherwise a group counts as shown at any alpha
    // above 0. The controller must have one of the two, because canvasGroup is read without a
    // check.
    static bool Shown(CanvasController* c) { return c->canvas ? c->canvas->enabled() : c->canvasGroup->alpha > 0; }
    DemoMenuLayout::Built built;
    Menu_Manager* menu = nullptr;
    std::vector<std::pair<bool, bool>> calls;
};

TEST_F(PageStackTest, PagesStackAndBackReopensThePageBelow) {
    TrackSelect_Manager_Demo* select = built.trackSelect;
    Menu_Page* a = select->stageSelect.get();
    Menu_Page* b = select->carSelect.get();
    // The counters tell a page that is merely covered from one that is closed: both end up hidden,
    // but only closing raises onClosePage.
    int closedA = 0, closedB = 0;
    a->onClosePage.Add(engine::Delegate<void()>([&] { ++closedA; }));
    b->onClosePage.Add(engine::Delegate<void()>([&] { ++closedB; }));

    menu->Call_EnableCanvas(a);
    EXPECT_TRUE(Shown(a->canvasController.get()));
    EXPECT_FALSE(Shown(menu->buttonsContainer.get())) << "the main buttons give way";
    EXPECT_TRUE(menu->garageMenuGraphicRaycaster->enabled());
    menu->Call_EnableCanvas(b);
    EXPECT_FALSE(Shown(a->canvasController.get())) << "A is hidden";
    EXPECT_EQ(closedA, 0) << "but not closed";
    // The covered page must stop taking touches as well as being hidden, and it gets its raycaster
    // back when it is uncovered.
    EXPECT_FALSE(a->GraphicRaycaster()->enabled());
    EXPECT_TRUE(Shown(b->canvasController.get()));
    EXPECT_EQ(menu->currentCanvasOpened.get(), b);
    EXPECT_TRUE(Shown(menu->returnButton.get())) << "the back button shows";

    // Closes the top page only: b is closed, a becomes current again and its close counter stays
    // at 0 until the next call.
    menu->Call_DisableOpenedCanvas();
    EXPECT_EQ(closedB, 1);
    EXPECT_TRUE(Shown(a->canvasController.get()));
    EXPECT_TRUE(a->GraphicRaycaster()->enabled());
    EXPECT_EQ(menu->currentCanvasOpened.get(), a);

    menu->Call_DisableOpenedCanvas();
    EXPECT_EQ(closedA, 1);
    EXPECT_EQ(menu->currentCanvasOpened.get(), nullptr);
    EXPECT_TRUE(Shown(menu->buttonsContainer.get())) << "the main buttons are back";
    EXPECT_FALSE(Shown(menu->returnButton.get()));
    EXPECT_FALSE(menu->garageMenuGraphicRaycaster->enabled());
    // The garage heard: A (blocks the camera), B (does not), A again, then nothing open.
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {true, true}, {false, false}}));

    menu->Call_DisableOpenedCanvas();
    EXPECT_EQ(calls.back(), std::make_pair(false, false)) << "back with nothing open only tells the garage";
}

TEST_F(PageStackTest, EnablingTheMenuOpensTheDefaultPageWithoutABackButton) {
    menu->defaultPage = built.trackSelect->stageSelect;
    std::vector<bool> states;
    Menu_Manager::menuStateAction.Add(engine::Delegate<void(bool)>([&](bool on) { states.push_back(on); }));
    // Opened first so that EnableMenu meets a page that is not the default one. The default page
    // must replace it instead of being stacked on it, which is why no back button is expected.
    menu->Call_EnableCanvas(built.trackSelect->carSelect.get());
    menu->EnableMenu();
    EXPECT_EQ(menu->currentCanvasOpened.get(), built.trackSelect->stageSelect.get());
    EXPECT_FALSE(Shown(menu->returnButton.get()));
    EXPECT_TRUE(menu->garageMenuGraphicRaycaster->enabled()) << "a page is open: taps elsewhere stop";
    menu->DisableMenu();
    EXPECT_FALSE(Shown(menu->menuGroup.get()));
    EXPECT_FALSE(menu->garageMenuGraphicRaycaster->enabled()) << "the hidden menu takes no touches from the race";
    // Compared before the menu is enabled a second time, so the list holds one entry for each of
    // the two changes so far.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    menu->EnableMenu();
    EXPECT_TRUE(menu->garageMenuGraphicRaycaster->enabled()) << "the default page is open again";
}

}  // namespace
