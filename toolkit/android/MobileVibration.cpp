/*
 * Gates each vibration request on one process-wide switch that starts off; a request made before
 * SetState(true) is dropped, not queued.
 */
#include "toolkit/android/MobileVibration.h"

#include "engine/platform/AndroidBridge.h"

using engine::platform::AndroidBridge;

namespace {
bool& activatedFlag() {
    static bool activated = false;
    return activated;
}
}  // namespace

// Switching off does not stop a vibration already started; that takes a separate CancelVibration
// call.
void MobileVibration::SetState(bool state) { activatedFlag() = state; }
bool MobileVibration::activated() { return activatedFlag(); }

void MobileVibration::Vibrate() {
    if (activated()) AndroidBridge::current().VibrateDefault();
}
void MobileVibration::Vibrate(int64_t milliseconds) {
    if (activated()) AndroidBridge::current().Vibrate(milliseconds);
}
void MobileVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (activated()) AndroidBridge::current().Vibrate(pattern, repeat);
}
void MobileVibration::CancelVibration() { AndroidBridge::current().CancelVibration(); }
