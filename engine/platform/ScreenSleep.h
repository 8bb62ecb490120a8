#pragma once
// How long the screen may stay on without input before the device dims it: never, or as the system's own
// setting says. In a window this is the desktop's screen saver.

namespace engine::platform {

class ScreenSleep {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // One of the two values above; any other is taken as the system's setting.
    static void SetTimeout(int timeout);
    static int timeout() { return timeout_; }

private:
    static inline int timeout_ = SystemSetting;
};

}  // namespace engine::platform
