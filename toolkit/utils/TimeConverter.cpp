/*
 * Splits a duration into whole units by removing the larger ones first and dropping any remaining
 * fraction.
 */
#include "toolkit/utils/TimeConverter.h"

#include <cstdio>

std::string TimeConverter::Return_ConvertToTime(float s) {
    // Minutes are not wrapped into hours: 3725 s gives "62 : 05 : 000".
    int m = static_cast<int>(s) / 60;
    int sec = static_cast<int>(s - 60.0f * m);
    int ms = static_cast<int>(s * 1000.0f - (60000.0f * m + 1000.0f * sec));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d : %02d : %03d", m, sec, ms);
    return buf;
}

std::string TimeConverter::Return_ConvertToTimeB(float s) {
    int h = static_cast<int>(s) / 3600;
    // For 3725 s, 125 s remain after one hour, giving 2 minutes and then 5 seconds.
    int m = static_cast<int>(s - 3600.0f * h) / 60;
    int sec = static_cast<int>(s - (3600.0f * h + 60.0f * m));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d : %02d : %02d", h, m, sec);
    return buf;
}
