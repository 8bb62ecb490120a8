/*
 * Both lookups hand voiceContainer to the shared audio_lookup helpers; the lambda makes the
 * by-name search compare each piece's name field.
 */
#include "toolkit/audio/VoiceLanguageContainer.h"

#include "toolkit/audio/AudioLookup.h"

AudioPiece_Voice* VoiceLanguageContainer::Return_Voice_ByName(std::string_view _name) {
    return audio_lookup::FirstByName(voiceContainer, _name, [](const AudioPiece& p) { return p.name; });
}

AudioPiece_Voice* VoiceLanguageContainer::Return_Voice_Random() {
    return audio_lookup::Random(voiceContainer);
}
