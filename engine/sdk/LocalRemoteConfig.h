#pragma once
// Remote configuration from one JSON document (key to value) fetched over HTTP from the address of the
// settings. A value that is text is the key's value as it stands; any other JSON value is its JSON text.

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfig.h"

namespace engine::sdk {

class LocalRemoteConfig : public RemoteConfig {
public:
    Task<void> FetchAsync(int64_t minimumCacheAgeSeconds) override;
    LastFetchStatus lastFetchStatus() const override { return status_; }
    Task<bool> ActivateAsync() override;
    std::string GetString(const std::string& key) const override;

    // The values of a document; none, with the reason, when it is not one JSON object.
    static std::optional<std::map<std::string, std::string>> ReadDocument(const std::string& text,
                                                                          std::string& error);

private:
    LastFetchStatus status_ = LastFetchStatus::Pending;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
    std::optional<std::chrono::steady_clock::time_point> fetchedAt_;
};

}  // namespace engine::sdk
