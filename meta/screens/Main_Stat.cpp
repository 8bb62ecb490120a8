/*
 * Drives the widgets of one stat row. Initialize gives the row its index and code, and after that
 * the owner sets the cost, the progress and the button's face through separate calls, none of
 * which triggers another. A press on the button is passed on as an event with the stat's index,
 * and the level itself is not stored here. Empty handles are skipped.
 */
#include "meta/screens/Main_Stat.h"

#include "engine/bundles/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "meta/screens/Main_Stat_Slot.h"
#include "meta/screens/ScreenText.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

void Main_Stat::Fields(engine::FieldVisitor& v) {
    v("image", image);
    v("labelText", labelText);
    v("costText", costText);
    v("button", button);
    v("buttonRect", buttonRect);
    v("buttonUpgradeCanvasGroup", buttonUpgradeCanvasGroup);
    v("buttonMaxCanvasGroup", buttonMaxCanvasGroup);
    v("slots", slots);
    v("upgradeEffectNormal", upgradeEffectNormal);
    v("upgradeEffectComplete", upgradeEffectComplete);
    v("sprites", sprites);
    v("statIndex", statIndex);
    v("statCode", statCode);
}

// The code is lowered because it becomes part of a text code: "Speed" gives "stat_speed". An index
// outside the sprite list leaves the picture as it is.
void Main_Stat::Initialize(int _statIndex, const std::string& _statCode) {
    statIndex = _statIndex;
    statCode = screens::Lower(_statCode);
    if (image && _statIndex >= 0 && static_cast<size_t>(_statIndex) < sprites.size())
        image->SetSprite(sprites[static_cast<size_t>(_statIndex)].get());
    OnLanguageChange();
    // The flag keeps a second Initialize from subscribing twice, and tells OnDestroy whether there
    // is anything to remove.
    if (!subscribed_) {
        Language_System::onLanguageChangeAction.Add(engine::Delegate<void()>(this, &Main_Stat::OnLanguageChange));
        subscribed_ = true;
    }
}

void Main_Stat::OnDestroy() {
    if (subscribed_)
        Language_System::onLanguageChangeAction.Remove(engine::Delegate<void()>(this, &Main_Stat::OnLanguageChange));
    subscribed_ = false;
}

void Main_Stat::OnLanguageChange() {
    screens::ShowCode(labelText, "stat_" + statCode);
}

void Main_Stat::UnderMaxLevel() {
    if (button) button->Set_EnabledState(true);
    if (buttonUpgradeCanvasGroup) buttonUpgradeCanvasGroup->alpha = 1;
    if (buttonMaxCanvasGroup) buttonMaxCanvasGroup->alpha = 0;
}

void Main_Stat::MaxLevel() {
    if (button) button->Set_EnabledState(false);
    if (buttonUpgradeCanvasGroup) buttonUpgradeCanvasGroup->alpha = 0;
    if (buttonMaxCanvasGroup) buttonMaxCanvasGroup->alpha = 1;
}

void Main_Stat::Cost(int _cost) {
    if (costText) costText->SetText(std::to_string(_cost));
    // A new cost can change the width of the text, so the button is laid out again at once.
    if (buttonRect) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(buttonRect.get());
}

// With five markers, level 2 of 4 gives two unlocked, two locked and one hidden; level 4 of 4
// turns the first four to the maximum face. The surplus test has to come first, or markers past
// the last level would show as locked.
void Main_Stat::Progress(int _level, int _slots) {
    for (size_t k = 0; k < slots.size(); ++k) {
        Main_Stat_Slot* slot = slots[k].get();
        if (!slot) continue;
        const int i = static_cast<int>(k);
        if (i >= _slots) slot->Hide();
        else if (i >= _level) slot->Locked();
        else if (_level < _slots) slot->Unlocked();
        else slot->Max();
    }
}

void Main_Stat::UpgradeEffect(bool _normal) {
    engine::ui::UiParticles* effect = _normal ? upgradeEffectNormal.get() : upgradeEffectComplete.get();
    if (effect) effect->Play();
}
