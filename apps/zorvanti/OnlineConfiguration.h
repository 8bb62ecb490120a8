#pragma once
// The online services' configuration of the boot scene: the remote-configuration loaders in their order
// (the tuning overlay, the economy, the server record) and the daily ladder's numbers, published with the
// other configurations.

#include "meta/remote/RemoteConfig_MetaConfigLoader.h"
#include "meta/remote/RemoteConfig_ServerDataLoader.h"
#include "online/dailyvideo/IronSource_DailyVideo_Config.h"
#include "online/remote/RemoteConfig_ABConfigLoader.h"
#include "online/remote/RemoteConfig_List.h"

class OnlineConfiguration {
public:
    OnlineConfiguration();
    OnlineConfiguration(const OnlineConfiguration&) = delete;
    OnlineConfiguration& operator=(const OnlineConfiguration&) = delete;
    // Makes them the shared instances.
    void Publish();

private:
    RemoteConfig_ABConfigLoader abLoader_;
    RemoteConfig_MetaConfigLoader metaLoader_;
    RemoteConfig_ServerDataLoader serverLoader_;
    RemoteConfig_List remoteList_;
    IronSource_DailyVideo_Config dailyVideo_;
};
