/*
 * Draws one clip per play and copies pieces whole; a piece with a single clip returns it without
 * using up a number of the shared generator.
 */
#include "toolkit/audio/AudioPiece.h"

#include "toolkit/audio/AudioRandom.h"

void AudioPiece::Fields(engine::FieldVisitor& v) {
    v("name", name);
    v("volume", volume);
    v("clips", clips);
    v("assetBundles", assetBundles);
}

void AudioPiece::Set(const AudioPiece& other) {
    name = other.name;
    volume = other.volume;
    clips = other.clips;
    assetBundles = other.assetBundles;
}

engine::AudioClip* AudioPiece::Return_RandomAudioClip() const {
    if (clips.empty()) return nullptr;
    return clips[AudioRandom::Index(static_cast<int>(clips.size()))].get();
}
