/*
 * Builds three menu screens in code: the tier-up, the car unlock and the options. Each builder
 * makes a root under the menu canvas, adds the menu component, creates the children and stores
 * handles to them in the component's fields, then registers the finished menu under its name and
 * returns it. The first two also fill in the animation curves, so the timing of their layers is
 * tuned here. Rectangles are shares of the parent from 0 to 1, in the order left, bottom, right,
 * top, and {} fills the parent.
 */
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/screens/MenuBase_CarUnlock.h"
#include "meta/screens/MenuBase_Options.h"
#include "meta/screens/MenuBase_TierUp.h"
#include "meta/screens/ScreenKit.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "shell/menu_options/OptionsPage.h"
#include "shell/menu_options/Options_Manager.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_transitions/FlashTween.h"

namespace screens {
namespace {
namespace ui = engine::ui;
using engine::AnimationCurve;
using engine::GameObject;
using engine::Handle;

Handle<engine::Transform> Pivot(GameObject* o) { return Handle<engine::Transform>(o->transform()); }

// The car's name and tier on a card: the name on top, "tier" and the number below.
void CarCard(GameObject* card, Handle<Text_Controller>& name, Handle<ui::Text>& tier) {
    // Both handles are references to the menu's own fields, which are filled here. The name and
    // the number get no text at this point; the tier caption alone has a fixed text code.
    name = Handle<Text_Controller>(CodeLabel(card, "Car", {0, 0.5f, 1, 1}, 48));
    CodeLabel(card, "TierLabel", {0.2f, 0.1f, 0.55f, 0.45f}, 28, "tier");
    tier = Handle<ui::Text>(ui::Label(card, "Tier", {0.55f, 0.1f, 0.8f, 0.45f}, 40));
}
}  // namespace

// The layers are nested: pivotD is the card and holds pivotC, pivotA and pivotB, so whatever
// scales or moves the card carries all three along. pivotE, the light, hangs from the root and
// takes no part in that.
MenuBase_TierUp* BuildTierUp(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "TierUp");
    auto* menu = root->AddComponent<MenuBase_TierUp>();
    ui::Panel(root, "Dim", {}, palette::kLoading, true);
    ui::CanvasGroup* e = Group(root, "Rays", {}, 0);
    ui::Panel(e->gameObject(), "Light", {0.3f, 0.2f, 0.7f, 0.9f}, {1, 0.9f, 0.5f, 0.3f});
    menu->pivotECanvasGroup = Handle<ui::CanvasGroup>(e);
    GameObject* d = ui::Area(root, "Card", {0.25f, 0.3f, 0.75f, 0.85f})->gameObject();
    menu->pivotD = Pivot(d);
    ui::CanvasGroup* c = Group(d, "Burst", {}, 0);
    ui::Panel(c->gameObject(), "Frame", {}, palette::kTier);
    menu->pivotC = Pivot(c->gameObject());
    menu->pivotCCanvasGroup = Handle<ui::CanvasGroup>(c);
    // The sliding layers fill the card, so a curve's position is their offset from their place.
    ui::CanvasGroup* a = Group(d, "Title", {}, 0);
    CodeLabel(a->gameObject(), "Text", {0, 0.8f, 1, 1}, 44, "tierUp_Title");
    menu->pivotA = Pivot(a->gameObject());
    menu->pivotACanvasGroup = Handle<ui::CanvasGroup>(a);
    ui::CanvasGroup* b = Group(d, "Car", {}, 0);
    // The car block ends at 0.75 of the card's height and the title starts at 0.8, so the two stay
    // apart once both layers are back at offset 0. The inner area sets the block's place, which
    // leaves the layer's own transform free for the animation.
    CarCard(ui::Area(b->gameObject(), "Card", {0, 0.05f, 1, 0.75f})->gameObject(), menu->carText, menu->tierText);
    menu->pivotB = Pivot(b->gameObject());
    menu->pivotBCanvasGroup = Handle<ui::CanvasGroup>(b);
    CustomButton_Controller* confirm = Button(root, "Confirm", {0.38f, 0.06f, 0.62f, 0.22f}, palette::kContinue,
                                              "tierUp_Confirm",
                                              engine::Delegate<void()>(menu, &MenuBase_TierUp::Call_Confirm));
    // Starts disabled, and the menu keeps the handle to change that; the confirm button of the car
    // unlock is left at its default.
    confirm->startEnabled = false;
    menu->button = Handle<CustomButton_Controller>(confirm);

    // The arguments are time, value, time, value: the offset runs from -300 at time 0 to 0 at
    // 0.35, and the alpha below rises from 0 to 1 over the same span.
    menu->pivotAPosCurve = AnimationCurve::Linear(0, -300, 0.35f, 0);
    menu->pivotAAlphaCurve = AnimationCurve::Linear(0, 0, 0.35f, 1);
    menu->pivotBModifier = -0.2f;
    // Shake, size and light share one beat: the shake leaves 0 at 0.9, peaks at 12 at time 1 and
    // is back to 0 at 1.25, the size swells to 1.08 at 1.1, and the light fades in from 0.9 to
    // 1.1. Shifting one curve alone pulls them apart.
    menu->pivotCShakeCurve = AnimationCurve({{0.9f, 0, 0, 0}, {1, 12, 0, 0}, {1.25f, 0, 0, 0}});
    // The two keys of value 1, at 0.4 and 1, hold the size still between the opening growth and
    // the swell.
    menu->pivotCSizeCurve = AnimationCurve({{0, 0.6f, 0, 0}, {0.4f, 1, 0, 0}, {1, 1, 0, 0}, {1.1f, 1.08f, 0, 0}, {1.3f, 1, 0, 0}});
    menu->pivotCAlphaCurve = AnimationCurve::Linear(0, 0, 0.3f, 1);
    menu->pivotDSizeCurve = AnimationCurve::Linear(0, 0.9f, 0.5f, 1);
    menu->pivotEAlphaCurve = AnimationCurve({{0.9f, 0, 0, 0}, {1.1f, 1, 0, 0}});
    Register(menu, "TierUp");
    return menu;
}

MenuBase_CarUnlock* BuildCarUnlock(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "CarUnlock");
    auto* menu = root->AddComponent<MenuBase_CarUnlock>();
    // The unlock scene's own camera shows the car behind the texts.
    ui::CanvasGroup* a = Group(root, "Name", {}, 0);
    menu->carText = Handle<Text_Controller>(CodeLabel(a->gameObject(), "Car", {0.1f, 0.72f, 0.9f, 0.95f}, 52));
    menu->pivotA = Pivot(a->gameObject());
    menu->pivotACanvasGroup = Handle<ui::CanvasGroup>(a);
    ui::CanvasGroup* b = Group(root, "Tier", {}, 0);
    CodeLabel(b->gameObject(), "Label", {0.3f, 0.6f, 0.54f, 0.72f}, 30, "tier");
    menu->tierText = Handle<ui::Text>(ui::Label(b->gameObject(), "Value", {0.54f, 0.6f, 0.7f, 0.72f}, 36));
    menu->pivotB = Pivot(b->gameObject());
    menu->pivotBCanvasGroup = Handle<ui::CanvasGroup>(b);
    Button(root, "Confirm", {0.38f, 0.06f, 0.62f, 0.2f}, palette::kContinue, "carUnlock_Confirm",
           engine::Delegate<void()>(menu, &MenuBase_CarUnlock::Call_Confirm));

    // The flash and the loading overlay are made after the texts and the button; keep them last if
    // they are to cover the rest.
    menu->flashTween = Handle<FlashTween>(Flash(root));

    menu->loading = Handle<ui::CanvasGroup>(Overlay(root));

    // Starts at +250 where the tier-up title starts at -300, so the name comes in from the
    // opposite side.
    menu->pivotAPosCurve = AnimationCurve::Linear(0, 250, 0.4f, 0);
    menu->pivotAAlphaCurve = AnimationCurve::Linear(0, 0, 0.4f, 1);
    menu->pivotBModifier = -0.15f;
    Register(menu, "CarUnlock");
    return menu;
}

MenuBase_Options* BuildOptions(GameObject* menuCanvas) {
    GameObject* root = ScreenRoot(menuCanvas, "Options");
    auto* menu = root->AddComponent<MenuBase_Options>();
    ui::Panel(root, "Dim", {}, palette::kBackdrop, true);
    auto page = std::make_unique<OptionsPage>();
    Options_Manager* options = page->Build(root);
    // The page keeps its size and stands in the middle of the screen.
    auto* rect = options->gameObject()->GetComponent<ui::RectTransform>();
    // Equal anchors tie the page to one point, so its size does not follow the screen. On a screen
    // 1000 high that point is at 550, and a page 600 high spans 220 to 820, above the privacy row,
    // which ends at 200.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.55f};
    rect->anchoredPosition = {0, 0};
    rect->Apply();
    options->gameObject()->SetActive(true);
    // The menu takes ownership; left in the local pointer, the page would be destroyed when this
    // function returns.
    menu->page = std::move(page);

    ui::CanvasGroup* privacy = Group(root, "Privacy", {0.3f, 0.06f, 0.7f, 0.2f});
    Button(privacy->gameObject(), "ModifyConsent", {}, palette::kOptions, "options_Consent",
           engine::Delegate<void()>(menu, &MenuBase_Options::Call_ModifyConsent));
    menu->privacyCanvasGroup = Handle<ui::CanvasGroup>(privacy);
    menu->privacyRectTransform = Handle<ui::RectTransform>(privacy->gameObject()->GetComponent<ui::RectTransform>());
    // Call_Back belongs to the base class, so the cast gives the delegate an object of the same
    // class as the method.
    Button(root, "Back", {0.02f, 0.88f, 0.12f, 0.98f}, palette::kOptions, "back",
           engine::Delegate<void()>(static_cast<MenuBase*>(menu), &MenuBase::Call_Back));
    Register(menu, "Options");
    return menu;
}

}  // namespace screens
