#pragma once
// Puts the process in a time zone for as long as it lives, then back in the zone it had (or none).

#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

class LocalZone {
public:
    LocalZone() {
        const char* tz = std::getenv("TZ");
        had_ = tz != nullptr;
        old_ = tz ? tz : "";
    }
    explicit LocalZone(const char* zone) : LocalZone() { Set(zone); }
    ~LocalZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

    static void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::string old_;
    bool had_ = false;
};

}  // namespace testing_support
