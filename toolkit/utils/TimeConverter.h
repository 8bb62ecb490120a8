#pragma once
// Race and play durations as texts.

#include <string>

class TimeConverter {
public:
    // "mm : ss : mmm", e.g. 83.456 s gives "01 : 23 : 456".
    static std::string Return_ConvertToTime(float seconds);
    // "hh : mm : ss", e.g. 3725 s gives "01 : 02 : 05".
    static std::string Return_ConvertToTimeB(float seconds);
};
