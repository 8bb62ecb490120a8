// The lock and update rules at the end of the meta load: which popup shows, with which buttons, what its
// buttons do, and when access is granted.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "meta/access/ServerAccess.h"
#include "meta/data/ServerData.h"
#include "tests/meta/menus/MenusFixture.h"
#include "toolkit/language/Language_System.h"

namespace {

using Outcome = ServerAccess::Outcome;

// One call of the access check and what must follow from it. Without a record the check receives a
// null pointer; cancel is compared only when a popup is expected.
struct AccessCase {
    const char* what;
    const char* client;
    std::optional<ServerData> record;
    Outcome outcome;
    const char* body;  // the popup's body, none when no popup shows
    bool cancel;
    bool granted;
};

// Builds the server's side of a case. The defaults leave the lock off and its mode empty, so a
// case that gives two versions tests the update rules alone.
ServerData Record(const char* force, const char* recommended, bool lock = false, const char* mode = "") {
    ServerData d;
    d.minForceVersion = force;
    d.recommendedVersion = recommended;
    d.serverLock = lock;
    d.serverLockMode = mode;
    return d;
}

// Adds to the menus fixture a popup, the texts it shows and a cleared quit request. The quit
// request and the language belong to the whole process, so TearDown clears both before the base
// class takes the menus down.
class AccessTest : public menus_testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Each body text is different, so comparing the body tells which of the three popups was
        // shown.
        Language_System::Set_Language("English", std::map<std::string, std::string>{
                                                     {"genericInfo_title", "Info"},
                                                     {"maintenance_Body", "Maintenance"},
                                                     {"forcedUpdateAvailable_Body", "Update now"},
                                                     {"updateAvailable_Body", "Update?"},
                                                     {"ok", "OK"}});
        AddPopup();
        engine::Application::ClearQuit();
    }
    void TearDown() override {
        engine::Application::ClearQuit();
        Language_System::Reset();
        MenusTest::TearDown();
    }
    // Counts the calls of the granted callback, so a second grant is noticed where a flag would
    // hide it.
    int granted = 0;
};

class Access : public AccessTest, public testing::WithParamInterface<AccessCase> {};

// The popup and the grant are looked at right after Check returns, with no frame run between, so
// both have to happen within the call.
TEST_P(Access, LockAndUpdateRules) {
    const AccessCase& c = GetParam();
    const Outcome outcome =
        ServerAccess::Check(c.record ? &*c.record : nullptr, [this] { ++granted; }, c.client);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(granted, c.granted ? 1 : 0);
    EXPECT_EQ(PopupShown(), c.body != nullptr);
    if (c.body) {
        EXPECT_EQ(popup->titleText->text(), "Info");
        EXPECT_EQ(popup->bodyText->text(), c.body);
        EXPECT_EQ(popup->okButtonText->text(), "OK");
        EXPECT_EQ(popup->cancelButton->activeSelf(), c.cancel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Access,
    testing::Values(
        AccessCase{"no record", "1.3", std::nullopt, Outcome::Granted, nullptr, false, true},
        AccessCase{"forced beats recommended", "1.3", Record("1.4", "1.5"), Outcome::ForcedUpdate, "Update now",
                   false, false},
        AccessCase{"recommended only", "1.3", Record("1.0", "1.5"), Outcome::RecommendedUpdate, "Update?", true,
                   false},
        AccessCase{"up to date", "1.5", Record("1.5", "1.5"), Outcome::Granted, nullptr, false, true},
        AccessCase{"1.2 is 1.2.0", "1.2", Record("1.2.0", "1.2.0"), Outcome::Granted, nullptr, false, true},
        AccessCase{"hard lock, newest client", "1.5", Record("1.0", "1.5", true, "hard"), Outcome::Locked,
                   "Maintenance", false, false},
        AccessCase{"soft lock, newest client", "1.5", Record("1.0", "1.5", true, "soft"), Outcome::Granted, nullptr,
                   false, true},
        AccessCase{"Hard is not hard", "1.5", Record("1.0", "1.5", true, "Hard"), Outcome::Granted, nullptr, false,
                   true},
        AccessCase{"soft lock, outdated client: maintenance, not update", "1.3", Record("1.0", "1.5", true, "soft"),
                   Outcome::Locked, "Maintenance", false, false},
        AccessCase{"lock mode missing, outdated client", "1.3", Record("1.4", "1.5", true), Outcome::Locked,
                   "Maintenance", false, false},
        AccessCase{"lock switched off", "1.3", Record("1.0", "1.3", false, "hard"), Outcome::Granted, nullptr,
                   false, true},
        AccessCase{"unreadable versions count as no update", "1.3", Record("1.4b", "1..2"), Outcome::Granted,
                   nullptr, false, true},
        AccessCase{"missing versions count as no update", "1.3", Record("", ""), Outcome::Granted, nullptr, false,
                   true},
        AccessCase{"one readable version still counts", "1.3", Record("x", "1.5"), Outcome::RecommendedUpdate,
                   "Update?", true, false}),
    [](const testing::TestParamInfo<AccessCase>& info) { return "case" + std::to_string(info.index); });

// One popup and one answer to it; the three flags at the end say what that answer must bring
// about.
struct AnswerCase {
    const char* what;
    ServerData record;
    bool cancel;  // the answer: Cancel, else OK
    bool granted, quit, store;
};

class AccessAnswers : public AccessTest {};

// The client is 1.3 throughout, so a forced or recommended version of 9 is newer and 1.0 is not.
// The cases share one popup, so each must leave it closed for the next.
TEST_F(AccessAnswers, EachPopupsButtons) {
    const AnswerCase cases[] = {
        {"maintenance OK quits", Record("1.0", "1.0", true, "hard"), false, false, true, false},
        {"forced OK: store, then quit", Record("9", "9"), false, false, true, true},
        {"recommended OK: store, then quit", Record("1.0", "9"), false, false, true, true},
        {"recommended Cancel continues the start-up", Record("1.0", "9"), true, true, false, false},
    };
    for (const AnswerCase& c : cases) {
        // The count and the quit request would otherwise carry over from the case before.
        granted = 0;
        engine::Application::ClearQuit();
        ServerAccess::Check(&c.record, [this] { ++granted; }, "1.3");
        // Capturing starts after Check, so the lines searched below come from the button alone.
        testing_support::LogCapture log;
        c.cancel ? popup->Call_OnCancel() : popup->Call_OnOk();
        EXPECT_EQ(granted, c.granted ? 1 : 0) << c.what;
        EXPECT_EQ(engine::Application::quitRequested(), c.quit) << c.what;
        // Opening the store is observed through the log line it writes, which must match in full,
        // the application's identifier included.
        const std::string store = "open URL: market://details?id=" + engine::Application::identifier();
        bool opened = false;
        for (auto& line : log.lines()) opened |= line.text == store;
        EXPECT_EQ(opened, c.store) << c.what;
        EXPECT_FALSE(PopupShown()) << c.what;
        // The popup is already closed here. The repeated tap must not call the granted callback
        // again, which for the Cancel case would continue the start-up twice.
        c.cancel ? popup->Call_OnCancel() : popup->Call_OnOk();  // a second tap does nothing more
        EXPECT_EQ(granted, c.granted ? 1 : 0) << c.what;
    }
}

// A soft lock lets client 1.5 in when 1.5 is recommended, but leaves a trace in the log. The line
// is compared word for word in Spanish, and it must be the only one captured.
TEST_F(AccessAnswers, SoftLockLetsTheNewestClientInWithTheMaintenanceLine) {
    logConfig.systems = {"Meta"};
    const ServerData record = Record("1.0", "1.5", true, "soft");
    testing_support::LogCapture log;
    EXPECT_EQ(ServerAccess::Check(&record, [this] { ++granted; }, "1.5"), Outcome::Granted);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Juego en mantenimiento, solo accesible con la ultima version");
}

}  // namespace
