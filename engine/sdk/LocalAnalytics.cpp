/*
 * The recording calls each build a small JSON object whose "call" field names its kind and pass it
 * to Write, which appends it to one of two files and then, if the settings name a collector, posts
 * the same text. Requests stay in posts_ until pendingPosts finds them done, and Write runs that
 * sweep before it adds another, so no separate update step is needed. ReadLines goes the other way
 * and parses a file back.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {
namespace {
std::string PathOf(const std::string& fileName) {
    return Application::persistentDataPath() + "/" + fileName;
}

Json ParameterJson(const AnalyticsParameter& p) {
    Json j{{"name", p.name}};
    std::visit(
        [&j](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The last branch takes whatever is neither text nor int64_t, so a further alternative
            // in the variant would be labelled "double" without a compile error. An int64_t 3
            // gives type "long" and value 3.
            j["type"] = std::is_same_v<V, std::string> ? "string"
                        : std::is_same_v<V, int64_t>   ? "long"
                                                       : "double";
            j["value"] = v;
        },
        p.value);
    return j;
}
}  // namespace

LocalAnalytics::LocalAnalytics() = default;
LocalAnalytics::~LocalAnalytics() = default;

Task<DependencyCheck> LocalAnalytics::CheckAndFixDependenciesAsync() {
    co_await NextFrame();
    // The settings are read after the wait, so the reference is not held across a suspension.
    const std::string& answer = ServiceSettings::current().analyticsDependency;
    DependencyCheck check;
    if (answer != "available")
        check = {DependencyStatus::UnavailableOther, "dependency check failed: " + answer};
    Write(kAnalyticsFile,
          {{"call", "dependencies"}, {"available", check.status == DependencyStatus::Available}});
    co_return check;
}

void LocalAnalytics::SetCrashReportsFatal(bool fatal) {
    // The switch is recorded in the crash file beside the log lines and custom keys; it changes no
    // state in this class.
    Write(kCrashFile, {{"call", "fatal"}, {"fatal", fatal}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Write(kAnalyticsFile, {{"call", "user_property"}, {"name", name}, {"value", value}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Starting from an explicit array makes an event without parameters write [] and not null.
    Json list = Json::array();
    for (const auto& p : parameters) list.push_back(ParameterJson(p));
    Write(kAnalyticsFile, {{"call", "event"}, {"name", name}, {"parameters", std::move(list)}});
}

void LocalAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    Json settings = Json::object();
    for (auto& [type, status] : consent) settings[ToString(type)] = ToString(status);
    Write(kAnalyticsFile, {{"call", "consent"}, {"consent", std::move(settings)}});
}

void LocalAnalytics::CrashLog(const std::string& text) {
    Write(kCrashFile, {{"call", "log"}, {"text", text}});
}

void LocalAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    Write(kCrashFile, {{"call", "key"}, {"key", key}, {"value", value}});
}

size_t LocalAnalytics::pendingPosts() {
    // Finished requests are dropped whether they succeeded or failed; a failed post is not sent
    // again, but its line was already offered to the file.
    std::erase_if(posts_, [this](const std::unique_ptr<net::HttpRequest>& r) {
        if (!r->isDone()) return false;
        if (!r->error().empty() && !warnedPost_) {
            // Once per run: a collector that is down would otherwise fill the log.
            Log::Warning("analytics: the collector did not take an event: " + r->error());
            warnedPost_ = true;
        }
        return true;
    });
    return posts_.size();
}

void LocalAnalytics::Write(const char* fileName, Json line) {
    std::error_code ec;
    // With an error code the call does not throw; a missing folder then shows up as the failed
    // stream below.
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    // The dump has no line breaks, and breaks inside strings are escaped, so one call stays one
    // line for ReadLines. Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::ofstream out(PathOf(fileName), std::ios::app | std::ios::binary);
    out << text << '\n';
    if (!out) Log::Warning(std::string("analytics: '") + fileName + "' cannot be written");
    const std::string& collector = ServiceSettings::current().analyticsUrl;
    if (collector.empty()) return;
    // Sweeping first keeps finished posts from counting towards the limit of 64. At the limit the
    // event is not posted.
    pendingPosts();
    // A collector that never answers must not pile up requests without bound.
    if (posts_.size() >= 64) return;
    posts_.push_back(net::HttpRequest::Post(collector, text, "application/json"));
}

std::vector<Json> LocalAnalytics::ReadLines(const std::string& fileName) {
    std::vector<Json> lines;
    // A file that does not exist gives no lines, so the result is empty.
    std::ifstream in(PathOf(fileName), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (auto j = ParseJson(line, fileName)) lines.push_back(std::move(*j));
    return lines;
}

}  // namespace engine::sdk
