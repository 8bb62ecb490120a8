#pragma once
// The player's progress, kept in "meta.dat": races, car and world tiers, the stat levels of each car tier,
// bonus power, coins, nitro boosts and play time. Every change saves the whole file at once.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "shell/general/MetaData_Car.h"

class MetaData {
public:
    static constexpr std::string_view kClassName = "Game.General.MetaData";
    static constexpr std::string_view kModuleName = "Game.General";
    static constexpr const char* kFileName = "meta.dat";

    static inline std::unique_ptr<MetaData> instance;
    static inline engine::Event<const std::string&, int> onResourceModifyAction;
    static inline engine::Event<> onDataCreatedAction;

    int32_t race = 1;
    int32_t carTier = 1;
    int32_t worldTier = 1;
    int32_t worldTierRacesComplete = 0;
    engine::List<MetaData_Car> cars = engine::List<MetaData_Car>(1);
    int32_t bonusPower = 0;
    int32_t lastRaceSeenAd = 0;
    int32_t ftueStep = 0;
    int32_t coins = 0;
    int32_t boosts = 0;
    bool evo = false;
    bool noAds = false;
    int32_t timePlayed = 0;

    // Reads the file into `instance`; a missing or unreadable file becomes a new record, written at once,
    // which announces itself with `onDataCreatedAction`. A file of another record class leaves none.
    static void Load();
    static void Save();

    // The record of the current car tier; a record without one gets it added.
    MetaData_Car& Car();
    int Return_Level(int _stat);
    void IncreaseStat(int _stat);
    void IncreasePower(int _value, int _max);
    void GainCoins(int _value);
    void GainBoosts(int _value);
    int Return_Resource(const std::string& _resource) const;
    void CarTierUp();
    void RacePlayed();
    void SaveTime();
    int Return_TimePlayed() const;

    void Fields(engine::FieldVisitor& v);

private:
    void SaveThis() const;
};
