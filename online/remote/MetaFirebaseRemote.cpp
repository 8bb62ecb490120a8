#include "online/remote/MetaFirebaseRemote.h"

#include <exception>

#include "engine/sdk/RemoteConfig.h"
#include "engine/serial/OutsideJson.h"
#include "online/remote/IDFA.h"
#include "online/remote/RemoteConfig_List.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr const char* kSystem = "Firebase";

void Error(const std::string& text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Error);
}
}  // namespace

engine::Task<bool> MetaFirebaseRemote::InitializeAsync() {
    remoteConfig_List = RemoteConfig_List::instance.get();
    engine::sdk::RemoteConfig* config = co_await Fetch_RemoteConfigData_Async();
    if (!config) {
        Error("REMOTE CONFIG NO CARGADO");
        co_return false;
    }
    isDevVersion = Check_DevelopVersion(*config);
    Get_RemoteConfigData(*config);
    co_return isDevVersion;
}

engine::Task<engine::sdk::RemoteConfig*> MetaFirebaseRemote::Fetch_RemoteConfigData_Async() {
    engine::sdk::RemoteConfig& config = engine::sdk::RemoteConfig::DefaultInstance();
    std::string failure;
    try {
        // No cached values: every start-up fetches afresh.
        co_await config.FetchAsync(0);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        Error("Fetch failed: " + failure);
        co_return nullptr;
    }
    co_return co_await GetUpdatedConfig();
}

engine::Task<engine::sdk::RemoteConfig*> MetaFirebaseRemote::GetUpdatedConfig() {
    engine::sdk::RemoteConfig& config = engine::sdk::RemoteConfig::DefaultInstance();
    if (config.lastFetchStatus() != engine::sdk::LastFetchStatus::Success) {
        Error(std::string("GetUpdatedConfig was unsuccessful\nLastFetchStatus: ") +
              ToString(config.lastFetchStatus()));
        co_return nullptr;
    }
    try {
        co_await config.ActivateAsync();
    } catch (const std::exception& e) {
        // The values fetched before stay active; the loaders read those.
        Error(std::string("Activate failed: ") + e.what());
    }
    co_return &config;
}

bool MetaFirebaseRemote::Check_DevelopVersion(engine::sdk::RemoteConfig& _config) {
    const std::string text = _config.GetString("IDFA");
    if (text.empty()) return false;
    auto idfa = engine::OutsideJson::Read<IDFA>(text, "IDFA");
    if (!idfa) return false;
    // The identifier is the device's: it is never written to a log.
    const std::string id = IDFA::GetAndroidAdvertiserId();
    // An identifier that cannot be read must not match an empty entry of the list.
    if (id.empty()) return false;
    for (const std::string& entry : idfa->list)
        if (entry == id) return true;
    return false;
}

void MetaFirebaseRemote::Get_RemoteConfigData(engine::sdk::RemoteConfig& _config) {
    if (!remoteConfig_List) return;
    // Copied first: a loader may not change the list under the walk.
    const auto loaders = remoteConfig_List->remoteConfigDataLoaders;
    for (const auto& loader : loaders)
        if (loader) loader->LoadData(_config, isDevVersion);
}
