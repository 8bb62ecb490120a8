/*
 * Keeps the player's progress in one shared record: Load fills `instance`, the changing methods
 * alter it and then write the whole file through SaveThis. Counts are added in 64 bits and brought
 * back by Saturate, so they stop at the 32-bit limits instead of wrapping. Repair restores the
 * ranges that Car relies on to index the list, and the stat methods reach their level through Car.
 * Play time is stored together with a marker of how much of the current run it already includes.
 */
#include "shell/general/MetaData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/serial/NrbfRegistry.h"
#include "shell/general/SaveRecordFile.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_NRBF_RECORD(MetaData)

namespace {
constexpr std::string_view kSystem = "Progress";

// For example, 2147483647 + 1 arrives as 2147483648 and leaves as 2147483647.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Returns whether the value had to be raised, which Repair gathers into its own result.
bool AtLeast(int32_t& value, int32_t floor) {
    if (value >= floor) return false;
    value = floor;
    return true;
}

int32_t WholeSecondsPlayed() {
    const double t = engine::Time::time();
    // Clamping comes before the cast because converting a double outside the integer's range is
    // undefined; a non-finite time counts as 0.
    return std::isfinite(t) ? Saturate(static_cast<int64_t>(std::trunc(std::clamp(t, 0.0, 1e12)))) : 0;
}
}  // namespace

void MetaData::Fields(engine::FieldVisitor& v) {
    v("race", race);
    v("carTier", carTier);
    v("worldTier", worldTier);
    v("worldTierRacesComplete", worldTierRacesComplete);
    v("cars", cars);
    v("bonusPower", bonusPower);
    v("lastRaceSeenAd", lastRaceSeenAd);
    v("ftueStep", ftueStep);
    v("coins", coins);
    v("boosts", boosts);
    v("evo", evo);
    v("noAds", noAds);
    v("timePlayed", timePlayed);
}

void MetaData::Load() {
    runSecondsSaved = 0;
    bool created = false;
    instance = SaveRecordFile::Load<MetaData>(kFileName, created);
    // Only a record made anew announces itself: the meta game then grants the starting coins and boosts.
    if (created) {
        // `instance` is already set, so handlers can change the new record; its defaults are in
        // range and need no repair.
        onDataCreatedAction.Invoke();
        return;
    }
    if (instance->Repair())
        DebugLog_System::DebugLog(kSystem, "\"meta.dat\" held values out of range; they were brought back",
                                  DebugLog_System::DebugLogType::Warning);
}

bool MetaData::Save() {
    return instance && instance->SaveThis();
}

bool MetaData::SaveThis() const {
    return LocalData_System::Save_Local(*this, kFileName);
}

bool MetaData::Repair() {
    // The single | is deliberate: || would stop at the first raised value and leave the rest
    // unrepaired.
    bool changed = AtLeast(race, 1) | AtLeast(carTier, 1) | AtLeast(worldTierRacesComplete, 0) |
                   AtLeast(bonusPower, 0) | AtLeast(coins, 0) | AtLeast(boosts, 0) | AtLeast(timePlayed, 0);
    if (carTier > static_cast<int>(cars.size())) {
        // A few missing car records start at level 0; a tier far past any economy is not believed.
        if (carTier > kMaxCarTier) carTier = std::max(1, static_cast<int>(cars.size()));
        cars.resize(static_cast<size_t>(carTier));
        changed = true;
    }
    // Must follow the car tier's repair, since the clamp needs an upper bound of at least 1.
    if (worldTier < 1 || worldTier > carTier) {
        worldTier = std::clamp(worldTier, 1, carTier);
        changed = true;
    }
    for (MetaData_Car& car : cars)
        for (int stat = 0; stat < 4; ++stat) changed |= AtLeast(*car.Return_Stat(stat), 0);
    return changed;
}

MetaData_Car& MetaData::Car() {
    if (carTier < 1 || carTier > static_cast<int>(cars.size())) Repair();
    // Tiers count from 1 and the list from 0, so tier 1 is cars[0].
    return cars[static_cast<size_t>(carTier - 1)];
}

int MetaData::Return_Level(int _stat) {
    int32_t* level = Car().Return_Stat(_stat);
    return level ? *level : 0;
}

bool MetaData::IncreaseStat(int _stat) {
    // An unknown stat changes nothing, yet the record is still saved.
    if (int32_t* level = Car().Return_Stat(_stat)) *level = Saturate(int64_t{*level} + 1);
    return SaveThis();
}

bool MetaData::IncreasePower(int _value, int _max) {
    // With 8 held, a gain of 5 and a maximum of 10 the result is 10; a negative maximum counts as
    // 0.
    bonusPower = Saturate(std::clamp<int64_t>(int64_t{bonusPower} + _value, 0, std::max(_max, 0)));
    return SaveThis();
}

bool MetaData::GainResource(int32_t& _balance, int _value, const std::string& _resource) {
    // Holding 30 and spending 50 gives -20, which logs the warning and leaves 0.
    const int64_t wanted = int64_t{_balance} + _value;
    if (wanted < 0)
        DebugLog_System::DebugLog(kSystem,
                                  "Spending more " + _resource + " than held; the balance stops at 0",
                                  DebugLog_System::DebugLogType::Warning);
    _balance = Saturate(std::max<int64_t>(wanted, 0));
    // Raised before the save, so listeners hear of the new balance even when writing fails.
    onResourceModifyAction.Invoke(_resource, _balance);
    return SaveThis();
}

bool MetaData::GainCoins(int _value) {
    return GainResource(coins, _value, "coins");
}

bool MetaData::GainBoosts(int _value) {
    return GainResource(boosts, _value, "boosts");
}

int MetaData::Return_Resource(const std::string& _resource) const {
    if (_resource == "coins") return coins;
    if (_resource == "boosts") return boosts;
    return 0;
}

bool MetaData::CarTierUp() {
    Car();  // a damaged record is brought into range before it grows
    if (carTier < kMaxCarTier) {
        carTier += 1;
        // The list grows with the tier, so Car has a record for the new one.
        cars.emplace_back();
    }
    // Races finished while the world tier was held at the car tier are redeemed here: with both
    // tiers at 2 and 5 races, both become 3 and the count returns to 0.
    if (worldTierRacesComplete > 3) {
        worldTier += 1;
        worldTierRacesComplete = 0;
    }
    return SaveThis();
}

bool MetaData::RacePlayed() {
    race = Saturate(int64_t{race} + 1);
    worldTierRacesComplete = Saturate(int64_t{worldTierRacesComplete} + 1);
    // The fourth race raises the world tier, but at the car tier the count just keeps growing
    // until CarTierUp.
    if (worldTier < carTier && worldTierRacesComplete > 3) {
        worldTier += 1;
        worldTierRacesComplete = 0;
    }
    return SaveThis();
}

bool MetaData::SaveTime() {
    const int32_t run = WholeSecondsPlayed();
    // With 100 seconds saved and the run at 160, this adds 60; a second call at 160 adds 0.
    timePlayed = Saturate(int64_t{timePlayed} + std::max(0, run - runSecondsSaved));
    // The marker never moves back, so a smaller clock reading cannot make seconds count twice.
    runSecondsSaved = std::max(run, runSecondsSaved);
    return SaveThis();
}

int MetaData::Return_TimePlayed() const {
    // The same sum as in SaveTime, without moving the marker or saving.
    return Saturate(int64_t{timePlayed} + std::max(0, WholeSecondsPlayed() - runSecondsSaved));
}
