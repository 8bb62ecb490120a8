// The popup: a message's texts in the current language, its buttons and actions, the video badge, and a
// second message replacing the first.

#include <gtest/gtest.h>

#include "meta/menus/PopupData.h"
#include "tests/meta/menus/MenusFixture.h"
#include "toolkit/language/Language_System.h"

namespace {

// Sends messages through the static Popup::ShowModalInfo to the popup made in SetUp, then calls
// its OK and Cancel handlers directly in place of taps. Message actions append a label to a shared
// list, so a test can check which ran, how often and in what order. Texts, Cancel button and badge
// are read from the popup's own objects, and the open state from its canvas.
class PopupTest : public menus_testing::MenusTest {
protected:
    // The scene must exist before the popup is added, and the language table before a test makes a
    // PopupData, because the texts are looked up at that moment.
    void SetUp() override {
        MenusTest::SetUp();
        Language_System::Set_Language("English", std::map<std::string, std::string>{
                                                     {"genericInfo_title", "Information"},
                                                     {"updateAvailable_Body", "A new version is out"},
                                                     {"ok", "OK"}});
        AddPopup();
    }
    void TearDown() override {
        Language_System::Reset();
        MenusTest::TearDown();
    }
    std::vector<std::string> ran;
    // The label is copied into the action, which runs after this call has returned; the captured
    // fixture lives until the test ends.
    std::function<void()> Run(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(PopupTest, MessageTextsAreLookedUpWhenItIsMade) {
    PopupData data("genericInfo_title", "updateAvailable_Body", "ok");
    // This table has only ok, so a lookup at show time would turn the OK button's text into Vale
    // and lose the English title and body.
    Language_System::Set_Language("Spanish", std::map<std::string, std::string>{{"ok", "Vale"}});
    Popup::ShowModalInfo(std::move(data));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->titleText->text(), "Information");
    EXPECT_EQ(popup->bodyText->text(), "A new version is out");
    EXPECT_EQ(popup->okButtonText->text(), "OK");
    Popup::ShowModalInfo(PopupData("genericInfo_title", "ok", "noSuchCode"));
    EXPECT_EQ(popup->bodyText->text(), "Vale");
    EXPECT_EQ(popup->okButtonText->text(), "noSuchCode") << "a missing code shows as the code";
}

struct ButtonCase {
    const char* what;
    bool withCancel, video;
    std::vector<std::string> taps;  // "ok" or "cancel"
    std::vector<std::string> ran;
    // The first two are compared before the taps, open after them.
    bool cancelShown, videoShown, open;
};

class PopupButtons : public PopupTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(PopupButtons, RunTheirActionOnceAndClose) {
    const ButtonCase& c = GetParam();
    Popup::ShowModalInfo(PopupData("genericInfo_title", "updateAvailable_Body", "ok", Run("store"),
                                   c.withCancel ? Run("continue") : std::function<void()>{}, c.video));
    EXPECT_EQ(popup->cancelButton->activeSelf(), c.cancelShown);
    EXPECT_EQ(popup->adImage->activeSelf(), c.videoShown);
    // Calling the handlers directly also allows a cancel on a message whose Cancel button is
    // hidden.
    for (const std::string& tap : c.taps) tap == "ok" ? popup->Call_OnOk() : popup->Call_OnCancel();
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(PopupShown(), c.open);
    EXPECT_EQ(popup->isOpen(), c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupButtons,
    testing::Values(ButtonCase{"no answer yet", true, false, {}, {}, true, false, true},
                    ButtonCase{"ok", true, false, {"ok"}, {"store"}, true, false, false},
                    ButtonCase{"cancel", true, false, {"cancel"}, {"continue"}, true, false, false},
                    ButtonCase{"double tap on ok runs it once", false, false, {"ok", "ok"}, {"store"}, false,
                               false, false},
                    ButtonCase{"ok without a cancel action", false, true, {"ok"}, {"store"}, false, true, false},
                    ButtonCase{"cancel without a cancel action only closes", false, false, {"cancel"}, {}, false,
                               false, false}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(PopupTest, SecondMessageReplacesTheFirstWithItsTextsAndActions) {
    Popup::ShowModalInfo(PopupData("genericInfo_title", "updateAvailable_Body", "ok", Run("first ok"),
                                   Run("first cancel"), true));
    ASSERT_TRUE(popup->cancelButton->activeSelf());
    testing_support::LogCapture log;
    Popup::ShowModalInfo(PopupData("ok", "genericInfo_title", "ok", Run("second ok")));
    EXPECT_EQ(popup->titleText->text(), "OK");
    EXPECT_EQ(popup->bodyText->text(), "Information");
    EXPECT_FALSE(popup->cancelButton->activeSelf()) << "the second message has no cancel action";
    EXPECT_FALSE(popup->adImage->activeSelf());
    EXPECT_EQ(log.lines().size(), 1u) << "the dropped actions are logged";
    // The first message's cancel action is gone, so this runs nothing. It also leaves the second
    // message's OK action in place, which the next call runs.
    popup->Call_OnCancel();
    popup->Call_OnOk();
    EXPECT_EQ(ran, std::vector<std::string>{"second ok"});
}

TEST_F(PopupTest, OkActionThatShowsAnotherMessageLeavesItOpen) {
    // The action shows a new message from inside the OK handler. Closing the popup or clearing its
    // actions after running the action would wipe out that new message, so both have to come
    // first.
    Popup::ShowModalInfo(PopupData("genericInfo_title", "updateAvailable_Body", "ok", [this] {
        Popup::ShowModalInfo(PopupData("ok", "ok", "ok", Run("next ok"), Run("next cancel")));
    }));
    popup->Call_OnOk();
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(popup->cancelButton->activeSelf());
    popup->Call_OnOk();
    EXPECT_EQ(ran, std::vector<std::string>{"next ok"}) << "the next message kept its OK action";
    EXPECT_FALSE(PopupShown());
}

TEST_F(PopupTest, MessageWithoutAPopupIsLoggedAndDropped) {
    // From here the fixture's popup pointer dangles, so the test must not use it or PopupShown().
    engine::DestroyImmediate(popup->gameObject());
    testing_support::LogCapture log;
    Popup::ShowModalInfo(PopupData("genericInfo_title", "updateAvailable_Body", "ok", Run("lost")));
    EXPECT_EQ(Popup::instance.get(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("A new version is out"), std::string::npos);
}

TEST_F(PopupTest, PopupAnswersFromTheFrameItIsCreated) {
    // No frame has run since SetUp added the popup, so the instance cannot depend on a first-frame
    // step.
    EXPECT_EQ(Popup::instance.get(), popup) << "before its first frame";
}

}  // namespace
