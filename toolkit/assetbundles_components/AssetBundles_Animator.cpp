#include "toolkit/assetbundles_components/AssetBundles_Animator.h"

#include "engine/bundles/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"

void AssetBundles_Animator::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("bundleName", bundleName);
    v("assetReference", assetReference);
}

void AssetBundles_Animator::GetReferences() {
    if (!animator) animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void AssetBundles_Animator::Apply(const AssetBundles_Reference& reference) {
    std::unique_ptr<engine::AnimatorGraph> next;
    if (const engine::AnimatorController* asset = reference.Return_AnimatorController(assetReference)) {
        // Clips come from the same bundle, by name.
        next = engine::AnimatorGraph::FromJson(asset->name(), asset->definition(), [&](std::string_view clip) {
            return dynamic_cast<engine::AnimationClip*>(reference.Return_Object(clip, "AnimationClip"));
        });
    }
    animator->SetController(next.get());
    graph_ = std::move(next);
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_Animator, "AssetBundles_Animator")
