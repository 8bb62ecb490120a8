#pragma once
// One stat of the main menu: its icon and name, the cost of the next level on the upgrade button (or the
// button's maximum face), one marker per level, and the effects played after an upgrade.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class UiParticles;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class CustomButton_Controller;
class Main_Stat_Slot;
class Text_Controller;

class Main_Stat : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<Text_Controller> labelText;
    engine::Handle<engine::ui::Text> costText;
    engine::Handle<CustomButton_Controller> button;
    engine::Handle<engine::ui::RectTransform> buttonRect;
    engine::Handle<engine::ui::CanvasGroup> buttonUpgradeCanvasGroup, buttonMaxCanvasGroup;
    std::vector<engine::Handle<Main_Stat_Slot>> slots;
    engine::Handle<engine::ui::UiParticles> upgradeEffectNormal, upgradeEffectComplete;
    std::vector<engine::Handle<engine::Sprite>> sprites;
    int statIndex = 0;
    engine::Event<int> onUpgradeAction;
    std::string statCode;

    void Initialize(int _statIndex, const std::string& _statCode);
    void OnLanguageChange();
    void UnderMaxLevel();
    void MaxLevel();
    void Cost(int _cost);
    void Progress(int _level, int _slots);
    void Call_Upgrade() { onUpgradeAction.Invoke(statIndex); }
    void UpgradeEffect(bool _normal);

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool subscribed_ = false;
};
