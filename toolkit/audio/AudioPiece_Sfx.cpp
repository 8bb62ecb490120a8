/*
 * Visits an effect's fields after the shared ones, and draws its pitch for a play.
 */
#include "toolkit/audio/AudioPiece_Sfx.h"

#include "toolkit/audio/AudioRandom.h"

void AudioPiece_Sfx::Fields(engine::FieldVisitor& v) {
    AudioPiece::Fields(v);
    v("minPitch", minPitch);
    v("maxPitch", maxPitch);
    v("loop", loop);
}

void AudioPiece_Sfx::Set(const AudioPiece& other) {
    AudioPiece::Set(other);
    if (auto* sfx = dynamic_cast<const AudioPiece_Sfx*>(&other)) {
        minPitch = sfx->minPitch;
        maxPitch = sfx->maxPitch;
    }
}

float AudioPiece_Sfx::Return_Pitch() const {
    // A bound of 0 or less turns the draw off: 0 and 1.2 give 1.
    if (minPitch > 0 && maxPitch > 0) return AudioRandom::Range(minPitch, maxPitch);
    return 1;
}
