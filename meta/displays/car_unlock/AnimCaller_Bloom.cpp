/*
 * Copies an animated number into the bloom of the volume's profile. The clips write
 * bloom_Intensity through a property registered by name, and Update passes it on only when it
 * differs from the value last applied.
 */
#include "meta/displays/car_unlock/AnimCaller_Bloom.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"

ENGINE_REGISTER_AS(engine::Component, AnimCaller_Bloom, "AnimCaller_Bloom")

namespace {
// The clips of the unlock animation write the intensity by name.
const bool kAnimated = [] {
    // Runs during static initialisation, so the name is registered before a clip can look it up.
    engine::AnimationClip::RegisterProperty("AnimCaller_Bloom.bloom_Intensity", [](engine::GameObject& g, float v) {
        if (auto* b = g.GetComponent<AnimCaller_Bloom>()) b->bloom_Intensity = v;
    });
    return true;
}();
}  // namespace

void AnimCaller_Bloom::Fields(engine::FieldVisitor& v) {
    v("volume", volume);
    v("bloom_Intensity", bloom_Intensity);
}

engine::Bloom* AnimCaller_Bloom::FindBloom() const {
    engine::VolumeProfile* profile = volume ? volume->profile() : nullptr;
    return profile ? profile->TryGet<engine::Bloom>() : nullptr;
}

void AnimCaller_Bloom::Start() {
    if (engine::Bloom* bloom = FindBloom()) applied_ = bloom->intensity;
}

void AnimCaller_Bloom::Update() {
    engine::Bloom* bloom = FindBloom();
    // With no bloom, applied_ stays untouched, so the pending value is still written once one
    // appears.
    if (!bloom || bloom_Intensity == applied_) return;
    bloom->intensity = bloom_Intensity;
    applied_ = bloom_Intensity;
}
