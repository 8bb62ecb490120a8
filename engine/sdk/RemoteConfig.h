#pragma once
// The remote-configuration service as the game calls it: fetch with a minimum cache age, the status of
// the last fetch, activation of the fetched values, and the text value of a key. The local back end is
// installed unless another is.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace engine::sdk {

enum class LastFetchStatus { Success, Failure, Pending };

const char* ToString(LastFetchStatus status);

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    // Fetches unless the values fetched last are younger than `minimumCacheAgeSeconds`; a failed fetch
    // fails the task with the failure's text.
    virtual Task<void> FetchAsync(int64_t minimumCacheAgeSeconds) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    // Makes the fetched values the active ones; false when there was nothing new to activate.
    virtual Task<bool> ActivateAsync() = 0;
    // The active value of `key` as text; empty when the key is absent.
    virtual std::string GetString(const std::string& key) const = 0;

    static RemoteConfig& DefaultInstance();
    // Installs a back end; none restores the local one (with nothing fetched).
    static void SetDefaultInstance(std::unique_ptr<RemoteConfig> backend);
};

}  // namespace engine::sdk
