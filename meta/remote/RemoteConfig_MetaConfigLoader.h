#pragma once
// The loader of the remote economy ("Meta_Config_Dev" / "Meta_Config_Prod"), copied into the shared
// economy unless it keeps its local values.

#include <optional>

#include "meta/data/MetaConfigData.h"
#include "online/remote/RemoteConfig_DataLoader.h"

class RemoteConfig_MetaConfigLoader : public RemoteConfig_DataLoader {
public:
    // The last economy record read.
    std::optional<MetaConfigData> metaConfig;

    void LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) override;
};
