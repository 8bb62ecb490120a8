/*
 * Stamps, saves and queries the result of one race. CalculateExtraInfo has to run before saving,
 * because the file name is built from the time stamp it sets. Saving may move that stamp forward
 * to reach a free name, so the caller's record can change. The queries scan carData on each call,
 * and those that return a car point into that list, so replacing or resizing it leaves such
 * pointers dangling.
 */
#include "race/general/RaceResultData.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/serial/NrbfRegistry.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/debuglog/LocalData_System.h"
#include "toolkit/utils/TimeConverter.h"

// The result holds a list of car records, so both types are registered.
ENGINE_NRBF_RECORD(RaceResultData)
ENGINE_NRBF_RECORD(RaceResultCarData)

void RaceResultData::Fields(engine::FieldVisitor& v) {
    v("version", version);
    v("timeStamp", timeStamp);
    v("dateDay", dateDay);
    v("dateTime", dateTime);
    v("raceWorld", raceWorld);
    v("raceTrack", raceTrack);
    v("mirror", mirror);
    v("gameMode", gameMode);
    v("difficulty", difficulty);
    v("trackLengthDistance", trackLengthDistance);
    v("trackRiseDistance", trackRiseDistance);
    v("carData", carData);
    v("playerTeamPoints", playerTeamPoints);
    v("enemyTeamPoints", enemyTeamPoints);
    v("stars", stars);
    v("usedAuto", usedAuto);
}

namespace {
std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n <= 9) text.insert(text.begin(), '0');
    return text;
}

std::string Text(const std::string& code) {
    return RaceResultData::return_TextFunc ? RaceResultData::return_TextFunc(code) : code;
}

// The countdown runs only when the predicate holds, so n counts matches from 0: n = 1 gives the
// second matching car. Too few matches give null.
template <class Pred>
RaceResultCarData* NthWhere(std::vector<RaceResultCarData>& cars, int n, Pred pred) {
    for (auto& car : cars)
        if (pred(car) && n-- == 0) return &car;
    return nullptr;
}
}  // namespace

void RaceResultData::CalculateExtraInfo() {
    CalculateExtraInfo(std::chrono::system_clock::now());
}

void RaceResultData::CalculateExtraInfo(std::chrono::system_clock::time_point now) {
    version = engine::Application::version();
    timeStamp = Return_TimeStamp(now);
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The date texts use local time, while the stamp counts seconds since the epoch and does not
    // depend on the time zone. tm_mon starts at 0 and tm_year at 1900, hence the additions. The
    // hour is not padded: five past nine on 3 April 2024 gives "03/04/2024" and "9:05".
    std::tm local{};
    localtime_r(&t, &local);
    dateDay = TwoDigits(local.tm_mday) + "/" + TwoDigits(local.tm_mon + 1) + "/" +
              std::to_string(local.tm_year + 1900);
    dateTime = std::to_string(local.tm_hour) + ":" + TwoDigits(local.tm_min);
}

int64_t RaceResultData::Return_TimeStamp(std::chrono::system_clock::time_point dateTime) {
    // The cast drops fractions of a second, so two races ending within one second get the same
    // stamp.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::string RaceResultData::Return_FileName(const RaceResultData& data) {
    return std::string(kFolder) + std::to_string(data.timeStamp);
}

void RaceResultData::InvokeAddRaceData(RaceResultData* data) {
    if (data) Return_SaveRaceData(*data);
}

std::optional<std::string> RaceResultData::Return_SaveRaceData(RaceResultData& data) {
    const int64_t stamp = data.timeStamp;
    std::error_code error;
    for (int shift = 0; shift <= kMaxStampShift; ++shift) {
        // The stamp is moved before the name is built and the record written, so file name and
        // content agree. If 1000 is taken and 1001 is free, the record is saved with stamp 1001;
        // dateDay and dateTime keep their texts.
        data.timeStamp = stamp + shift;
        const std::string name = Return_FileName(data);
        // A name that cannot even be looked at is tried: the save says what is wrong with the folder.
        if (std::filesystem::exists(engine::Application::persistentDataPath() + "/" + name, error)) continue;
        if (shift > 0)
            DebugLog_System::DebugLog("Race Result",
                                      "A result of second " + std::to_string(stamp) +
                                          " is already saved; this "
                                          "race is saved as " +
                                          name + ".",
                                      DebugLog_System::DebugLogType::Warning);
        // A failed write ends the search; later seconds are tried only when a name is taken.
        if (!LocalData_System::Save_Local(data, name)) return std::nullopt;
        return name;
    }
    // All 3601 names, the original second and 3600 after it, were taken, so the record gets its
    // own stamp back.
    data.timeStamp = stamp;
    DebugLog_System::DebugLog("Race Result",
                              "No free result name from second " + std::to_string(stamp) +
                                  "; the result is "
                                  "not saved.",
                              DebugLog_System::DebugLogType::Error);
    return std::nullopt;
}

// Gives the player's index in carData, not the finishing place in raceOrder. Without a player it
// gives 0, even for an empty list, so callers must check the size before indexing.
int RaceResultData::Return_PlayerOrder() const {
    for (size_t i = 0; i < carData.size(); ++i)
        if (carData[i].player) return static_cast<int>(i);
    return 0;
}

RaceResultCarData* RaceResultData::Return_PlayerCar() {
    return NthWhere(carData, 0, [](auto& c) { return c.player; });
}
RaceResultCarData* RaceResultData::Return_PlayerTeamCar(int n) {
    return NthWhere(carData, n, [](auto& c) { return c.playerTeam; });
}
RaceResultCarData* RaceResultData::Return_EnemyTeamCar(int n) {
    return NthWhere(carData, n, [](auto& c) { return !c.playerTeam; });
}
RaceResultCarData* RaceResultData::Return_DataByOrder(int i) {
    // The argument counts from 0 and raceOrder from 1, so i = 0 finds the winner.
    return NthWhere(carData, 0, [i](auto& c) { return c.raceOrder == i + 1; });
}
RaceResultCarData* RaceResultData::Return_DeadCar(int n) {
    return NthWhere(carData, n, [](auto& c) { return c.carDead; });
}

std::string RaceResultData::Return_PlayerCar_String() const {
    const int i = Return_PlayerOrder();
    return i < static_cast<int>(carData.size()) ? Text(carData[i].carName) : std::string();
}

std::string RaceResultData::Return_Time() const {
    const int i = Return_PlayerOrder();
    return i < static_cast<int>(carData.size()) ? TimeConverter::Return_ConvertToTime(carData[i].raceTime)
                                                : std::string();
}

std::string RaceResultData::Return_Stars() const {
    return Text("Stars") + ": " + std::to_string(stars);
}

// Adds up the car scores afresh; the stored playerTeamPoints member is neither read nor updated.
int RaceResultData::Return_PlayerTeamPoints() const {
    int sum = 0;
    for (auto& c : carData)
        if (c.playerTeam) sum += c.score;
    return sum;
}
int RaceResultData::Return_EnemyTeamPoints() const {
    int sum = 0;
    for (auto& c : carData)
        if (!c.playerTeam) sum += c.score;
    return sum;
}
int RaceResultData::Return_TotalEnemies() const {
    int n = 0;
    for (auto& c : carData) n += c.playerTeam ? 0 : 1;
    return n;
}
int RaceResultData::Return_TotalPlayers() const {
    // Each car is either an enemy or on the player's team, so the rest of the list is the team,
    // player included.
    return static_cast<int>(carData.size()) - Return_TotalEnemies();
}
