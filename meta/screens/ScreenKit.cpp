/*
 * Makes the recurring parts of a screen and hands back the piece the caller has to wire up. A
 * screen starts with ScreenRoot and ends with Register, which relies on the canvas the root was
 * given and on the menu component sitting on that same object. The helpers in between build on one
 * another, so a button's label is an ordinary code label and the overlay an ordinary group.
 */
#include "meta/screens/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/menus/MenuBase.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_button_feedback/CustomButton_Audio.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_transitions/Visual_QuickFlash.h"

namespace screens {

engine::GameObject* ScreenRoot(engine::GameObject* menuCanvas, const std::string& name) {
    engine::GameObject* root = engine::ui::Area(menuCanvas, name, {})->gameObject();
    root->AddComponent<engine::ui::Canvas>();
    return root;
}

void Register(MenuBase* menu, const std::string& name) {
    menu->menuName = name;
    menu->mainGO = engine::Handle<engine::GameObject>(menu->gameObject());
    menu->canvas = engine::Handle<engine::ui::Canvas>(menu->gameObject()->GetComponent<engine::ui::Canvas>());
    // Hiding comes last, so it runs on a menu that already has its name, root object and canvas.
    menu->Hide();
}

CustomButton_Controller* Button(engine::GameObject* parent, const std::string& name, engine::ui::Share share,
                                engine::Color color, const std::string& label, engine::Delegate<void()> click) {
    engine::ui::Image* face = engine::ui::Panel(parent, name, share, color, true);
    auto* button = face->gameObject()->AddComponent<CustomButton_Controller>();
    // The face is its own pivot, so whatever the button does to the pivot carries the label along.
    button->pivot = engine::Handle<engine::Transform>(face->transform());
    button->pointerClickEvent.Add(std::move(click));
    // Every button of the screens clicks with the menu's own sound.
    face->gameObject()->AddComponent<CustomButton_Audio>()->customButton = engine::Handle<CustomButton_Controller>(button);
    // Without a text code the button stays a bare face; otherwise the label fills it at size 30.
    if (!label.empty()) CodeLabel(face->gameObject(), "Label", {}, 30, label);
    return button;
}

Text_Controller* CodeLabel(engine::GameObject* parent, const std::string& name, engine::ui::Share share, int size,
                           const std::string& code) {
    engine::ui::Text* text = engine::ui::Label(parent, name, share, size);
    // The controller sits on the same object as the text it fills. Callers get the controller, so
    // they set a code and not a finished string.
    auto* label = text->gameObject()->AddComponent<Text_Controller>();
    label->text = engine::Handle<engine::ui::Text>(text);
    label->textCode = code;
    return label;
}

engine::ui::CanvasGroup* Group(engine::GameObject* parent, const std::string& name, engine::ui::Share share,
                               float alpha) {
    auto* group = engine::ui::Area(parent, name, share)->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

engine::ui::CanvasGroup* Overlay(engine::GameObject* root) {
    engine::ui::CanvasGroup* loading = Group(root, "Loading", {}, 0);
    engine::ui::Panel(loading->gameObject(), "Dim", {}, {0, 0, 0, 0.7f}, true);
    // At alpha 0 the full-screen dim would be unseen yet still swallow taps, so the group gives up
    // raycasts as well. Showing the overlay as a blocker takes these flags as well as the alpha.
    loading->interactable = loading->blocksRaycasts = false;
    return loading;
}

FlashTween* Flash(engine::GameObject* parent) {
    engine::GameObject* flash = engine::ui::Area(parent, "Flash", {})->gameObject();
    auto* group = flash->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    // The flash takes no taps even at full white, so buttons under it stay usable.
    group->blocksRaycasts = group->interactable = false;
    engine::ui::Panel(flash, "White", {}, {1, 1, 1, 1});
    // Callers get this as the base type FlashTween, so another kind of flash can be swapped in
    // here without touching them.
    auto* tween = flash->AddComponent<Visual_QuickFlash>();
    tween->pivot = engine::Handle<engine::Transform>(flash->transform());
    tween->flashCanvasGroup = engine::Handle<engine::ui::CanvasGroup>(group);
    return tween;
}

}  // namespace screens
