/*
 * Converts between second counts and UTC calendar fields with integer arithmetic alone, using no
 * time zone or C library calendar. Both directions count years from 1 March, which puts the leap
 * day at the end of the year, and work in 400-year eras of 146097 days. The shift of 719468 days
 * moves the origin between 0000-03-01 and 1970-01-01.
 */
#include "toolkit/utils/SystemUtils.h"

#include <chrono>

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian), valid for any year.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, so `yoe` stays
    // within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 2 / 5 + 1 - 1 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int SystemUtils::GetCurrentTimeStamp() {
    auto now = std::chrono::system_clock::now();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

SystemUtils::DateTime SystemUtils::FromTimeStampToDateTime(int64_t seconds) {
    // Rounds down before 1970 too: -1 gives day -1 and rest 86399, which is 1969-12-31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    DateTime dt;
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts months from March as 0, so 10 and 11 are January and February, which the next
    // line moves into the following calendar year.
    dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    dt.year = static_cast<int>(yoe + era * 400 + (dt.month <= 2));
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest % 3600 / 60);
    dt.second = static_cast<int>(rest % 60);
    return dt;
}

int64_t SystemUtils::FromDateTimeToTimestamp(const DateTime& d) {
    return DaysFromCivil(d.year, static_cast<unsigned>(d.month), static_cast<unsigned>(d.day)) * 86400 +
           d.hour * 3600 + d.minute * 60 + d.second;
}

SystemUtils::DateTime SystemUtils::Now() { return FromTimeStampToDateTime(GetCurrentTimeStamp()); }
