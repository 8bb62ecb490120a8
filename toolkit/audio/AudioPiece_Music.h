#pragma once
// A music piece: whether it loops, where a normal start begins, and the loop window that skips its intro.

#include "toolkit/audio/AudioPiece.h"

class AudioPiece_Music : public AudioPiece {
public:
    bool canLoop = true;
    float playStart = 0;
    float loopStart = 0;
    float loopEnd = 50000;

    void Fields(engine::FieldVisitor& v) override;
    void Set(const AudioPiece& other) override;
};
