/*
 * Reads the server record, keeps the parsed result and passes it on to the listeners.
 */
#include "meta/remote/RemoteConfig_ServerDataLoader.h"

#include "engine/sdk/RemoteConfig.h"

void RemoteConfig_ServerDataLoader::LoadData(engine::sdk::RemoteConfig& _config, bool _isDevVersion) {
    const std::string text = _config.GetString(Key("ServerData", _isDevVersion));
    serverData = text.empty() ? std::nullopt : ServerData::FromRemote(text);
    // Runs for an empty record too, so listeners hear of each load.
    onGetServerData.Invoke(serverData);
}
