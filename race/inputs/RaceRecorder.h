#pragma once
// A recording of a race's inputs: the application version, the day and time it was made, and one frame of
// every car's inputs per race frame; saved with the local data files under "Recorded Matches/". No race
// records with it or plays it back.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "race/inputs/FrameInputData.h"

class RaceRecorder {
public:
    static constexpr std::string_view kClassName = "Game.Race.Inputs.RaceRecorder";
    static constexpr std::string_view kModuleName = "Game.Race.Inputs";
    static constexpr std::string_view kFolder = "Recorded Matches/";

    std::string version;
    std::string day;   // year/month/day, local: "2026/12/26"
    std::string time;  // hour:minute, local: "09:05"
    std::vector<FrameInputData> frameInputData;

    void Fields(engine::FieldVisitor& v);

    // Stamps the recording with the application's version and the local day and time of `now`.
    void Begin(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    // Adds one frame: every car's inputs as they are now.
    void Add_Frame(std::vector<GameplayCar_Inputs> cars);
    // "Recorded Matches/" and the version, day and time joined by five blanks, "/" and ":" made ".".
    std::string Return_FileName() const;
    // Saves the recording under its name; false (with the local data files' error line) when not written.
    bool Save() const;
};
