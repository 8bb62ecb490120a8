#pragma once
// The advertisement state of one start-up of the advertisement layer; never saved.

#include <cstdint>

class IronSource_Data {
public:
    // Interstitials are shown only while it is set.
    bool adsEnabled = true;
    // Server time of the first daily video.
    int64_t lastFirstVideoScene = 0;
    // Daily videos watched.
    int32_t videosSeen = 0;
};
