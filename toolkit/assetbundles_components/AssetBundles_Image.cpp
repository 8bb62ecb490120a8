/*
 * Sets an image's sprite from a registered bundle, either directly by name or through one of its
 * atlases. The component listens to the bundle event while enabled, and Start and OnEnable also
 * update, each under its own config flag. The name setters only store their values, so a caller
 * that changes them must call UpdateImage to see the result.
 */
#include "toolkit/assetbundles_components/AssetBundles_Image.h"

#include "engine/bundles/Sprite.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteAtlas.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

void AssetBundles_Image::Fields(engine::FieldVisitor& v) {
    v("image", image);
    v("assetBundleName", assetBundleName);
    v("spriteAtlasName", spriteAtlasName);
    v("spriteName", spriteName);
    v("getSpriteAtlas", getSpriteAtlas);
}

void AssetBundles_Image::SetSpriteAtlasName(std::string name) {
    spriteAtlasName = std::move(name);
    getSpriteAtlas = !spriteAtlasName.empty();
}

void AssetBundles_Image::Start() {
    if (AssetBundles_Config::Current().image_StartSprite) UpdateImage();
}

void AssetBundles_Image::OnEnable() {
    AssetBundles_System::action.Add(this, &AssetBundles_Image::OnAssetBundleLoaded);
    if (AssetBundles_Config::Current().image_EnableSprite) UpdateImage();
}

void AssetBundles_Image::OnDisable() { AssetBundles_System::action.Remove(this, &AssetBundles_Image::OnAssetBundleLoaded); }

// The comparison is exact, case included. The event also follows unloads and failed loads, and
// then the lookup below may find nothing.
void AssetBundles_Image::OnAssetBundleLoaded(const std::string& _assetBundle) {
    if (_assetBundle == assetBundleName) UpdateImage();
}

void AssetBundles_Image::UpdateImage() {
    AssetBundles_Reference* reference = AssetBundles_System::Return_Reference(assetBundleName);
    // An unregistered bundle leaves the current sprite showing, whereas a sprite name missing from
    // a registered bundle clears it in the direct mode.
    if (!reference || !image) return;
    if (!getSpriteAtlas) {
        image->SetSprite(reference->Return_Sprite(spriteName));  // none clears it
        return;
    }
    // A missing atlas leaves the current sprite as it is.
    if (auto* atlas = reference->Return_SpriteAtlas<engine::ui::SpriteAtlas>(spriteAtlasName))
        image->SetSprite(atlas->GetSprite(spriteName));
}

ENGINE_REGISTER_AS(engine::Component, AssetBundles_Image, "AssetBundles_Image")
