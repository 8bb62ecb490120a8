/*
 * Turns the state of the keys into presses at the screen positions of HUD and menu controls, once
 * a frame. Update finds the race's HUD, presses or releases the held slots, then deals with the
 * one-shot taps, Escape and Enter. Each slot has a pointer id of its own, so several keys can be
 * down together. Nothing happens while `pointers` is null, and every slot is let go when text
 * input is active or the component is disabled.
 */
#include "apps/zorvanti/KeyControls.h"

#include "apps/zorvanti/ControlSpot.h"
#include "apps/zorvanti/GamePointers.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/RaceHud_References.h"

using engine::Input;
using engine::KeyCode;

namespace {

// The order decides the pointer ids: kBrake is 2, so its id is 1048576 + 2 = 1048578. kSlots has
// to stay last, because ReleaseAll counts up to it.
enum Slot { kLeft, kRight, kBrake, kNitro, kCamera, kAutomatic, kEscape, kEnter, kSlots };
int Id(Slot s) { return GamePointers::kFirstProgramId + s; }

Canvas_Input* HudInput() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    return refs ? refs->Return_CanvasInput() : nullptr;
}

// The first of the controls that is on the screen.
const engine::Component* FirstShown(std::initializer_list<const engine::Component*> controls) {
    for (const engine::Component* c : controls)
        if (control_spot::Centre(c)) return c;
    return nullptr;
}

}  // namespace

void KeyControls::Update() {
    if (!pointers) return;
    // While a text field takes typing, the keys are text.
    if (Input::textInputActive()) return ReleaseAll();
    Canvas_Input* in = HudInput();
    // Paused, nothing is held: a key held across the pause presses its control afresh once the race goes on,
    // and never lands on the pause panel's buttons.
    const bool racing = in && RaceManager::instance && RaceManager::instance->activated &&
                        !RaceManager::instance->isPaused && !RaceManager::instance->summonPause;
    // Runs every frame for its slot, so the press follows a control that moves and ends when the
    // control is no longer shown. Release is therefore also called for slots that are not down.
    auto hold = [&](Slot slot, bool held, const engine::Component* control) {
        std::optional<engine::Vector2> at = held && racing ? control_spot::Centre(control) : std::nullopt;
        if (at) pointers->Press(Id(slot), *at);
        else pointers->Release(Id(slot));
    };
    auto tap = [&](Slot slot, KeyCode key, const engine::Component* control) {
        if (!racing || !Input::GetKeyDown(key)) return;
        if (std::optional<engine::Vector2> at = control_spot::Centre(control)) pointers->Tap(Id(slot), *at);
    };
    // In this mode the arrow slots are released below, so one arrow key cannot tilt and press a
    // steering button at once.
    const bool steerByTilt = tiltEmulated && RaceInputFeedbackData::gameplayInputMode == 1;
    hold(kLeft, !steerByTilt && Input::GetKey(KeyCode::LeftArrow), in ? in->leftUiButton.get() : nullptr);
    hold(kRight, !steerByTilt && Input::GetKey(KeyCode::RightArrow), in ? in->rightUiButton.get() : nullptr);
    hold(kBrake, Input::GetKey(KeyCode::DownArrow),
         in ? FirstShown({in->rightBrakeButton.get(), in->leftBrakeButton.get()}) : nullptr);
    hold(kNitro, Input::GetKey(KeyCode::Space),
         in ? FirstShown({in->rightNitroButton.get(), in->leftNitroButton.get()}) : nullptr);
    tap(kCamera, KeyCode::C, in ? in->changeCameraPositionButton.get() : nullptr);
    tap(kAutomatic, KeyCode::X, in ? in->changeAiButton.get() : nullptr);
    // Escape and Enter stay outside the `racing` test, since they also have to work in the menus
    // and on the pause panel.
    if (Input::GetKeyDown(KeyCode::Escape)) Escape();
    if (Input::GetKeyDown(KeyCode::Return) && engine::ui::EventSystem::current()) {
        engine::GameObject* focused = engine::ui::EventSystem::current()->currentSelectedGameObject();
        if (focused && focused->transform())
            if (auto at = control_spot::Centre(focused->transform())) pointers->Tap(Id(kEnter), *at);
    }
}

void KeyControls::Escape() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    if (RaceManager::instance && refs) {
        // Paused: the panel's resume button, which slides the panel out before the race goes on.
        const Canvas_Pause* pause = refs->canvasPause.get();
        const bool paused = RaceManager::instance->isPaused || RaceManager::instance->summonPause;
        const engine::Component* control = paused ? (pause ? pause->resumeButton.get() : nullptr)
                                                  : (refs->input ? refs->input->pauseButton.get() : nullptr);
        if (auto at = control_spot::Centre(control)) pointers->Tap(Id(kEscape), *at);
        // Returns even when no control was found, so that Escape in a race with a HUD does not
        // fall through to quitting.
        return;
    }
    if (RaceManager::instance) return;  // a race without its HUD has no pause to open
    MenuBase_Manager* menus = MenuBase_Manager::instance.get();
    // With two or more menus open the top one goes back; with one or none the code falls through
    // to Quit. A null top entry uses up the key without quitting.
    if (menus && menus->activeMenus.size() > 1) {
        if (MenuBase* top = menus->activeMenus.back().get()) top->Call_Back();
        return;
    }
    quitByEscape_ = true;
    engine::Application::Quit();
}

void KeyControls::ReleaseAll() {
    if (!pointers) return;
    for (int s = 0; s < kSlots; ++s) pointers->Release(Id(static_cast<Slot>(s)));
}

void KeyControls::OnDisable() { ReleaseAll(); }
