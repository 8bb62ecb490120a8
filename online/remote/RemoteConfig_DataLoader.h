#pragma once
// One loader of remote records: turns the keys it owns of the activated remote configuration into the
// game's configuration. Loaders are configuration assets listed in `RemoteConfig_List`.

#include <string>

#include "engine/core/Object.h"

namespace engine::sdk {
class RemoteConfig;
}

class RemoteConfig_DataLoader : public engine::Object {
public:
    // `_isDevVersion` picks the developer keys ("_Dev") over everybody's ("_Prod").
    virtual void LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) = 0;

    // The key of a record for this device: `_stem` + "_Dev" or "_Prod".
    static std::string Key(const std::string& _stem, bool _isDevVersion);
};
