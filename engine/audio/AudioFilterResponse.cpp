/*
 * Computes a first-order filter's gain at a fixed reference frequency, then blends it with the dry
 * gain of 1 by level.
 */
#include "engine/audio/AudioFilterResponse.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioFilterResponse::LowpassHighGain(float cutoff, float level) {
    // The negated test also catches NaN.
    if (!(cutoff > 0)) return 1;
    float ratio = kHighReference / cutoff;
    // A cutoff of 5000 gives ratio 1 and wet about 0.707.
    float wet = 1 / std::sqrt(1 + ratio * ratio);
    level = std::clamp(level, 0.0f, 1.0f);
    return 1 - level * (1 - wet);
}

float AudioFilterResponse::HighpassLowGain(float cutoff, float level) {
    if (!(cutoff > 0)) return 1;
    float ratio = kLowReference / cutoff;
    float wet = ratio / std::sqrt(1 + ratio * ratio);
    level = std::clamp(level, 0.0f, 1.0f);
    return 1 - level * (1 - wet);
}

}  // namespace engine
