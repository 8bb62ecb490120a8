#pragma once
// A named set of music pieces ("Music - Menu", "Music - Race"); a random piece is drawn from the engine's
// shared random sequence.

#include <string>

#include "toolkit/audio/AudioPiece_Music.h"

class AudioContainer_Music {
public:
    std::string containerName;
    std::string audioMixer;
    engine::List<AudioPiece_Music> musicContainer;

    void Fields(engine::FieldVisitor& v) {
        v("containerName", containerName);
        v("audioMixer", audioMixer);
        v("musicContainer", musicContainer);
    }
    AudioPiece_Music* Return_Music_ByName(std::string_view _name);
    AudioPiece_Music* Return_Music_Random();
};
