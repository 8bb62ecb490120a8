#pragma once
// The loaders of remote records, run in order once the remote configuration is activated. Published as
// the shared instance with the other configurations at boot.

#include <vector>

#include "engine/core/Object.h"
#include "online/remote/RemoteConfig_DataLoader.h"

class RemoteConfig_List : public engine::Object {
public:
    static inline engine::Handle<RemoteConfig_List> instance;

    std::vector<engine::Handle<RemoteConfig_DataLoader>> remoteConfigDataLoaders;
};
