#pragma once
// A low-pass filter on the sound of every audio source of its object while it is enabled: frequencies
// above the cutoff fade (on OpenAL through its EFX filters, the null device keeps the gains it would hear).

#include "engine/core/Component.h"

namespace engine {

class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = 5000;  // Hz
    // Kept for content that sets it; the first-order filter the devices offer has no resonance.
    float lowpassResonanceQ = 1;

    // What the filter leaves of the high frequencies (1 when disabled).
    float HighGain() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
