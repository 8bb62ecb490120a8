#include "shell/general/MetaData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/serial/NrbfRegistry.h"
#include "toolkit/debuglog/LocalData_System.h"

ENGINE_NRBF_RECORD(MetaData)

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
    // A file that reads as a progress record is the player's; only a record made anew announces itself.
    instance = LocalData_System::Load_Local<MetaData>(kFileName, false);
    if (instance) return;
    instance = LocalData_System::Load_Local<MetaData>(kFileName, true);
    if (instance) onDataCreatedAction.Invoke();
}

void MetaData::Save() {
    if (instance) instance->SaveThis();
}

void MetaData::SaveThis() const {
    LocalData_System::Save_Local(*this, kFileName);
}

MetaData_Car& MetaData::Car() {
    // A damaged record can hold fewer car records than its tier: the missing ones start at level 0.
    const int index = std::max(carTier, 1) - 1;
    if (static_cast<int>(cars.size()) <= index) cars.resize(index + 1);
    return cars[index];
}

int MetaData::Return_Level(int _stat) {
    int32_t* level = Car().Return_Stat(_stat);
    return level ? *level : 0;
}

void MetaData::IncreaseStat(int _stat) {
    if (int32_t* level = Car().Return_Stat(_stat)) *level += 1;
    SaveThis();
}

void MetaData::IncreasePower(int _value, int _max) {
    bonusPower = std::clamp(bonusPower + _value, 0, std::max(_max, 0));
    SaveThis();
}

void MetaData::GainCoins(int _value) {
    coins += _value;
    onResourceModifyAction.Invoke("coins", coins);
    SaveThis();
}

void MetaData::GainBoosts(int _value) {
    boosts += _value;
    onResourceModifyAction.Invoke("boosts", boosts);
    SaveThis();
}

int MetaData::Return_Resource(const std::string& _resource) const {
    if (_resource == "coins") return coins;
    if (_resource == "boosts") return boosts;
    return 0;
}

void MetaData::CarTierUp() {
    carTier += 1;
    cars.emplace_back();
    if (worldTierRacesComplete > 3) {
        worldTier += 1;
        worldTierRacesComplete = 0;
    }
    SaveThis();
}

void MetaData::RacePlayed() {
    race += 1;
    worldTierRacesComplete += 1;
    if (worldTier < carTier && worldTierRacesComplete > 3) {
        worldTier += 1;
        worldTierRacesComplete = 0;
    }
    SaveThis();
}

void MetaData::SaveTime() {
    timePlayed += static_cast<int32_t>(std::trunc(engine::Time::time()));
    SaveThis();
}

int MetaData::Return_TimePlayed() const {
    return timePlayed + static_cast<int32_t>(std::trunc(engine::Time::time()));
}
