#pragma once
// The game's one doorway to analytics and crash reports: the start-up with its dependency check, the two
// memory classes of the player, the game's events (each with the three parameters every event carries),
// the advertising consent passed on to analytics, and error texts for the crash-report log.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Task.h"

class MetaFirebaseEvents {
public:
    // A value handed in; the mapping to the service's kinds skips absent values and booleans.
    using Value = std::variant<std::monostate, std::string, int32_t, int64_t, uint8_t, float, double,
                               std::optional<double>, bool>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static inline bool isDeveloperVersion = false;

    static engine::Task<void> InitializeAsync();
    static void Set_Analytics_UserProperties();
    static std::string GetUserRamSegment(int ramMB);
    static void Set_DeveloperVersion(bool _isDeveloperVersion);

    static void LogEvent(const std::string& eventKey, Parameters dc);

    static void EarnVirtualCurrency(const std::string& virtualCurrencyName, int value,
                                    const std::string& context);
    static void SpendVirtualCurrency(const std::string& virtualCurrencyName, int value,
                                     const std::string& item);
    static void CarUpgrade(int carTier, const std::string& stat, int level);
    static void CarTierComplete(int completedCarTier);
    static void LevelLoad(const std::string& world, int index, bool mirror, bool inverse, int cars,
                          int powerPlayer, int powerEnemy);
    static void LevelStart(const std::string& world, int index, bool mirror, bool inverse, int cars,
                           int powerPlayer, int powerEnemy, float secondsLoad);
    static void LevelEnd(const std::string& world, int index, bool mirror, bool inverse, int cars,
                         int powerPlayer, int powerEnemy, float secondsLoad, float secondsPlay, int result,
                         int nitrosUsed);
    static void AdImpression(const std::string& name, const std::string& platform, const std::string& source,
                             const std::string& unitName, const std::string& format,
                             const std::string& currency, std::optional<double> value);

    static void Send_Consent(const std::string& consentBits);
    static void LogCrashlytics(const std::string& errorLog);
};
