#pragma once
// Unix-style time stamps: whole seconds since 1970-01-01 00:00:00 UTC.

#include <ctime>
#include <cstdint>

class SystemUtils {
public:
    // A calendar date and time (UTC).
    struct DateTime {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        bool operator==(const DateTime&) const = default;
    };

    static int GetCurrentTimeStamp();
    static DateTime FromTimeStampToDateTime(int64_t seconds);
    static int64_t FromDateTimeToTimestamp(const DateTime& dateTime);
    static DateTime Now();
};
