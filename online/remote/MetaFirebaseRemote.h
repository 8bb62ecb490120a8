#pragma once
// The start-up of remote configuration: a fresh fetch at every start-up, activation, the developer-device
// decision and the loaders of the remote records. Its answer, true for a developer device, selects the
// developer keys for every loader.

#include <string>

#include "engine/core/Task.h"

namespace engine::sdk {
class RemoteConfig;
}
class RemoteConfig_List;

class MetaFirebaseRemote {
public:
    static inline RemoteConfig_List* remoteConfig_List = nullptr;
    static inline bool isDevVersion = false;

    // True for a developer device; false otherwise, or when nothing could be loaded.
    static engine::Task<bool> InitializeAsync();
    static engine::Task<engine::sdk::RemoteConfig*> Fetch_RemoteConfigData_Async();
    static engine::Task<engine::sdk::RemoteConfig*> GetUpdatedConfig();
    static bool Check_DevelopVersion(engine::sdk::RemoteConfig& _config);
    static void Get_RemoteConfigData(engine::sdk::RemoteConfig& _config);
};
