/*
 * Runs the layer check twice over: on the real source tree, which must come out without
 * violations, and on small trees that each break one rule or none. CheckTree writes a case's files
 * together with a fixed base of one engine and one race module, then returns the report for that
 * folder. The base itself obeys the rules, so a violation found in a case stems from the files the
 * case adds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "tests/layers/LayerCheck.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& l : lines) all += l + "\n";
    return all;
}

// The counts come before the violations for a reason: a check that found no table or walked no
// folders would report no violations either. GAME_SOURCE_DIR has to name the root of the source
// tree.
TEST(Layers, EveryModuleOfTheGameKeepsToItsLayer) {
    const LayerCheckReport report = CheckLayers(std::getenv("GAME_SOURCE_DIR"));
    ASSERT_GE(report.layers.size(), 4u) << "the table in docs/layers.md was not read";
    EXPECT_EQ(report.layers.front(), "engine");
    EXPECT_GT(report.modules, 30);
    EXPECT_GT(report.includes, 500);
    EXPECT_TRUE(report.violations.empty()) << Joined(report.violations);
}

// A two-layer tree written from the case's files; the table is always the same.
LayerCheckReport CheckTree(const std::map<std::string, std::string>& files) {
    const fs::path root = testing_support::MakeScratchDir("layers");
    std::map<std::string, std::string> all = files;
    all["docs/layers.md"] =
        "| layer | may use | what |\n|---|---|---|\n"
        "| `engine` | itself | bottom |\n| `race` | engine | top |\n";
    // Appending keeps whatever a case already put in the same file, whereas the table above is
    // overwritten. The base text then follows the case's own.
    all["engine/core/CMakeLists.txt"] += "game_module(NAME engine_core)\n";
    all["engine/core/Core.h"] += "#pragma once\n";
    all["race/gameplay/CMakeLists.txt"] += "game_module(NAME race_gameplay DEPS engine_core)\n";
    all["race/gameplay/Car.h"] += "#pragma once\n#include \"engine/core/Core.h\"\n";
    for (auto& [path, text] : all) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so each file is complete on
        // disk before the check reads it.
        std::ofstream(root / path) << text;
    }
    return CheckLayers(root);
}

TEST(Layers, AnUpwardOrUnlinkedUseIsFound) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::string violation;  // empty: none
    };
    // Cases with a violation expect exactly one. The unlinked case stays inside the race layer,
    // which may use itself, so only the missing link can be reported. The engine_audio call is
    // split over two lines to show that arguments are read across a line break.
    const Case cases[] = {
        {"a clean tree", {}, ""},
        {"an engine header including a race one (header only, so it would build)",
         {{"engine/core/Bad.h", "#pragma once\n#include \"race/gameplay/Car.h\"\n"}},
         "engine/core/Bad.h: race/gameplay/Car.h reaches upward, from engine to race"},
        {"an upward include in a folder of the module without its own CMakeLists.txt",
         {{"engine/core/deep/Bad.cpp", "#include \"race/gameplay/Car.h\"\n"}},
         "engine/core/deep/Bad.cpp: race/gameplay/Car.h reaches upward"},
        {"a race module using another it does not link",
         {{"race/race/CMakeLists.txt", "game_module(NAME race_race DEPS engine_core)\n"},
          {"race/race/Manager.cpp", "#include \"race/gameplay/Car.h\"\n"}},
         "race/race/Manager.cpp: race/gameplay/Car.h uses race/gameplay without linking it"},
        {"a race module using one it links through another",
         {{"race/race/CMakeLists.txt", "game_module(NAME race_race DEPS race_gameplay)\n"},
          {"race/race/Manager.cpp", "#include \"engine/core/Core.h\"\n#include \"race/gameplay/Car.h\"\n"}},
         ""},
        {"an engine module linking a race one",
         {{"engine/audio/CMakeLists.txt", "game_module(NAME engine_audio\n  DEPS engine_core race_gameplay)\n"}},
         "engine/audio/CMakeLists.txt: race_gameplay links upward, from engine to race"},
        {"an include of a library header or a file beside it",
         {{"engine/core/Local.cpp", "#include \"Core.h\"\n#include \"nlohmann/json.hpp\"\n"}},
         ""},
    };
    for (const Case& c : cases) {
        const LayerCheckReport report = CheckTree(c.files);
        if (c.violation.empty()) {
            EXPECT_TRUE(report.violations.empty()) << c.what << ":\n" << Joined(report.violations);
        } else {
            // An assertion, as the next line reads the first element; a failure here also skips
            // the cases that follow.
            ASSERT_EQ(report.violations.size(), 1u) << c.what << ":\n" << Joined(report.violations);
            // rfind from position 0 can only match at the start, so the expected text is a prefix
            // and may leave out the end of the message.
            EXPECT_EQ(report.violations[0].rfind(c.violation, 0), 0u) << c.what << ": " << report.violations[0];
        }
    }
}

}  // namespace
