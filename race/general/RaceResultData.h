#pragma once
// The result of one race: when and with which version it ran, where, the track's length and rise, one
// record per car, the stars won and whether the player drove automatically. Saved after each completed race
// as "Race Result Data/" + its time stamp.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "race/general/RaceResultCarData.h"

class RaceResultData {
public:
    static constexpr std::string_view kClassName = "Game.Race.General.RaceResultData";
    static constexpr std::string_view kModuleName = "Game.Race.General";
    static constexpr std::string_view kFolder = "Race Result Data/";

    std::string version;
    int64_t timeStamp = 0;
    std::string dateDay;
    std::string dateTime;
    std::string raceWorld;
    std::vector<int32_t> raceTrack;
    bool mirror = false;
    std::string gameMode;
    float difficulty = 0;
    float trackLengthDistance = 0;
    float trackRiseDistance = 0;
    std::vector<RaceResultCarData> carData;
    int32_t playerTeamPoints = 0;
    int32_t enemyTeamPoints = 0;
    int32_t stars = 0;
    bool usedAuto = false;

    void Fields(engine::FieldVisitor& v);

    // Text of a text code in the player's language; unset, a code shows as itself.
    static inline engine::Func<std::string(const std::string&)> return_TextFunc;

    void CalculateExtraInfo();
    void CalculateExtraInfo(std::chrono::system_clock::time_point now);
    static int64_t Return_TimeStamp(std::chrono::system_clock::time_point dateTime);
    // Saves `data` as a local file named by its time stamp (the shell's handler of a completed race).
    static void InvokeAddRaceData(RaceResultData* data);
    // As above, telling whether it was written: the name of the file, or none when the save failed (the local
    // data files log why). Every race keeps its own file: when a result of the same second is already saved,
    // the record's time stamp moves on to the next second that has no file, so its name is still its stamp.
    static std::optional<std::string> Return_SaveRaceData(RaceResultData& data);
    static std::string Return_FileName(const RaceResultData& data);
    // How many seconds a result's stamp may move on to find a free name before the save gives up.
    static constexpr int kMaxStampShift = 3600;
    void Set_CarData(std::vector<RaceResultCarData> cars) { carData = std::move(cars); }

    int Return_PlayerOrder() const;
    RaceResultCarData* Return_PlayerCar();
    RaceResultCarData* Return_PlayerTeamCar(int n);
    RaceResultCarData* Return_EnemyTeamCar(int n);
    RaceResultCarData* Return_DataByOrder(int i);
    RaceResultCarData* Return_DeadCar(int n);
    std::string Return_PlayerCar_String() const;
    std::string Return_Time() const;
    std::string Return_Stars() const;
    int Return_PlayerTeamPoints() const;
    int Return_EnemyTeamPoints() const;
    int Return_TotalEnemies() const;
    int Return_TotalPlayers() const;
};
