/*
 * Pairs a language tag with its voice pieces; Fields exposes both by key, while the lookups search
 * the pieces and ignore the tag.
 */
#pragma once
// One language's lines of a voiced character.

#include <string>

#include "toolkit/audio/AudioPiece_Voice.h"

class VoiceLanguageContainer {
public:
    std::string language;
    engine::List<AudioPiece_Voice> voiceContainer;

    void Fields(engine::FieldVisitor& v) {
        v("language", language);
        v("voiceContainer", voiceContainer);
    }
    AudioPiece_Voice* Return_Voice_ByName(std::string_view _name);
    AudioPiece_Voice* Return_Voice_Random();
};
