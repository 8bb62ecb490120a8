/*
 * Draws the icons and world pictures in memory, encodes each as a PNG sprite asset and groups them
 * into two bundles. Make does the drawing without touching the disk, and Write passes its result
 * to the writer shared with the portraits.
 */
#include "content/menu_pictures/MenuPictureBundles.h"

#include "content/menu_pictures/ResourceIcon.h"
#include "content/menu_pictures/StatIcon.h"
#include "content/menu_pictures/WorldPicture.h"
#include "content/worlds/WorldSource.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"
#include "meta/menus/WorldRender.h"
#include "meta/screens/MenuIconNames.h"

namespace {

// The pixel array must hold width × height × 4 bytes. The icon classes return no bytes for a name
// they don't know, so a name added to the icon lists needs a drawing there first.
BundleAssetBytes SpriteAsset(const std::string& name, int width, int height,
                             const std::vector<uint8_t>& rgba) {
    return {name, std::string(engine::Sprite::kAssetClass),
            engine::RenderAssets::EncodePng(width, height, rgba)};
}

}  // namespace

std::vector<MenuPictureBundles::Bundle> MenuPictureBundles::Make() {
    Bundle icons{screens::icons::kBundle, {}};
    for (const char* stat : screens::icons::kStats)
        icons.assets.push_back(SpriteAsset(stat, StatIcon::kPixels, StatIcon::kPixels, StatIcon::Draw(stat)));
    for (const char* resource : screens::icons::kResources)
        icons.assets.push_back(SpriteAsset(resource, ResourceIcon::kPixels, ResourceIcon::kPixels,
                                           ResourceIcon::Draw(resource)));

    Bundle worlds{std::string(WorldRender::kBundle), {}};
    const int w = WorldPicture::kWidth, h = WorldPicture::kHeight, square = WorldPicture::kSquare;
    for (const std::string& world : WorldGenerator::DefaultWorlds()) {
        for (int track = 0; track < kTrackPictures; ++track)
            worlds.assets.push_back(
                SpriteAsset(TrackPictureName(world, track), w, h, WorldPicture::Draw(world, track, w, h)));
        // The square picture is the first track's landscape drawn anew at an aspect of 1, not a
        // crop of the wide one, so its scenery keeps its proportions.
        worlds.assets.push_back(
            SpriteAsset(world, square, square, WorldPicture::Draw(world, 0, square, square)));
    }
    return {std::move(icons), std::move(worlds)};
}

bool MenuPictureBundles::Write(const std::string& outFolder, std::string& error) {
    return PortraitBundles::WriteSources(Make(), outFolder, error);
}
