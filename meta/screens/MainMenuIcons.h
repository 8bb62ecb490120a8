#pragma once
// Gives the main menu its drawn icons from their bundle each time the menu is shown and whenever that bundle
// loads or unloads: every stat's icon list (by stat index) and each counter's picture. An icon the bundle
// does not hold shows its flat colour instead.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Image;
}
class Main_Stat;

class MainMenuIcons : public engine::Component {
public:
    std::string assetBundleName;
    std::vector<engine::Handle<Main_Stat>> stats;
    std::vector<std::string> statSprites;  // by stat index
    engine::Color statColor{1, 1, 1, 1};
    std::vector<engine::Handle<engine::ui::Image>> counterImages;
    std::vector<std::string> counterSprites;  // one per counter image
    std::vector<engine::Color> counterColors;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void OnAssetBundleLoaded(const std::string& _assetBundle);
    void Refresh();

    void Fields(engine::FieldVisitor& v) override;
};
