/*
 * Looks up each icon by name in the bundle and hands the results to the stats and counters.
 * Showing the menu and a load event for this bundle both end in Refresh, which redoes everything
 * from the current state, so it can run any number of times.
 */
#include "meta/screens/MainMenuIcons.h"

#include "engine/bundles/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/screens/Main_Stat.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
// The sprite in its own colours, or no sprite and the flat colour.
void Show(engine::ui::Image* image, engine::Sprite* sprite, const engine::Color& flat) {
    if (!image) return;
    image->SetSprite(sprite);
    // White leaves the sprite's own colours untouched, since the image colour tints it.
    image->color = sprite ? engine::Color{1, 1, 1, 1} : flat;
}
}  // namespace

void MainMenuIcons::Fields(engine::FieldVisitor& v) {
    v("assetBundleName", assetBundleName);
    v("stats", stats);
    v("statSprites", statSprites);
    v("statColor", statColor);
    v("counterImages", counterImages);
    v("counterSprites", counterSprites);
    v("counterColors", counterColors);
}

void MainMenuIcons::OnEnable() {
    // The refresh that follows catches up with bundle events that passed while this was disabled
    // and not subscribed.
    AssetBundles_System::action.Add(this, &MainMenuIcons::OnAssetBundleLoaded);
    Refresh();
}

void MainMenuIcons::OnDisable() {
    AssetBundles_System::action.Remove(this, &MainMenuIcons::OnAssetBundleLoaded);
}

void MainMenuIcons::OnAssetBundleLoaded(const std::string& _assetBundle) {
    if (_assetBundle == assetBundleName) Refresh();
}

void MainMenuIcons::Refresh() {
    AssetBundles_Reference* reference = AssetBundles_System::Return_Reference(assetBundleName);
    auto find = [&](const std::string& name) -> engine::Sprite* {
        // A bundle that is not there gives no warning; the one below is for a name that a loaded
        // bundle lacks.
        if (!reference) return nullptr;
        engine::Sprite* sprite = reference->Return_Sprite(name);
        if (!sprite)
            DebugLog_System::DebugLog("MainMenu",
                                      "No menu icon \"" + name + "\" in \"" + assetBundleName + "\"",
                                      DebugLog_System::DebugLogType::Warning);
        return sprite;
    };
    std::vector<engine::Handle<engine::Sprite>> icons;
    // A missing sprite still takes its place in the list, so positions keep matching the stat
    // indexes: without the second icon, stat 2 still finds the third entry.
    for (const std::string& name : statSprites) icons.emplace_back(find(name));
    for (const engine::Handle<Main_Stat>& handle : stats) {
        Main_Stat* stat = handle.get();
        if (!stat) continue;
        // The stat gets the whole list because Main_Stat::Initialize picks its picture from it
        // again by index.
        stat->sprites = icons;
        const size_t i = static_cast<size_t>(stat->statIndex);
        Show(stat->image.get(), stat->statIndex >= 0 && i < icons.size() ? icons[i].get() : nullptr,
             statColor);
    }
    // The image list sets the count; a shorter name list gives no sprite, and a shorter colour
    // list gives white.
    for (size_t i = 0; i < counterImages.size(); ++i)
        Show(counterImages[i].get(), i < counterSprites.size() ? find(counterSprites[i]) : nullptr,
             i < counterColors.size() ? counterColors[i] : engine::Color{1, 1, 1, 1});
}
