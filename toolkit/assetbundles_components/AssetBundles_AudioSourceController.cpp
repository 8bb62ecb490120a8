#include "toolkit/assetbundles_components/AssetBundles_AudioSourceController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"

void AssetBundles_AudioSourceController::Fields(engine::FieldVisitor& v) {
    v("source", source);
    v("bundleName", bundleName);
    v("assetReference", assetReference);
}

void AssetBundles_AudioSourceController::GetReferences() {
    if (!source) source = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void AssetBundles_AudioSourceController::Apply(const AssetBundles_Reference& reference) {
    auto* clip = reference.Return_AudioClip<engine::AudioClip>(assetReference);
    // A source that was to play as soon as it came alive, and could not for want of its clip, starts once
    // the clip arrives.
    const bool waiting = !source->clip && source->playOnAwake && source->isActiveAndEnabled() && !source->isPlaying();
    // A clip missing from the bundle clears the one the source had.
    source->clip = engine::Handle<engine::AudioClip>(clip);
    if (waiting && clip) source->Play();
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_AudioSourceController, "AssetBundles_AudioSourceController")
