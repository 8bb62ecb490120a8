// The world builder program refuses a world whose track cannot be built, naming the track and the fault, and
// writes nothing for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/TestSupport.h"

#ifdef WORLD_BUILDER
// Runs the world builder as a separate process on three small worlds, each with one broken track,
// and checks what it leaves behind. The process must exit with a failure status, name the track
// and fault on its error stream, and leave no gameplay bundle in the output folder. The test
// exists only in builds that define WORLD_BUILDER, because that macro supplies the program's path.
TEST(WorldBuilderAppTest, ABadTrackStopsTheBuildWithItsNameAndFault) {
    struct Case {
        const char* track;
        const char* message;
    } cases[] = {
        {R"({"number": 1, "road": "S300 R30:200 S300"})", "Track city 1: no finish"},
        {R"({"number": 2, "finishFromEnd": 150, "gridSlots": 4, "road": "S300 S300"})",
         "Track city 2: 4 grid slots for 8 cars"},
        {R"({"number": 0, "finishFromEnd": 150, "pieces": [{"length": 300}, {"length": 300, "placed": true,
             "position": [0, 0, 900]}]})",
         "Track city 0: gap of"},
    };
    for (auto& c : cases) {
        const std::string dir = testing_support::MakeScratchDir("world_builder");
        std::ofstream(dir + "/city.json") << R"({"world": "city", "tracks": [)" << c.track << "]}";
        // The error stream goes to a file so that it can be read once the process has ended.
        const std::string command = std::string(WORLD_BUILDER) + " --source '" + dir + "' --out '" + dir +
                                    "/out' 2> '" + dir + "/err.txt'";
        EXPECT_NE(std::system(command.c_str()), 0) << c.message;
        std::stringstream err;
        err << std::ifstream(dir + "/err.txt").rdbuf();
        // A substring match lets a case give just the start of a message, as "gap of" does without
        // its distance.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(dir + "/out/gameplay_city/bundle.json"));
    }
}
#endif
