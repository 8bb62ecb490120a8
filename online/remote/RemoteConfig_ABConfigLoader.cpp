#include "online/remote/RemoteConfig_ABConfigLoader.h"

#include "engine/sdk/RemoteConfig.h"

void RemoteConfig_ABConfigLoader::LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) {
    const std::string text = _config.GetString(Key("ABData", _isDevVersion));
    // A value that does not fit is refused (logged) and counts as no overlay.
    abConfig = text.empty() ? std::nullopt : Remote_ABData::FromRemote(text);
}
