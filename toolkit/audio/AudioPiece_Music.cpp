/*
 * Adds the loop settings to the shared field visit and copy; copying from a piece of another kind
 * leaves this piece's loop settings as they were.
 */
#include "toolkit/audio/AudioPiece_Music.h"

void AudioPiece_Music::Fields(engine::FieldVisitor& v) {
    AudioPiece::Fields(v);
    v("canLoop", canLoop);
    v("playStart", playStart);
    v("loopStart", loopStart);
    v("loopEnd", loopEnd);
}

void AudioPiece_Music::Set(const AudioPiece& other) {
    AudioPiece::Set(other);
    if (auto* music = dynamic_cast<const AudioPiece_Music*>(&other)) {
        canLoop = music->canLoop;
        playStart = music->playStart;
        loopStart = music->loopStart;
        loopEnd = music->loopEnd;
    }
}
