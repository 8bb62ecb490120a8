#pragma once
// Switches of the bundle tools: the manifest bundle's name, the cache-bypass query of the boot file
// request, and how bundle-bound images show their sprite.

#include "engine/core/Fields.h"

class AssetBundles_Config {
public:
    bool downloadAssetBundles_UsePlatformNamedManifest = false;
    bool downloadAssetBundles_IgnoreCache = true;
    bool image_StartSprite = true;
    bool image_EnableSprite = false;

    void Fields(engine::FieldVisitor& v) {
        v("downloadAssetBundles_UsePlatformNamedManifest", downloadAssetBundles_UsePlatformNamedManifest);
        v("downloadAssetBundles_IgnoreCache", downloadAssetBundles_IgnoreCache);
        v("image_StartSprite", image_StartSprite);
        v("image_EnableSprite", image_EnableSprite);
    }

    // Published at start-up by the game's configuration; borrowed, not owned.
    static AssetBundles_Config* instance;
    // `instance`, or a default configuration while none is published.
    static const AssetBundles_Config& Current();
};
