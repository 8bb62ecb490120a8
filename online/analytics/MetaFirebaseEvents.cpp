/*
 * Turns game moments into analytics events, and the consent bits into analytics consent. Start-up
 * launches a dependency check that finishes on its own: success turns on crash reporting and sets
 * the two memory properties, failure ends in the error log. The event methods each build a
 * parameter list and pass it to LogEvent, which appends the shared parameters, converts the values
 * through Map and sends the result on mobile only. The developer flag is static state read while
 * an event is being logged, so changing it affects later events only.
 */
#include "online/analytics/MetaFirebaseEvents.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/GraphicsMemory.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/ServiceSettings.h"
#include "shell/general/MetaData.h"

namespace {
using engine::sdk::Analytics;
using engine::sdk::AnalyticsParameter;
using engine::sdk::ConsentStatus;
using engine::sdk::ConsentType;

// The continuation of the dependency check. It runs on the main thread, as every task does, so the
// flag and the properties it sets need no lock.
engine::Task<void> OnDependenciesChecked() {
    // Declared outside the try block so that the awaited result and the substitute built in the
    // handler both reach the same test below.
    engine::sdk::DependencyCheck check;
    try {
        check = co_await Analytics::instance().CheckAndFixDependenciesAsync();
    } catch (const std::exception& e) {
        // A check that throws becomes an ordinary failed result carrying the exception's text, so
        // the exception does not leave a task that InitializeAsync never awaits.
        check = {engine::sdk::DependencyStatus::UnavailableOther, e.what()};
    }
    if (check.status == engine::sdk::DependencyStatus::Available) {
        Analytics::instance().SetCrashReportsFatal(true);
        MetaFirebaseEvents::Set_Analytics_UserProperties();
    } else {
        // A failed check may come without a text; the fallback sentence keeps the log entry from
        // being blank.
        MetaFirebaseEvents::LogCrashlytics(
            check.failure.empty() ? "Could not resolve all analytics dependencies" : check.failure);
    }
}

// Converts one named value to a kind the service takes: text, double or 64-bit integer. An empty
// result tells LogEvent to leave the parameter out, so the event still goes with the rest.
std::optional<AnalyticsParameter> Map(const std::string& name, const MetaFirebaseEvents::Value& v) {
    return std::visit(
        [&name](const auto& x) -> std::optional<AnalyticsParameter> {
            using V = std::decay_t<decltype(x)>;
            // The choice must be made at compile time: with a plain `if`, every branch would have
            // to compile for every alternative, including the one that holds nothing.
            if constexpr (std::is_same_v<V, std::string>)
                return AnalyticsParameter{name, x};
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                return AnalyticsParameter{name, static_cast<double>(x)};
            else if constexpr (std::is_same_v<V, std::optional<double>>) {
                // Absent and zero differ here: an optional holding 0.0 is sent as 0.0, an empty
                // one is dropped.
                if (!x) return std::nullopt;
                return AnalyticsParameter{name, *x};
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                                 std::is_same_v<V, uint8_t>)
                return AnalyticsParameter{name, static_cast<int64_t>(x)};
            else
                return std::nullopt;  // absent, or a kind the service has no parameter for (booleans)
        },
        v);
}

// The seven parameters shared by the load, start and end events of a level, built in one place so
// that their names stay identical. The two flags become 1 or 0 because Map drops a bool.
MetaFirebaseEvents::Parameters Track(const std::string& world, int index, bool mirror, bool inverse, int cars,
                                     int powerPlayer, int powerEnemy) {
    return {{"track_world", world},
            {"track_index", index},
            {"track_mirror", mirror ? 1 : 0},
            {"track_inverse", inverse ? 1 : 0},
            {"total_cars", cars},
            {"power_player", powerPlayer},
            {"power_enemy", powerEnemy}};
}
}  // namespace

// Completes without waiting for the check, so awaiting it says nothing about the outcome, and
// events can be logged before the user properties are set.
engine::Task<void> MetaFirebaseEvents::InitializeAsync() {
    // Started, not awaited: the meta load goes on while the check runs.
    OnDependenciesChecked();
    co_return;
}

// Both figures pass through the same classes: 3000 MB of system memory and 1024 MB of graphics
// memory are stored as m4096 and m1024.
void MetaFirebaseEvents::Set_Analytics_UserProperties() {
    Analytics::instance().SetUserProperty("user_ram",
                                          GetUserRamSegment(engine::Application::systemMemorySize()));
    Analytics::instance().SetUserProperty("user_vram",
                                          GetUserRamSegment(engine::platform::GraphicsMemory::SizeMB()));
}

// Each limit belongs to its own class, and the tests must stay in ascending order because the
// first match wins: 2048 gives m2048, 2049 gives m4096, 4097 gives +4096. Zero or a negative size
// lands in m512.
std::string MetaFirebaseEvents::GetUserRamSegment(int ramMB) {
    if (ramMB <= 512) return "m512";
    if (ramMB <= 1024) return "m1024";
    if (ramMB <= 2048) return "m2048";
    if (ramMB <= 4096) return "m4096";
    return "+4096";
}

void MetaFirebaseEvents::Set_DeveloperVersion(bool _isDeveloperVersion) {
    isDeveloperVersion = _isDeveloperVersion;
}

// Takes the list by value because it appends to it; the caller's own parameters come first and the
// three shared ones last.
void MetaFirebaseEvents::LogEvent(const std::string& eventKey, Parameters dc) {
    const MetaData* meta = MetaData::instance.get();
    dc.emplace_back("dev_mode", isDeveloperVersion ? 1 : 0);
    // Events may be logged while no MetaData exists; play time and race are then reported as 0.
    dc.emplace_back("seconds_played", meta ? meta->Return_TimePlayed() : 0);
    dc.emplace_back("current_race", meta ? meta->race : 0);
    std::vector<AnalyticsParameter> list;
    for (const auto& [name, value] : dc)
        if (auto p = Map(name, value)) list.push_back(std::move(*p));
    // The list is built on every platform, but only mobile hands it to the service.
    if (engine::sdk::ServiceSettings::current().mobile()) Analytics::instance().LogEvent(eventKey, list);
}

void MetaFirebaseEvents::EarnVirtualCurrency(const std::string& virtualCurrencyName, int value,
                                             const std::string& context) {
    LogEvent("earn_virtual_currency",
             {{"virtual_currency_name", virtualCurrencyName}, {"value", value}, {"source_id", context}});
}

void MetaFirebaseEvents::SpendVirtualCurrency(const std::string& virtualCurrencyName, int value,
                                              const std::string& item) {
    LogEvent("spend_virtual_currency",
             {{"virtual_currency_name", virtualCurrencyName}, {"value", value}, {"item_name", item}});
}

void MetaFirebaseEvents::CarUpgrade(int carTier, const std::string& stat, int level) {
    std::string lower = stat;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold. "Nitro" is sent as "nitro", so spellings that differ only in
    // case count as one stat.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    LogEvent("car_upgrade", {{"car_tier", carTier}, {"stat", lower}, {"level", level}});
}

void MetaFirebaseEvents::CarTierComplete(int completedCarTier) {
    LogEvent("tier_complete", {{"tier", completedCarTier}});
}

void MetaFirebaseEvents::LevelLoad(const std::string& world, int index, bool mirror, bool inverse, int cars,
                                   int powerPlayer, int powerEnemy) {
    LogEvent("level_load", Track(world, index, mirror, inverse, cars, powerPlayer, powerEnemy));
}

void MetaFirebaseEvents::LevelStart(const std::string& world, int index, bool mirror, bool inverse, int cars,
                                    int powerPlayer, int powerEnemy, float secondsLoad) {
    Parameters dc = Track(world, index, mirror, inverse, cars, powerPlayer, powerEnemy);
    dc.emplace_back("seconds_to_load", secondsLoad);
    LogEvent("level_start", std::move(dc));
}

// Sends the seven track parameters plus four of its own, and LogEvent adds three, which makes 14.
// Names shared with level_start, such as seconds_to_load, should change in both methods together.
void MetaFirebaseEvents::LevelEnd(const std::string& world, int index, bool mirror, bool inverse, int cars,
                                  int powerPlayer, int powerEnemy, float secondsLoad, float secondsPlay,
                                  int result, int nitrosUsed) {
    Parameters dc = Track(world, index, mirror, inverse, cars, powerPlayer, powerEnemy);
    dc.emplace_back("seconds_to_load", secondsLoad);
    dc.emplace_back("seconds_to_complete", secondsPlay);
    dc.emplace_back("player_pos", result);
    dc.emplace_back("nitros_used", nitrosUsed);
    LogEvent("level_end", std::move(dc));
}

// An impression without a known revenue passes an empty value; Map drops it, so the event carries
// no "value" instead of a misleading zero.
void MetaFirebaseEvents::AdImpression(const std::string& name, const std::string& platform,
                                      const std::string& source, const std::string& unitName,
                                      const std::string& format, const std::string& currency,
                                      std::optional<double> value) {
    LogEvent("ad_impression", {{"ad_name", name},
                               {"ad_platform", platform},
                               {"ad_source", source},
                               {"ad_unit_name", unitName},
                               {"ad_format", format},
                               {"currency", currency},
                               {"value", value}});
}

void MetaFirebaseEvents::Send_Consent(const std::string& consentBits) {
    // The plug-in's string comes from outside: a purpose it does not reach counts as not granted.
    if (consentBits.size() < 10)
        engine::Log::Warning("analytics: the consent bits hold " + std::to_string(consentBits.size()) +
                             " purposes of 10; the missing ones are denied");
    // The length test must come before the index. Any character other than '1' denies: with
    // "1011", positions 0, 2 and 3 are granted and position 9, which is missing, is denied.
    auto at = [&consentBits](size_t i) {
        return i < consentBits.size() && consentBits[i] == '1' ? ConsentStatus::Granted
                                                               : ConsentStatus::Denied;
    };
    Analytics::instance().SetConsent({{ConsentType::AnalyticsStorage, at(9)},
                                      {ConsentType::AdStorage, at(0)},
                                      {ConsentType::AdUserData, at(3)},
                                      {ConsentType::AdPersonalization, at(2)}});
}

// The local log gets the text on every platform, the crash service on mobile only.
void MetaFirebaseEvents::LogCrashlytics(const std::string& errorLog) {
    engine::Log::Error(errorLog);
    if (engine::sdk::ServiceSettings::current().mobile()) Analytics::instance().CrashLog(errorLog);
}
