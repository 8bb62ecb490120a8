/*
 * Finds a sound effect by its `name` or draws one at random, both through the shared lookup
 * helpers.
 */
#include "toolkit/audio/AudioContainer_Sfx.h"

#include "toolkit/audio/AudioLookup.h"

AudioPiece_Sfx* AudioContainer_Sfx::Return_Sfx_ByName(std::string_view _name) {
    return audio_lookup::FirstByName(sfxContainer, _name, [](const AudioPiece& p) { return p.name; });
}

AudioPiece_Sfx* AudioContainer_Sfx::Return_Sfx_Random() {
    return audio_lookup::Random(sfxContainer);
}
