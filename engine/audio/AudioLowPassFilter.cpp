/*
 * Works out the high-frequency gain afresh on each call at full level, so a changed cutoff or
 * enabled state shows in the next result.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/audio/AudioFilterResponse.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float AudioLowPassFilter::HighGain() const {
    return enabled() ? AudioFilterResponse::LowpassHighGain(cutoffFrequency) : 1;
}

void AudioLowPassFilter::Fields(FieldVisitor& v) {
    v("cutoffFrequency", cutoffFrequency);
    v("lowpassResonanceQ", lowpassResonanceQ);
}

}  // namespace engine

ENGINE_REGISTER_AS(engine::Component, engine::AudioLowPassFilter, "AudioLowPassFilter")
