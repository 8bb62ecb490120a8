#pragma once
// The meta game's numbers: starting coins and boosts, the advertisement cadence, the car of each car tier,
// the world of each world tier with its tracks and climates, the power rules, the stat slots per tier and
// the factors of the upgrade cost and race reward. A remote record may replace them at start-up.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"
#include "meta/data/MetaConfigData.h"
#include "meta/data/WorldData.h"

class Meta_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "Meta_Config";

    static inline engine::Handle<Meta_Config> instance;

    bool useLocalData = false;
    int32_t defaultBoosts = 2;
    int32_t defaultCoins = 20;
    int32_t boostsForWatchingAd = 1;
    int32_t racesToLaunchAd = 2;
    std::vector<std::string> carTier;
    std::vector<std::string> worldPerTier;
    std::vector<::WorldData> worldData;
    int32_t defaultPower = 100;
    std::vector<int32_t> enemyTierPowerDifference;
    int32_t upgradeBonusPlayerPower = 5;
    int32_t winRaceRemovePlayerPower = 10;
    int32_t maxBonusPlayerPower = 20;
    std::vector<int32_t> statUpgradePerTier;
    int32_t baseCoins = 100;
    float expTier = 1.25f;
    float expReward = 1.8f;
    int32_t baseReward = 300;
    std::vector<float> levelFactor = {1, 1.25f, 1.5f, 1.8f};
    int32_t raceRewardAdMultipluer = 3;

    // Tier look-ups read the progress record's tiers. A tier past a table (a save from a later economy, or a
    // damaged one) reads that table's last entry and a tier below 1 its first; an empty table reads none.

    // The car of the player's car tier ("" when the table is empty).
    std::string CarName() const;
    // The world of the player's world tier ("" when the table is empty).
    std::string World() const;
    // The record of `World()`, none when no record has its name.
    const ::WorldData* WorldData() const;
    // The power added to the opponents at the player's world tier (0 when the table is empty).
    int Return_EnemyPowerDifference() const;
    int Return_CarTierStatSlots() const;
    // Whether all four stats of the current car have reached the tier's slots.
    bool Return_CarMaxed() const;

    // The coins one upgrade costs at a car tier and a stat's current level: tier^expTier × baseCoins ×
    // the level's factor, in single precision, halves rounded to even. A level past the factors reads the
    // last.
    int Return_Cost(float _tier, int _level) const;
    // The coins of a finishing position among `_cars`: the winner gets tier^expReward × baseCoins +
    // baseReward, the last a fifth of that, the places between a straight share; a place past the last pays
    // the last's reward and a race of one car pays the winner's.
    int Return_Reward(float _tier, int _position, int _cars) const;

    // Takes every value of a remote record. A record that leaves the car tiers, world tiers, worlds or cost
    // factors empty, or whose exponents are not finite, is refused whole (false, logged): the economy stands.
    bool AssignData(const MetaConfigData& _data);
    MetaConfigData Return_MetaConfigData() const;
    std::string ExportJsonForRemoteConfig() const;

    // The asset from its JSON form (the field names as keys); none, with the reason, when it does not fit.
    static std::unique_ptr<Meta_Config> FromJson(std::string_view _text, std::string& _error);

    void Fields(engine::FieldVisitor& v);
};
