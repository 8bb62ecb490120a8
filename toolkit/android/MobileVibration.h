#pragma once
// Vibrates the phone through Android's vibrator service while vibration is switched on.

#include <cstdint>
#include <vector>

class MobileVibration {
public:
    static void SetState(bool state);
    static bool activated();
    // The engine's default short buzz.
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    // Reaches the vibrator whether vibration is on or not.
    static void CancelVibration();
    static bool Return_IsAndroid() { return true; }
};
