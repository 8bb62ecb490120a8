/*
 * Holds the one bridge of the process, making the desktop one on demand, and packs colours.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/platform/DesktopAndroidBridge.h"

namespace engine::platform {
namespace {
std::unique_ptr<AndroidBridge>& bridge() {
    static std::unique_ptr<AndroidBridge> b;
    return b;
}
}  // namespace

int32_t AndroidBridge::ColorArgb(int alpha, int red, int green, int blue) const {
    // Only the low 8 bits count, so 256 becomes 0; unsigned shifts let (255, 0, 128, 255) give
    // 0xFF0080FF.
    auto byte = [](int v) { return static_cast<uint32_t>(v & 0xFF); };
    return static_cast<int32_t>(byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue));
}

AndroidBridge& AndroidBridge::current() {
    if (!bridge()) bridge() = std::make_unique<DesktopAndroidBridge>();
    return *bridge();
}

// Destroys the previous bridge, so references taken from current() before this must not be used.
void AndroidBridge::SetCurrent(std::unique_ptr<AndroidBridge> b) { bridge() = std::move(b); }

}  // namespace engine::platform
