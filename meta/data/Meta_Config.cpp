/*
 * Holds the economy's numbers and answers the questions asked of them: which car and world a tier
 * has, what an upgrade costs, what a race pays. The tier look-ups take the tier from the progress
 * record and go through one clamping helper, so a tier outside a table still gives an entry. The
 * values come from the JSON asset through the loader registered below, and AssignData may later
 * replace them with a remote record. Return_MetaConfigData makes the opposite copy, which the
 * export turns into text.
 */
#include "meta/data/Meta_Config.h"

#include <algorithm>
#include <cmath>

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/Rounding.h"
#include "engine/core/TypeRegistry.h"
#include "shell/general/MetaData.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER(engine::Object, Meta_Config)

namespace {
constexpr std::string_view kSystem = "Economy";

// The flag exists only for its initialiser, which registers the loader during static
// initialisation, before any asset of this class is asked for by main.
const bool loaderRegistered = [] {
    engine::AssetLoaders::Register(std::string(Meta_Config::kAssetClass),
                                   [](const engine::AssetSource& s, std::string& error) {
                                       auto config = Meta_Config::FromJson(s.bytes, error);
                                       // A failed parse leaves a null pointer here, which is
                                       // passed on with the error text already set.
                                       if (config) config->SetName(std::string(s.name));
                                       return std::unique_ptr<engine::Object>(std::move(config));
                                   });
    return true;
}();

// Without a progress record the tier counts as 1, so look-ups read the first entry of their table.
int CarTier() {
    return MetaData::instance ? MetaData::instance->carTier : 1;
}

int WorldTier() {
    return MetaData::instance ? MetaData::instance->worldTier : 1;
}

// The entry of a 1-based tier, the tier held inside the table; none for an empty table.
template <class T>
const T* AtTier(const std::vector<T>& table, int tier) {
    if (table.empty()) return nullptr;
    // The subtraction is done in 64 bits so that the lowest int cannot overflow. In a table of 4,
    // tier 1 gives index 0, tier 0 gives -1 held to 0, and tier 9 gives 8 held to 3.
    const int64_t index = std::clamp<int64_t>(int64_t{tier} - 1, 0, static_cast<int64_t>(table.size()) - 1);
    return &table[static_cast<size_t>(index)];
}

// Truncation toward zero that stays inside the int range (NaN gives 0).
int ToInt(double v) {
    // NaN has to leave first: clamp would let it through, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}
}  // namespace

// useLocalData is listed here but not in MetaConfigData, so a remote record neither carries nor
// changes it.
void Meta_Config::Fields(engine::FieldVisitor& v) {
    v("useLocalData", useLocalData);
    v("defaultBoosts", defaultBoosts);
    v("defaultCoins", defaultCoins);
    v("boostsForWatchingAd", boostsForWatchingAd);
    v("racesToLaunchAd", racesToLaunchAd);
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
    v("raceRewardAdMultipluer", raceRewardAdMultipluer);
}

std::string Meta_Config::CarName() const {
    const std::string* name = AtTier(carTier, CarTier());
    return name ? *name : "";
}

std::string Meta_Config::World() const {
    const std::string* name = AtTier(worldPerTier, WorldTier());
    return name ? *name : "";
}

// The pointer leads into worldData itself, so it must not be kept across AssignData, which
// replaces that list. Of two records with the same name the first is taken.
const ::WorldData* Meta_Config::WorldData() const {
    const std::string world = World();
    for (const ::WorldData& data : worldData)
        if (data.worldName == world) return &data;
    return nullptr;
}

int Meta_Config::Return_EnemyPowerDifference() const {
    const int32_t* difference = AtTier(enemyTierPowerDifference, WorldTier());
    return difference ? *difference : 0;
}

int Meta_Config::Return_CarTierStatSlots() const {
    const int32_t* slots = AtTier(statUpgradePerTier, CarTier());
    return slots ? *slots : 0;
}

// One stat below the slots is enough for false: with 3 slots, stats of 3, 3, 2 and 3 fail at the
// third. Without a progress record no car counts as maxed.
bool Meta_Config::Return_CarMaxed() const {
    if (!MetaData::instance) return false;
    const int slots = Return_CarTierStatSlots();
    MetaData_Car& car = MetaData::instance->Car();
    for (int stat = 0; stat < 4; ++stat)
        if (*car.Return_Stat(stat) < slots) return false;
    return true;
}

int Meta_Config::Return_Cost(float _tier, int _level) const {
    // Levels start at 0 and AtTier at 1, hence the added one. With the default numbers tier 1
    // costs 100 at level 0 and 125 at level 1, and tier 2 at level 0 costs 2^1.25 × 100, about
    // 237.8, so 238. An empty factor list counts as a factor of 1.
    const float* factor = levelFactor.empty() ? nullptr : AtTier(levelFactor, _level + 1);
    const float p = std::pow(_tier, expTier);
    const float x = (p * static_cast<float>(baseCoins)) * (factor ? *factor : 1.0f);
    return engine::math::RoundHalfToEven(static_cast<double>(x));
}

// With the default numbers a tier 1 winner gets 100 + 300 = 400 and the last car 80. Fourth of 8
// has t = 3/7, so 400 - 137.14 = 262.86, which is cut to 262.
int Meta_Config::Return_Reward(float _tier, int _position, int _cars) const {
    const int r =
        ToInt(std::pow(_tier, expReward) * static_cast<float>(baseCoins) + static_cast<float>(baseReward));
    // A race of one car has no last place: its only car is paid as the winner.
    const float t =
        _cars > 1 ? std::clamp(static_cast<float>(_position - 1) / static_cast<float>(_cars - 1), 0.0f, 1.0f)
                  : 0.0f;
    const int r5 = ToInt(static_cast<float>(r) / 5.0f);
    return ToInt(static_cast<float>(r) + t * static_cast<float>(r5 - r));
}

bool Meta_Config::AssignData(const MetaConfigData& _data) {
    // All checks come before the first assignment, so a refused record leaves no half-replaced
    // economy. The log names just the first failed check. Empty opponent power or stat slot tables
    // pass, and their look-ups then give 0.
    const char* missing = _data.carTier.empty()        ? "carTier"
                          : _data.worldPerTier.empty() ? "worldPerTier"
                          : _data.worldData.empty()    ? "worldData"
                          : _data.levelFactor.empty()  ? "levelFactor"
                          : !std::isfinite(_data.expTier) || !std::isfinite(_data.expReward)
                              ? "a finite exponent"
                              : nullptr;
    if (missing) {
        DebugLog_System::DebugLog(kSystem, std::string("Remote economy refused: it has no ") + missing,
                                  DebugLog_System::DebugLogType::Error);
        return false;
    }
    defaultBoosts = _data.defaultBoosts;
    defaultCoins = _data.defaultCoins;
    boostsForWatchingAd = _data.boostsForWatchingAd;
    carTier = _data.carTier;
    worldPerTier = _data.worldPerTier;
    worldData = _data.worldData;
    defaultPower = _data.defaultPower;
    enemyTierPowerDifference = _data.enemyTierPowerDifference;
    upgradeBonusPlayerPower = _data.upgradeBonusPlayerPower;
    winRaceRemovePlayerPower = _data.winRaceRemovePlayerPower;
    maxBonusPlayerPower = _data.maxBonusPlayerPower;
    statUpgradePerTier = _data.statUpgradePerTier;
    baseCoins = _data.baseCoins;
    expTier = _data.expTier;
    expReward = _data.expReward;
    baseReward = _data.baseReward;
    levelFactor = _data.levelFactor;
    raceRewardAdMultipluer = _data.raceRewardAdMultipluer;
    racesToLaunchAd = _data.racesToLaunchAd;
    return true;
}

// Mirrors AssignData field by field; a value added to one belongs in the other.
MetaConfigData Meta_Config::Return_MetaConfigData() const {
    MetaConfigData d;
    d.defaultBoosts = defaultBoosts;
    d.defaultCoins = defaultCoins;
    d.boostsForWatchingAd = boostsForWatchingAd;
    d.carTier = carTier;
    d.worldPerTier = worldPerTier;
    d.worldData = worldData;
    d.defaultPower = defaultPower;
    d.enemyTierPowerDifference = enemyTierPowerDifference;
    d.upgradeBonusPlayerPower = upgradeBonusPlayerPower;
    d.winRaceRemovePlayerPower = winRaceRemovePlayerPower;
    d.maxBonusPlayerPower = maxBonusPlayerPower;
    d.statUpgradePerTier = statUpgradePerTier;
    d.baseCoins = baseCoins;
    d.expTier = expTier;
    d.expReward = expReward;
    d.baseReward = baseReward;
    d.levelFactor = levelFactor;
    d.raceRewardAdMultipluer = raceRewardAdMultipluer;
    d.racesToLaunchAd = racesToLaunchAd;
    return d;
}

std::string Meta_Config::ExportJsonForRemoteConfig() const {
    MetaConfigData d = Return_MetaConfigData();
    // The keys come from MetaConfigData's field list, the same list that FromRemote reads by. The
    // text is indented by four spaces.
    return engine::ToJson(d).dump(4);
}

std::unique_ptr<Meta_Config> Meta_Config::FromJson(std::string_view _text, std::string& _error) {
    auto j = engine::ParseJson(_text, "economy asset");
    auto config = std::make_unique<Meta_Config>();
    // A text that does not parse, a root that is not an object and a field that does not fit all
    // end in the same error, and the partly filled config is dropped.
    if (!j || !j->is_object() || !engine::FromJson(*j, *config)) {
        _error = "the economy asset is not a JSON object of its fields";
        return nullptr;
    }
    return config;
}
