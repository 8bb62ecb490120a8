#pragma once
// The server's time for the daily ladder: a GET of the time-stamp endpoint ("/timestamp.php" on the
// developer's web server, whose address is a setting), answering the Unix time in decimal.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Task.h"

class IronSource_DailyVideo_TimeStamp {
public:
    // The endpoint of the settings.
    static std::string url();
    // 0 when the endpoint fails, answers no number or does not answer within the settings' time limit.
    static engine::Task<int64_t> Return_TimeStamp();
    static engine::Task<int64_t> Return_TimeStamp(std::string temp);
    // A body as the endpoint's number: decimal digits, optionally signed and surrounded by white space.
    static std::optional<int64_t> Parse(const std::string& body);
};
