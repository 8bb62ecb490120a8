// The client's version is the build's own (the project version the build writes into the engine), and the
// start-up's version check compares the server's record against it when no other version is given.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "meta/access/ServerAccess.h"
#include "meta/data/ServerData.h"

namespace {

struct BuildCase {
    const char* force;
    const char* recommended;
    bool forced, recommendedUpdate;
};

class BuildVersion : public testing::TestWithParam<BuildCase> {};

TEST(BuildVersionOfTheClient, IsTheProjectVersion) {
    EXPECT_EQ(engine::Application::version(), GAME_PROJECT_VERSION);
    EXPECT_EQ(engine::Application::version(), "1.4.0");
    EXPECT_EQ(engine::Application::identifier(), GAME_APP_IDENTIFIER);
}

TEST_P(BuildVersion, TheCheckComparesTheRecordWithTheBuildsVersion) {
    const BuildCase& c = GetParam();
    ServerData record;
    record.minForceVersion = c.force;
    record.recommendedVersion = c.recommended;
    const ServerAccess::Updates updates = ServerAccess::HasNewVersion(record);
    EXPECT_EQ(updates.forced, c.forced) << c.force;
    EXPECT_EQ(updates.recommended, c.recommendedUpdate) << c.recommended;
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildVersion,
                         testing::Values(BuildCase{"1.4", "1.4.0", false, false},  // the same version
                                         BuildCase{"1.3.9", "1.4.1", false, true},
                                         BuildCase{"1.4.0.1", "1.10", true, true},
                                         BuildCase{"1.3", "1.3.10", false, false},
                                         BuildCase{"2", "1.9", true, true}),
                         [](const testing::TestParamInfo<BuildCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
