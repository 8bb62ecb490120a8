#pragma once
// The loader of the remote server record ("ServerData_Dev" / "ServerData_Prod"): the lock and version
// checks of the meta game take it from `onGetServerData`, none meaning access granted.

#include <optional>

#include "engine/core/Event.h"
#include "meta/data/ServerData.h"
#include "online/remote/RemoteConfig_DataLoader.h"

class RemoteConfig_ServerDataLoader : public RemoteConfig_DataLoader {
public:
    static inline engine::Event<const std::optional<ServerData>&> onGetServerData;

    // The last server record read.
    std::optional<ServerData> serverData;

    void LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) override;
};
