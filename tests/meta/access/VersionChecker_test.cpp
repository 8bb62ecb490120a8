// Dotted version numbers: parsing, including the records that do not read, and comparison.

#include <gtest/gtest.h>

#include "meta/access/VersionChecker.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {

// A text and the parts it must give; nullopt stands for a text that is refused as a whole.
struct ParseCase {
    const char* text;
    std::optional<VersionChecker::Version> parts;
};

class ParseVersion : public testing::TestWithParam<ParseCase> {};

// Comparing the optionals checks both whether the text was read and what its parts are.
TEST_P(ParseVersion, ReadsEveryPartOrNone) { EXPECT_EQ(VersionChecker::ParseVersion(GetParam().text), GetParam().parts); }

// The refused texts cover a letter after a digit, an empty part at the start, middle or end, a
// leading blank, and a number too large for 32 bits. None of them may give the parts that could
// still be read: "1.4b" is not 1.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseVersion,
    testing::Values(ParseCase{"1.4.2", VersionChecker::Version{1, 4, 2}}, ParseCase{"2", VersionChecker::Version{2}},
                    ParseCase{"1.10", VersionChecker::Version{1, 10}},
                    ParseCase{"0.0.7", VersionChecker::Version{0, 0, 7}}, ParseCase{"1.4b", std::nullopt},
                    ParseCase{"1..2", std::nullopt}, ParseCase{"", std::nullopt}, ParseCase{"1.", std::nullopt},
                    ParseCase{".1", std::nullopt}, ParseCase{" 1.2", std::nullopt},
                    ParseCase{"1.99999999999", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return "case" + std::to_string(info.index); });

// The order is exactly -1, 0 or 1, as the results are compared for equality and not just by sign.
struct CompareCase {
    const char* a;
    const char* b;
    int order;  // of a against b
};

class CompareVersions : public testing::TestWithParam<CompareCase> {};

// Each pair is compared both ways round, so the reverse must give the negated order. Both texts
// have to parse, because the optionals are dereferenced unchecked.
TEST_P(CompareVersions, MissingPartsCountAsZero) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(VersionChecker::CompareVersions(*VersionChecker::ParseVersion(c.a), *VersionChecker::ParseVersion(c.b)),
              c.order);
    EXPECT_EQ(VersionChecker::CompareVersions(*VersionChecker::ParseVersion(c.b), *VersionChecker::ParseVersion(c.a)),
              -c.order);
    // The first argument is the version at hand and the second the candidate; equal versions don't
    // count as new.
    EXPECT_EQ(VersionChecker::HasNewVersion(c.a, c.b), c.order < 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareVersions,
                         testing::Values(CompareCase{"1.2", "1.2.0", 0}, CompareCase{"1.9", "1.10", -1},
                                         CompareCase{"2", "1.9.9", 1}, CompareCase{"1.2.1", "1.2", 1},
                                         CompareCase{"1.3", "1.4", -1}, CompareCase{"1.5", "1.5", 0},
                                         CompareCase{"1.0.0.0", "1", 0}),
                         [](const testing::TestParamInfo<CompareCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the dotted version.
                             return "case" + std::to_string(info.index);
                         });

TEST(VersionChecker, EmptyVersionsAreEqual) { EXPECT_EQ(VersionChecker::CompareVersions({}, {}), 0); }

// Either side may be the unreadable one, and each call logs one line that quotes the text at
// fault. Even 9 is not newer than a version that can't be read.
TEST(VersionChecker, UnreadableVersionIsLoggedAndNotNewer) {
    DebugLog_Config config;
    config.logInBuilds = true;
    DebugLog_Config::instance = &config;
    testing_support::LogCapture log;
    EXPECT_FALSE(VersionChecker::HasNewVersion("1.3", "1.4b"));
    EXPECT_FALSE(VersionChecker::HasNewVersion("1..3", "9"));
    // The pointer is cleared before the ASSERT below, which could leave the function early while
    // it still pointed at the local config.
    DebugLog_Config::instance = nullptr;
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("1.4b"), std::string::npos);
    EXPECT_NE(log.lines()[1].text.find("1..3"), std::string::npos);
}

TEST(VersionChecker, AnyNewerEntryOfASequence) {
    EXPECT_FALSE(VersionChecker::HasNewVersion("1.3", std::vector<std::string_view>{}));
    EXPECT_FALSE(VersionChecker::HasNewVersion("1.3", {"1.2", "1.3.0", "0.9"}));
    EXPECT_TRUE(VersionChecker::HasNewVersion("1.3", {"1.2", "1.3.1", "0.9"}));
}

}  // namespace
