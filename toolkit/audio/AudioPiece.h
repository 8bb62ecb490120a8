#pragma once
// A named sound of a container: its clips (one is drawn per play), its volume, and the bundle references
// its clips may come from instead.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "toolkit/audio/AudioAssetBundleReference.h"

class AudioPiece {
public:
    virtual ~AudioPiece() = default;

    std::string name;
    float volume = 0.5f;
    engine::List<engine::Handle<engine::AudioClip>> clips;
    engine::List<AudioAssetBundleReference> assetBundles;

    virtual void Fields(engine::FieldVisitor& v);
    // Copies the name, the volume and both lists of `other`.
    virtual void Set(const AudioPiece& other);
    // One of the clips, drawn at random; none when there are none (an entry may itself be empty while
    // its bundle is not loaded).
    engine::AudioClip* Return_RandomAudioClip() const;
};
