#pragma once
// The remote-configuration document the content server serves: one JSON object of keys and records,
// from content/remote/RemoteConfig.json (the developer devices' list and the tuning and server records),
// with the economy of the config bundle added as "Meta_Config_Dev" and "Meta_Config_Prod" (its local
// switch left out), so the economy has one source.

#include <string>

class RemoteConfigDocument {
public:
    static constexpr const char* kPath = "remote/RemoteConfig.json";
    // Writes `outFolder`/kPath; false, with the reason, when a source is missing or not a JSON object.
    static bool Write(const std::string& sourceFolder, const std::string& outFolder, std::string& error);
};
