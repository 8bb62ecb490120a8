/*
 * Registers a loader that turns clip JSON from a bundle into clip objects, then builds an animator
 * graph from a controller definition whose clips are looked up by name in that bundle. The base
 * class's Target calls GetReferences, HasTarget and Apply in that order, so Apply uses `animator`
 * without checking it. The component owns the graph; the animator is handed a raw pointer.
 */
#include "toolkit/assetbundles_components/AssetBundles_Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/bundles/AnimatorController.h"
#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"

namespace {
// The clips a bundle's animator controllers name: their fields as JSON (length, wrap mode, curves bound by
// path and property, events).
const bool kClipLoader = [] {
    engine::AssetLoaders::Register(
        "AnimationClip", [](const engine::AssetSource& s, std::string& error) -> std::unique_ptr<engine::Object> {
            auto j = engine::ParseJson(s.bytes, s.name);
            auto clip = std::make_unique<engine::AnimationClip>(std::string(s.name));
            if (!j || !j->is_object() || !engine::FromJson(*j, *clip)) {
                error = "animation clip is not a clip's JSON";
                return nullptr;
            }
            return clip;
        });
    return true;
}();
}  // namespace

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
    // The animator is switched before the move frees the old graph, so it is not left pointing at
    // a destroyed one. When the bundle lacks the controller, `next` is null and the animator's
    // controller is cleared.
    animator->SetController(next.get());
    graph_ = std::move(next);
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_Animator, "AssetBundles_Animator")
