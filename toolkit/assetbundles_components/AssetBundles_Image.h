#pragma once
// Paints an interface image with a sprite named by bundle and sprite name (or taken from a sprite atlas of
// the bundle), when it starts and whenever that bundle loads; screens also set the names and update it.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class AssetBundles_Image : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    std::string assetBundleName, spriteAtlasName, spriteName;
    bool getSpriteAtlas = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    engine::ui::Image* Image() const { return image.get(); }
    void SetImage(engine::ui::Image* i) { image = engine::Handle<engine::ui::Image>(i); }
    const std::string& AssetBundleName() const { return assetBundleName; }
    void SetAssetBundleName(std::string name) { assetBundleName = std::move(name); }
    const std::string& SpriteAtlasName() const { return spriteAtlasName; }
    // Also switches to the atlas exactly when the new name is not empty.
    void SetSpriteAtlasName(std::string name);
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name) { spriteName = std::move(name); }

    void UpdateImage();
    void OnAssetBundleLoaded(const std::string& _assetBundle);
};
