#pragma once
// How much of the high and the low frequencies one first-order low-pass or high-pass lets through: the
// gain at the reference frequencies the devices are given (high frequencies at 5 kHz, low at 250 Hz),
// blended with the dry sound by the effect's level (0 bypassed, 1 fully applied).

namespace engine {

class AudioFilterResponse {
public:
    static constexpr float kHighReference = 5000;
    static constexpr float kLowReference = 250;

    // 1 (untouched) for a cutoff of 0 or below.
    static float LowpassHighGain(float cutoff, float level = 1);
    static float HighpassLowGain(float cutoff, float level = 1);
};

}  // namespace engine
