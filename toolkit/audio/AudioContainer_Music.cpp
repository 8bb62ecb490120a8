#include "toolkit/audio/AudioContainer_Music.h"

#include "engine/core/Random.h"
#include "toolkit/audio/AudioLookup.h"

AudioPiece_Music* AudioContainer_Music::Return_Music_ByName(std::string_view _name) {
    return audio_lookup::FirstByName(musicContainer, _name, [](const AudioPiece& p) { return p.name; });
}

// Drawn from the engine's shared sequence, which the race launcher reseeds for every race, so that a race's
// music follows from its seed like the rest of its set-up.
AudioPiece_Music* AudioContainer_Music::Return_Music_Random() {
    if (musicContainer.empty()) return nullptr;
    return &musicContainer[engine::Random::Range(0, static_cast<int>(musicContainer.size()))];
}
