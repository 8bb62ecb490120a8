/*
 * Values pass through two stages: FetchAsync puts a parsed document in fetched_, and ActivateAsync
 * moves it to active_, the only map GetString reads. A fetch therefore changes nothing the game
 * sees until it is activated.
 */
#include "engine/sdk/LocalRemoteConfig.h"

#include <stdexcept>

#include "engine/core/JsonFields.h"
#include "engine/sdk/HttpFetch.h"
#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ReadDocument(const std::string& text,
                                                                                  std::string& error) {
    auto doc = ParseJson(text, "the remote configuration");
    if (!doc || !doc->is_object()) {
        error = "the remote configuration is not one JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // The number 5 becomes "5"; text is taken directly because dump would put quotes around it.
    for (auto& [key, value] : doc->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

Task<void> LocalRemoteConfig::FetchAsync(int64_t minimumCacheAgeSeconds) {
    // The age counts from the last successful fetch, on a clock that wall-time changes do not
    // move. An age of 0 always fetches.
    if (fetchedAt_ &&
        std::chrono::steady_clock::now() - *fetchedAt_ < std::chrono::seconds(minimumCacheAgeSeconds))
        co_return;
    status_ = LastFetchStatus::Pending;
    const ServiceSettings& s = ServiceSettings::current();
    FetchResult r = co_await HttpFetch::GetAsync(s.remoteConfigUrl, s.requestTimeoutMs);
    std::string error = r.error;
    std::optional<std::map<std::string, std::string>> values;
    if (r.ok()) values = ReadDocument(r.body, error);
    // A failure leaves the fetched and active values, and the time of the last success, as they
    // were.
    if (!values) {
        status_ = LastFetchStatus::Failure;
        throw std::runtime_error("remote configuration fetch failed: " + error);
    }
    fetched_ = std::move(values);
    fetchedAt_ = std::chrono::steady_clock::now();
    status_ = LastFetchStatus::Success;
}

Task<bool> LocalRemoteConfig::ActivateAsync() {
    if (!fetched_) co_return false;
    // The whole map is replaced, so keys absent from the new document disappear.
    active_ = std::move(*fetched_);
    fetched_.reset();
    co_return true;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

}  // namespace engine::sdk
