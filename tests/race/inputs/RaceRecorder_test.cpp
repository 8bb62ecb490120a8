// The race recording record: its stamp and file name, and its frames of every car's inputs saved and read
// back whole under the names the file format needs.
#include "race/inputs/RaceRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "tests/support/LocalZone.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

class RaceRecorderTest : public testing_support::EngineTest {
protected:
    // Being a member of the derived fixture, it lives for one test and is destroyed before the
    // EngineTest base.
    testing_support::LocalZone zone_;
};

// Brake is derived from throttle and skill B is the opposite of skill A, so a pair read back in
// the wrong order shows up: Inputs(1, -0.5f, true) gives throttle 1 with brake 0, and skill A on
// with skill B off.
GameplayCar_Inputs Inputs(float throttle, float steer, bool skill) {
    GameplayCar_Inputs in;
    in.throttleInput = throttle;
    in.brakeInput = 1 - throttle;
    in.steerInput = steer;
    in.clutchInput = 0.25f;
    in.gameplayDrift = skill;
    in.visualDrift = 0.666f;
    in.skillAInput = skill;
    in.skillBInput = !skill;
    return in;
}

}  // namespace

// The day and time are the local ones; the name joins version, day and time with five blanks and turns every
// "/" and ":" into "." so the recording is one file inside its folder.
TEST_F(RaceRecorderTest, StampedWithTheLocalDayAndTimeAndNamedFromThem) {
    const std::string v = engine::Application::version();
    struct Case {
        const char* zone;
        // The same instant is used for each zone, so only the zone can change the stamp. POSIX
        // zone strings count hours west of UTC: "JST-9" is nine hours ahead (18:05), while
        // "<-11>11" is eleven behind, which takes 09:05 back over midnight to 22:05 on the day
        // before.
        int64_t utcSeconds;
        const char* day;
        const char* time;
    } cases[] = {
        {"UTC0", 1801645500, "2027/02/03", "09:05"},  // 2027-02-03 09:05 UTC
        {"JST-9", 1801645500, "2027/02/03", "18:05"},
        {"<-11>11", 1801645500, "2027/02/02", "22:05"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone has to be in force before Begin, which turns the instant into a local day and
        // time.
        testing_support::LocalZone::Set(c.zone);
        RaceRecorder r;
        // Three leftover frames give Begin something to clear.
        r.frameInputData.resize(3);
        r.Begin(std::chrono::system_clock::time_point(std::chrono::seconds(c.utcSeconds)));
        EXPECT_EQ(r.version, v);
        EXPECT_EQ(r.day, c.day);
        EXPECT_EQ(r.time, c.time);
        EXPECT_TRUE(r.frameInputData.empty()) << "a new recording starts without frames";
        std::string expected = v + "     " + c.day + "     " + c.time;
        // Applied before the folder is put in front, so the folder's own slash survives:
        // "2027/02/03" and "09:05" become "2027.02.03" and "09.05".
        for (char& ch : expected)
            if (ch == '/' || ch == ':') ch = '.';
        EXPECT_EQ(r.Return_FileName(), "Recorded Matches/" + expected);
        EXPECT_EQ(r.Return_FileName().find(':'), std::string::npos);
        // The last slash sits at index 16, right behind the folder name, so the stamp adds no
        // deeper folder.
        EXPECT_EQ(r.Return_FileName().rfind('/'), std::string("Recorded Matches").size());
    }
}

TEST_F(RaceRecorderTest, FramesOfEveryCarSaveAndReadBackWhole) {
    RaceRecorder r;
    r.Begin(std::chrono::system_clock::time_point(std::chrono::seconds(1801645500)));
    r.Add_Frame({Inputs(1, -0.5f, true), Inputs(0.5f, 0.25f, false), Inputs(0, 1, true)});
    r.Add_Frame({Inputs(0.75f, 0, false), Inputs(1, -1, true), Inputs(0.1f, 0.3f, false)});
    ASSERT_TRUE(r.Save());
    const std::string path = dataDir + "/" + r.Return_FileName();
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    // Binary mode keeps the bytes as they were written; the names are then searched for in the raw
    // file.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name :
         {"Game.Race.Inputs.RaceRecorder", "Game.Race.Inputs.FrameInputData",
          "Game.Race.Inputs, Version=0.0.0.0", "frameInputData", "carInputs", "steerInput"})
        EXPECT_NE(bytes.find(name), std::string::npos) << name;

    auto back = LocalData_System::Load_Local<RaceRecorder>(r.Return_FileName(), false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version, r.version);
    EXPECT_EQ(back->day, r.day);
    EXPECT_EQ(back->time, r.time);
    // The sizes are asserted, not just expected, because the loops below index by them.
    ASSERT_EQ(back->frameInputData.size(), 2u);
    for (size_t f = 0; f < 2; ++f) {
        ASSERT_EQ(back->frameInputData[f].carInputs.size(), 3u);
        for (size_t c = 0; c < 3; ++c) {
            const GameplayCar_Inputs& a = r.frameInputData[f].carInputs[c];
            const GameplayCar_Inputs& b = back->frameInputData[f].carInputs[c];
            SCOPED_TRACE(std::to_string(f) + "/" + std::to_string(c));
            // Compared exactly, without a tolerance: values such as 0.1f or 0.666f would expose
            // any rounding on the way through the file.
            EXPECT_EQ(b.throttleInput, a.throttleInput);
            EXPECT_EQ(b.brakeInput, a.brakeInput);
            EXPECT_EQ(b.steerInput, a.steerInput);
            EXPECT_EQ(b.clutchInput, a.clutchInput);
            EXPECT_EQ(b.gameplayDrift, a.gameplayDrift);
            EXPECT_EQ(b.visualDrift, a.visualDrift);
            EXPECT_EQ(b.skillAInput, a.skillAInput);
            EXPECT_EQ(b.skillBInput, a.skillBInput);
        }
    }
}
