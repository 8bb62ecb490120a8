#include "meta/remote/RemoteConfig_MetaConfigLoader.h"

#include "engine/sdk/RemoteConfig.h"
#include "meta/data/Meta_Config.h"

void RemoteConfig_MetaConfigLoader::LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) {
    Meta_Config* economy = Meta_Config::instance.get();
    if (economy && economy->useLocalData) return;
    const std::string text = _config.GetString(Key("Meta_Config", _isDevVersion));
    // A value that does not fit is refused (logged) and changes nothing, as an empty one.
    metaConfig = text.empty() ? std::nullopt : MetaConfigData::FromRemote(text);
    if (metaConfig && economy) economy->AssignData(*metaConfig);
}
