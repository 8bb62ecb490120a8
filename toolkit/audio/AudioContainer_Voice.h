#pragma once
// A voiced character (named by `containerName`) with its lines in each language.

#include <string>

#include "toolkit/audio/VoiceLanguageContainer.h"

class AudioContainer_Voice {
public:
    std::string containerName;
    std::string audioMixer;
    engine::List<VoiceLanguageContainer> languageContainer;

    void Fields(engine::FieldVisitor& v) {
        v("containerName", containerName);
        v("audioMixer", audioMixer);
        v("languageContainer", languageContainer);
    }
    VoiceLanguageContainer* Return_Language(std::string_view _language);
};
