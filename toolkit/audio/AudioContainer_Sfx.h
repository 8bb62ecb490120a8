#pragma once
// A named set of sound effects ("UI (Menu)", "UI (Race)") and the mixer group they play through.

#include <string>

#include "toolkit/audio/AudioPiece_Sfx.h"

class AudioContainer_Sfx {
public:
    std::string containerName;
    std::string audioMixer;
    engine::List<AudioPiece_Sfx> sfxContainer;

    void Fields(engine::FieldVisitor& v) {
        v("containerName", containerName);
        v("audioMixer", audioMixer);
        v("sfxContainer", sfxContainer);
    }
    AudioPiece_Sfx* Return_Sfx_ByName(std::string_view _name);
    AudioPiece_Sfx* Return_Sfx_Random();
};
