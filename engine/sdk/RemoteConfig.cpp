/*
 * Names the fetch states and passes the default instance's access and replacement to the shared
 * back-end slot.
 */
#include "engine/sdk/RemoteConfig.h"

#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/LocalRemoteConfig.h"

namespace engine::sdk {
const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached only by a value outside the enumeration, since the switch returns for each named
    // state.
    return "Pending";
}

RemoteConfig& RemoteConfig::DefaultInstance() {
    return BackendSlot<RemoteConfig, LocalRemoteConfig>::Get();
}

void RemoteConfig::SetDefaultInstance(std::unique_ptr<RemoteConfig> backend) {
    BackendSlot<RemoteConfig, LocalRemoteConfig>::Set(std::move(backend));
}

}  // namespace engine::sdk
