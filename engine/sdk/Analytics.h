#pragma once
// The analytics and crash-report service as the game calls it: the dependency check, the crash-fatal
// switch, user properties, events with typed parameters, the consent settings, crash-log lines and
// custom keys. The local back end is installed unless another is.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Task.h"

namespace engine::sdk {

enum class DependencyStatus { Available, UnavailableOther };

struct DependencyCheck {
    DependencyStatus status = DependencyStatus::Available;
    // Why the check failed; empty when available.
    std::string failure;
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

const char* ToString(ConsentType type);
const char* ToString(ConsentStatus status);

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual Task<DependencyCheck> CheckAndFixDependenciesAsync() = 0;
    virtual void SetCrashReportsFatal(bool fatal) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
    virtual void CrashLog(const std::string& text) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;

    static Analytics& instance();
    // Installs a back end; none restores the local one.
    static void SetInstance(std::unique_ptr<Analytics> backend);
};

}  // namespace engine::sdk
