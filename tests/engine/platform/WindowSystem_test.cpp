// Whether a window may be tried, from the environment, and which video drivers show one.
#include "engine/platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using engine::platform::WindowSystem;

namespace {

// Sets (or unsets, with none) an environment variable for as long as it lives.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before the variable is changed, because the
        // pointer from getenv may stop being valid once setenv or unsetenv runs.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Puts back what the constructor found. A variable that was unset is unset again, not left as
    // an empty string, which is why the old value is optional.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(WindowSystem, AWindowIsTriedOnlyWithADisplayOrADriverAskedFor) {
    using V = std::optional<std::string>;
    struct Case {
        V display, wayland, driver;
        bool mayTry;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, false},
        {"", "", std::nullopt, false},  // set but empty names no display
        {":0", std::nullopt, std::nullopt, true},
        {std::nullopt, "wayland-0", std::nullopt, true},
        {std::nullopt, std::nullopt, "offscreen", true},
        {std::nullopt, std::nullopt, "kmsdrm", true},
    };
    for (const Case& c : cases) {
        // All three variables are set or unset for each row, so the machine's own display settings
        // cannot decide the result. The guards restore them at the end of each pass.
        EnvVar d("DISPLAY", c.display), w("WAYLAND_DISPLAY", c.wayland), v("SDL_VIDEODRIVER", c.driver);
        // An empty answer means a window may be tried; otherwise the text gives the reason.
        const std::string why = WindowSystem::WhyNoWindow();
        EXPECT_EQ(why.empty(), c.mayTry) << c.display.value_or("-") << " " << c.wayland.value_or("-") << " "
                                        << c.driver.value_or("-");
        if (!c.mayTry) {
            EXPECT_NE(why.find("no display"), std::string::npos) << why;
        }
    }
}

TEST(WindowSystem, DriversThatDrawNowhereCountOnlyWhenAskedFor) {
    using V = std::optional<std::string>;
    struct Case {
        const char* driver;
        // The value of SDL_VIDEODRIVER, or none to leave it unset.
        V asked;
        bool shows;
    };
    // Asking for a driver that draws nowhere counts only for that very driver: "offscreen" shows
    // when "offscreen" is asked for, while "dummy" does not.
    const Case cases[] = {
        {"x11", std::nullopt, true},        {"wayland", std::nullopt, true},
        {"offscreen", std::nullopt, false}, {"dummy", std::nullopt, false},
        {"offscreen", "offscreen", true},   {"dummy", "offscreen", false},
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        EnvVar v("SDL_VIDEODRIVER", c.asked);
        EXPECT_EQ(WindowSystem::Shows(c.driver), c.shows) << c.driver << " asked " << c.asked.value_or("-");
    }
    EXPECT_EQ(WindowSystem::VideoDriver(), "") << "video is not running";
}
