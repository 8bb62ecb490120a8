/*
 * Reads the remote economy text into a record, whose field list serves that reading and the JSON
 * export made from Meta_Config.
 */
#include "meta/data/MetaConfigData.h"

#include "engine/serial/OutsideJson.h"

std::optional<MetaConfigData> MetaConfigData::FromRemote(std::string_view _text) {
    return engine::OutsideJson::Read<MetaConfigData>(_text, "remote economy record");
}

// A new value needs its key here and its copy in Meta_Config's AssignData and
// Return_MetaConfigData, or it stops halfway.
void MetaConfigData::Fields(engine::FieldVisitor& v) {
    v("defaultBoosts", defaultBoosts);
    v("defaultCoins", defaultCoins);
    v("boostsForWatchingAd", boostsForWatchingAd);
    v("carTier", carTier);
    v("worldPerTier", worldPerTier);
    v("worldData", worldData);
    v("defaultPower", defaultPower);
    v("enemyTierPowerDifference", enemyTierPowerDifference);
    v("upgradeBonusPlayerPower", upgradeBonusPlayerPower);
    v("winRaceRemovePlayerPower", winRaceRemovePlayerPower);
    v("maxBonusPlayerPower", maxBonusPlayerPower);
    v("statUpgradePerTier", statUpgradePerTier);
    v("baseCoins", baseCoins);
    v("expTier", expTier);
    v("expReward", expReward);
    v("baseReward", baseReward);
    v("levelFactor", levelFactor);
    // The key must match the remote text letter for letter; otherwise the multiplier stays 0.
    v("raceRewardAdMultipluer", raceRewardAdMultipluer);
    v("racesToLaunchAd", racesToLaunchAd);
}
