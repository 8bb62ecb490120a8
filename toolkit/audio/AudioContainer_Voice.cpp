/*
 * Finds a character's lines for one language by matching each entry's `language` through the
 * shared name lookup.
 */
#include "toolkit/audio/AudioContainer_Voice.h"

#include "toolkit/audio/AudioLookup.h"

VoiceLanguageContainer* AudioContainer_Voice::Return_Language(std::string_view _language) {
    return audio_lookup::FirstByName(languageContainer, _language,
                                     [](const VoiceLanguageContainer& l) { return l.language; });
}
