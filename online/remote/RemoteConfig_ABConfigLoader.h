#pragma once
// The loader of the remote tuning overlay ("ABData_Dev" / "ABData_Prod"), which the boot lays over the
// tuning profile once the meta load has finished.

#include <optional>

#include "online/remote/RemoteConfig_DataLoader.h"
#include "shell/game/Remote_ABData.h"

class RemoteConfig_ABConfigLoader : public RemoteConfig_DataLoader {
public:
    // The last overlay read, or none.
    static inline std::optional<Remote_ABData> abConfig;

    void LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) override;
};
