/*
 * Builds up a recording in a fixed order: Begin stamps it and drops earlier frames, Add_Frame
 * appends, and Save writes it under a name made from the stamps. The time goes down to the minute
 * only, so two recordings begun in the same minute by the same version share a name.
 */
#include "race/inputs/RaceRecorder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/serial/NrbfRegistry.h"
#include "toolkit/debuglog/LocalData_System.h"

ENGINE_NRBF_RECORD(RaceRecorder)
ENGINE_NRBF_RECORD(FrameInputData)
ENGINE_NRBF_RECORD(GameplayCar_Inputs)

void RaceRecorder::Fields(engine::FieldVisitor& v) {
    v("version", version);
    v("day", day);
    v("time", time);
    v("frameInputData", frameInputData);
}

void RaceRecorder::Begin(std::chrono::system_clock::time_point now) {
    version = engine::Application::version();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // The year counts from 1900 and the month from 0, so 126 and 11 print as 2026/12.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    day = text;
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    time = text;
    frameInputData.clear();
}

void RaceRecorder::Add_Frame(std::vector<GameplayCar_Inputs> cars) {
    frameInputData.push_back(FrameInputData{std::move(cars)});
}

std::string RaceRecorder::Return_FileName() const {
    std::string name = version + "     " + day + "     " + time;
    // The name is one file inside the folder: no "/" may open another folder, and ":" is no file name's.
    std::replace(name.begin(), name.end(), '/', '.');
    // Version "1.0" on "2026/12/26" at "09:05" ends as "1.0     2026.12.26     09.05".
    std::replace(name.begin(), name.end(), ':', '.');
    // The folder is added after the replacing, so its own slash survives.
    return std::string(kFolder) + name;
}

bool RaceRecorder::Save() const {
    return LocalData_System::Save_Local(*this, Return_FileName());
}
