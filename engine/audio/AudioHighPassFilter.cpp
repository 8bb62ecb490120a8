/*
 * Derives a low-frequency gain from the cutoff, answering 1 while disabled; highpassResonanceQ is
 * a visited field that plays no part in the gain.
 */
#include "engine/audio/AudioHighPassFilter.h"

#include "engine/audio/AudioFilterResponse.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float AudioHighPassFilter::LowGain() const {
    return enabled() ? AudioFilterResponse::HighpassLowGain(cutoffFrequency) : 1;
}

void AudioHighPassFilter::Fields(FieldVisitor& v) {
    v("cutoffFrequency", cutoffFrequency);
    v("highpassResonanceQ", highpassResonanceQ);
}

}  // namespace engine

ENGINE_REGISTER_AS(engine::Component, engine::AudioHighPassFilter, "AudioHighPassFilter")
