#pragma once
// Analytics and crash reports kept in the persistent data folder: every call is one JSON line appended to
// "analytics.jsonl" (properties, events, consent, the fatal switch) or "crash_reports.jsonl" (crash-log
// lines and custom keys), and posted to the collector of the settings when one is named.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/sdk/Analytics.h"

namespace engine::net {
class HttpRequest;
}

namespace engine::sdk {

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kCrashFile = "crash_reports.jsonl";

    LocalAnalytics();
    ~LocalAnalytics() override;

    Task<DependencyCheck> CheckAndFixDependenciesAsync() override;
    void SetCrashReportsFatal(bool fatal) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
    void CrashLog(const std::string& text) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

    // Posts still on their way to the collector.
    size_t pendingPosts();

    // The lines of one of the files, parsed; lines that are not JSON are left out.
    static std::vector<Json> ReadLines(const std::string& fileName);

private:
    void Write(const char* fileName, Json line);
    std::vector<std::unique_ptr<net::HttpRequest>> posts_;
    bool warnedPost_ = false;
};

}  // namespace engine::sdk
