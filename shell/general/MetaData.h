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
    // No economy has this many car tiers; a record claiming more is damaged.
    static constexpr int kMaxCarTier = 256;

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

    // Reads the file into `instance`; a missing, unreadable or foreign file becomes a new record, written
    // at once, which announces itself with `onDataCreatedAction`. A read record is brought into range.
    static void Load();
    // Writes `instance`; false (logged) when the file could not be written.
    static bool Save();

    // The record of the current car tier.
    MetaData_Car& Car();
    int Return_Level(int _stat);
    // Each change saves the file and returns whether the save was written; the change stands either way.
    bool IncreaseStat(int _stat);
    bool IncreasePower(int _value, int _max);
    // Negative values spend; a balance never goes below 0.
    bool GainCoins(int _value);
    bool GainBoosts(int _value);
    int Return_Resource(const std::string& _resource) const;
    bool CarTierUp();
    bool RacePlayed();
    // Adds the run's seconds not added yet to the play time and saves: called at each race's return and at
    // the end of the run, the run's time is counted once however often it runs.
    bool SaveTime();
    int Return_TimePlayed() const;
    // The run's whole seconds already in `timePlayed`; a new run's load starts it at 0.
    static inline int32_t runSecondsSaved = 0;

    // Brings a damaged or foreign-made record into the ranges the game relies on: tiers from 1, the world
    // tier not past the car tier, a car record for the car tier, no negative counts. True when it changed.
    bool Repair();

    void Fields(engine::FieldVisitor& v);

private:
    bool SaveThis() const;
    bool GainResource(int32_t& _balance, int _value, const std::string& _resource);
};
