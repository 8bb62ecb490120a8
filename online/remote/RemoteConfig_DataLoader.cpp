/*
 * Builds record keys by suffix: "ABData" becomes "ABData_Dev" or "ABData_Prod".
 */
#include "online/remote/RemoteConfig_DataLoader.h"

#include <string>

std::string RemoteConfig_DataLoader::Key(const std::string& _stem, bool _isDevVersion) {
    return _stem + (_isDevVersion ? "_Dev" : "_Prod");
}
