/*
 * Checks which messages the debug log lets through and how they arrive in the engine log. The
 * decision depends on two pieces of global state, the published configuration and the switch
 * between editor and build rules. A table of cases drives the filter alone, and the other tests
 * send messages through the whole path and read the captured lines. Both globals are put back
 * after each test, since the next one relies on starting unpublished and under build rules.
 */
#include "toolkit/debuglog/DebugLog_System.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {
using Type = DebugLog_System::DebugLogType;

class DebugLogTest : public ::testing::Test {
protected:
    void TearDown() override {
        DebugLog_Config::instance = nullptr;
        DebugLog_System::Set_EditorRules(false);
    }
    // The global pointer refers to the fixture's own copy, which therefore has to stay alive while
    // published. Passing nullopt withdraws the configuration.
    void Publish(std::optional<DebugLog_Config> c) {
        config_ = std::move(c);
        DebugLog_Config::instance = config_ ? &*config_ : nullptr;
    }
    std::optional<DebugLog_Config> config_;
};

DebugLog_Config Config(bool logInBuilds, std::vector<std::string> systems = {}) {
    DebugLog_Config c;
    c.logInBuilds = logInBuilds;
    c.systems = std::move(systems);
    return c;
}

TEST_F(DebugLogTest, FilterRules) {
    struct Case {
        const char* name;
        bool editor;
        std::optional<DebugLog_Config> config;
        const char* system;
        Type type;
        bool allowed;
    };
    // Under build rules logInBuilds alone decides, for every type and whatever the list says.
    // Under editor rules warnings and errors pass, and a Normal message needs its system listed
    // with exact case: "audio" does not admit "Audio".
    const Case cases[] = {
        {"build, nothing published", false, std::nullopt, "Audio", Type::Error, false},
        {"build, logInBuilds off: not even errors", false, Config(false, {"Audio"}), "Audio", Type::Error,
         false},
        {"build, logInBuilds on: unlisted Normal", false, Config(true), "Unlisted", Type::Normal, true},
        {"build, logInBuilds on: warning", false, Config(true, {"Audio"}), "Other", Type::Warning, true},
        {"editor, nothing published: warning", true, std::nullopt, "Audio", Type::Warning, true},
        {"editor, nothing published: error", true, std::nullopt, "Audio", Type::Error, true},
        {"editor, nothing published: normal", true, std::nullopt, "Audio", Type::Normal, false},
        {"editor, empty list: normal", true, Config(false), "Audio", Type::Normal, false},
        {"editor, listed exactly", true, Config(false, {"Race", "Audio"}), "Audio", Type::Normal, true},
        {"editor, listed in lower case", true, Config(false, {"audio"}), "Audio", Type::Normal, false},
        {"editor, lower-case entry, warning", true, Config(false, {"audio"}), "Audio", Type::Warning, true},
        {"editor, logInBuilds plays no part", true, Config(true), "Audio", Type::Normal, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DebugLog_System::Set_EditorRules(c.editor);
        Publish(c.config);
        EXPECT_EQ(DebugLog_System::Return_Filter(c.system, c.type), c.allowed);
    }
}

TEST_F(DebugLogTest, WritesTheTextAtItsLevelWithoutTheTag) {
    Publish(Config(true));
    testing_support::LogCapture log;
    DebugLog_System::DebugLog("Audio", "piece missing", Type::Warning);
    DebugLog_System::DebugLog("Race", "loaded", Type::Normal);
    DebugLog_System::DebugLog("Net", "refused", Type::Error);
    // Under build rules with logging on, all three pass though no system is listed. The system
    // name decides the filtering and is not written into the text.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "piece missing");
    EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[1].text, "loaded");
    EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[2].text, "refused");
}

TEST_F(DebugLogTest, BuiltGameWithoutLogInBuildsWritesNothing) {
    testing_support::LogCapture log;
    // Nothing is published yet, which must silence even an error just as logInBuilds being off
    // does.
    DebugLog_System::DebugLog("Audio", "before publishing", Type::Error);
    Publish(Config(false, {"Audio"}));
    DebugLog_System::DebugLog("Audio", "switched off", Type::Error);
    DebugLog_System::DebugLog("Audio", "switched off", Type::Normal);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
