#pragma once
// The economy as the remote configuration delivers it: every value of the economy asset but its local
// switch. It has no defaults of its own: a member the remote text lacks stays at its type's zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "meta/data/WorldData.h"

class MetaConfigData {
public:
    int32_t defaultBoosts = 0;
    int32_t defaultCoins = 0;
    int32_t boostsForWatchingAd = 0;
    std::vector<std::string> carTier;
    std::vector<std::string> worldPerTier;
    std::vector<WorldData> worldData;
    int32_t defaultPower = 0;
    std::vector<int32_t> enemyTierPowerDifference;
    int32_t upgradeBonusPlayerPower = 0;
    int32_t winRaceRemovePlayerPower = 0;
    int32_t maxBonusPlayerPower = 0;
    std::vector<int32_t> statUpgradePerTier;
    int32_t baseCoins = 0;
    float expTier = 0;
    float expReward = 0;
    int32_t baseReward = 0;
    std::vector<float> levelFactor;
    int32_t raceRewardAdMultipluer = 0;
    int32_t racesToLaunchAd = 0;

    // The record in a remote text, read by the rules for outside records; none (logged) when the text is
    // not a JSON object or a member has the wrong type.
    static std::optional<MetaConfigData> FromRemote(std::string_view _text);

    void Fields(engine::FieldVisitor& v);
};
