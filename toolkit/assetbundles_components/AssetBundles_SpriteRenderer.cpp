/*
 * Looks a sprite up by name and gives its texture to the renderer. The base class decides when:
 * its Target runs GetReferences first and calls Apply only once a renderer is there.
 */
#include "toolkit/assetbundles_components/AssetBundles_SpriteRenderer.h"

#include "engine/bundles/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"

void AssetBundles_SpriteRenderer::Fields(engine::FieldVisitor& v) {
    v("spriteRenderer", spriteRenderer);
    v("assetBundleName", assetBundleName);
    v("spriteName", spriteName);
}

void AssetBundles_SpriteRenderer::GetReferences() {
    // A renderer that is already set is kept; otherwise every Target call searches this object
    // again until one is found.
    if (!spriteRenderer) spriteRenderer = engine::Handle<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void AssetBundles_SpriteRenderer::Apply(const AssetBundles_Reference& reference) {
    // The renderer draws the sprite's texture; a sprite missing from the bundle clears it.
    engine::Sprite* sprite = reference.Return_Sprite(spriteName);
    spriteRenderer->SetSprite(sprite ? sprite->texture() : nullptr);
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_SpriteRenderer, "AssetBundles_SpriteRenderer")
