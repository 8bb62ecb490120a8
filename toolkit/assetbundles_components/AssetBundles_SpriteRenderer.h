/*
 * Supplies the hooks that the shared base class calls: the bundle name, the search for a renderer,
 * the check that one exists, and the apply step. When they run is left to the base.
 */
#pragma once
// Gives a sprite renderer the sprite named by bundle and sprite name.

#include "engine/render/SpriteRenderer.h"
#include "toolkit/assetbundles_components/AssetBundles_Target.h"

class AssetBundles_SpriteRenderer : public AssetBundles_Target {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::string assetBundleName;
    std::string spriteName;

    void Fields(engine::FieldVisitor& v) override;

protected:
    const std::string& bundle() const override { return assetBundleName; }
    void GetReferences() override;
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    void Apply(const AssetBundles_Reference& reference) override;
};
