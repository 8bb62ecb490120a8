#pragma once
// A sound effect: a pitch range drawn from on each play, and whether it loops on its source.

#include "toolkit/audio/AudioPiece.h"

class AudioPiece_Sfx : public AudioPiece {
public:
    float minPitch = 1;
    float maxPitch = 1;
    bool loop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Set(const AudioPiece& other) override;
    // A pitch between the two bounds, both included, when both are above 0; else 1.
    float Return_Pitch() const;
};
