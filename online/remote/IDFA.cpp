/*
 * Reads the advertising identifier through the Android bridge, turning a standard exception into
 * "".
 */
#include "online/remote/IDFA.h"

#include <exception>

#include "engine/platform/AndroidBridge.h"

std::string IDFA::GetAndroidAdvertiserId() {
    try {
        return engine::platform::AndroidBridge::current().AdvertisingId();
    } catch (const std::exception&) {
        return "";
    }
}
