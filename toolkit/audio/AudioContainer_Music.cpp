#include "toolkit/audio/AudioContainer_Music.h"

#include "toolkit/audio/AudioLookup.h"

AudioPiece_Music* AudioContainer_Music::Return_Music_ByName(std::string_view _name) {
    return audio_lookup::FirstByName(musicContainer, _name, [](const AudioPiece& p) { return p.name; });
}

AudioPiece_Music* AudioContainer_Music::Return_Music_Random() {
    return audio_lookup::Random(musicContainer);
}
