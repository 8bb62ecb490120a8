#pragma once
// Gives an audio source the clip named by bundle and asset name; a source meant to play when alive plays
// once the clip arrives.

#include "engine/audio/AudioSource.h"
#include "toolkit/assetbundles_components/AssetBundles_Target.h"

class AssetBundles_AudioSourceController : public AssetBundles_Target {
public:
    engine::Handle<engine::AudioSource> source;
    std::string bundleName;
    std::string assetReference;

    void Fields(engine::FieldVisitor& v) override;

protected:
    const std::string& bundle() const override { return bundleName; }
    void GetReferences() override;
    bool HasTarget() const override { return static_cast<bool>(source); }
    void Apply(const AssetBundles_Reference& reference) override;
};
