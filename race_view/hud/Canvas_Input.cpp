/*
 * Runs the on-screen race controls: it turns button states into pause, camera and AI events,
 * routes skill feedback to the left or right slot, and lays out the steering and brake buttons.
 * Step polls the buttons, so no event is raised unless something keeps calling it. Skill calls
 * find their slot by the names that UpdateSkillsUI stored, and do nothing for a name in neither
 * slot. OnPause and UpdateSteeringUI act on the canvas that RaceHud_References returns, which need
 * not be this one.
 */
#include "race_view/hud/Canvas_Input.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/hud/ButtonGlow.h"
#include "race_view/hud/RaceHud_References.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_Input, "Canvas_Input")

namespace {
void State(const Canvas_Input::Controller& c, bool on) {
    if (c) c->Define_CanvasState(on);
}

// One steering rectangle of the layout table.
void Place(const engine::Handle<engine::ui::RectTransform>& handle, engine::Vector2 size, engine::Vector2 anchor,
           engine::Vector2 pivot, engine::Vector2 position) {
    engine::ui::RectTransform* rt = handle.get();
    if (!rt) return;
    rt->sizeDelta = size;
    // With both anchors in one point, sizeDelta is the rectangle's full size, whatever the size of
    // its parent.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->Apply();
}

void Group(const engine::Handle<engine::ui::CanvasGroup>& g, bool on) {
    if (!g) return;
    g->alpha = on ? 1 : 0;
    // Alpha alone would leave an invisible group that still takes touches.
    g->blocksRaycasts = g->interactable = on;
}
}  // namespace

void Canvas_Input::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("inputsCanvasController", inputsCanvasController);
    v("steeringButtonsGroup", steeringButtonsGroup);
    v("brakeButtonsGroup", brakeButtonsGroup);
    v("throttleButtonsGroup", throttleButtonsGroup);
    v("skillButtonsGroup", skillButtonsGroup);
    v("pauseButtonCanvas", pauseButtonCanvas);
    v("changeCameraPositionButtonCanvas", changeCameraPositionButtonCanvas);
    v("changeAiButtonCanvas", changeAiButtonCanvas);
    v("leftUiButton", leftUiButton);
    v("rightUiButton", rightUiButton);
    v("leftBrakeButton", leftBrakeButton);
    v("rightBrakeButton", rightBrakeButton);
    v("leftThrottleButton", leftThrottleButton);
    v("rightThrottleButton", rightThrottleButton);
    v("leftNitroButton", leftNitroButton);
    v("rightNitroButton", rightNitroButton);
    v("pauseButton", pauseButton);
    v("changeCameraPositionButton", changeCameraPositionButton);
    v("changeAiButton", changeAiButton);
    v("leftUiRectTransform", leftUiRectTransform);
    v("rightUiRectTransform", rightUiRectTransform);
    v("quickFlashes", quickFlashes);
    v("leftSkillCanvasGroup", leftSkillCanvasGroup);
    v("rightSkillCanvasGroup", rightSkillCanvasGroup);
    v("leftSkillProgressImage", leftSkillProgressImage);
    v("rightSkillProgressImage", rightSkillProgressImage);
    v("leftSkillShiny", leftSkillShiny);
    v("rightSkillShiny", rightSkillShiny);
    v("leftSkillPivot", leftSkillPivot);
    v("rightSkillPivot", rightSkillPivot);
    v("rightButtonGlow", rightButtonGlow);
    v("changeAiImage", changeAiImage);
}

void Canvas_Input::Show(bool state) { State(canvasController, state); }

bool Canvas_Input::Pressed(const ButtonRef& button) const { return button && button->Return_ButtonPressed(); }

void Canvas_Input::Initialize(bool ftueEnabled) {
    State(changeCameraPositionButtonCanvas, !ftueEnabled);
    State(changeAiButtonCanvas, !ftueEnabled);
    // The controls stay hidden until OnRaceStart, and Step ignores the pause button until then as
    // well.
    Show(false);
    raceStart = false;
}

void Canvas_Input::Step() {
    for (auto& flash : quickFlashes)
        if (flash) flash->Step();
    // Held, not pressed: the race stops stepping this canvas as soon as it pauses.
    if (raceStart && Pressed(pauseButton)) onButtonCall_PauseAction.Invoke();
    // Camera and AI buttons act on the press alone: the flag holds the previous step's state, so a
    // button held over three steps raises its event once.
    const bool camera = Pressed(changeCameraPositionButton);
    if ((debugKeys && engine::Input::GetKeyDown(engine::KeyCode::B)) || (camera && !wasPressingChangePositionButton))
        onButtonCall_ChangePositionAction.Invoke();
    wasPressingChangePositionButton = camera;
    const bool ai = Pressed(changeAiButton);
    if ((debugKeys && engine::Input::GetKeyDown(engine::KeyCode::N)) || (ai && !wasPressingChangeAiButton))
        onButtonCall_ChangeAI.Invoke();
    wasPressingChangeAiButton = ai;
}

void Canvas_Input::OnPause(bool isPaused) {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    // Without references this canvas stands in for the shared one; references that return no
    // canvas leave everything as it is.
    Canvas_Input* shared = refs ? refs->Return_CanvasInput() : this;
    if (shared) shared->Show(!isPaused);
}

void Canvas_Input::OnPlayerChangeAI(bool on) {
    if (changeAiImage) changeAiImage->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    // The driving inputs are hidden while the AI drives and come back when it is switched off.
    State(inputsCanvasController, !on);
}

void Canvas_Input::OnRaceStart() {
    Show(true);
    for (auto& flash : quickFlashes)
        if (flash) flash->Show();
    raceStart = true;
}

void Canvas_Input::OnNitroGained() {
    // Gaining nitro enables its button, empties the progress image, plays the shine and puts the
    // pivot at full scale. Each call looks the slot up again, so all four are skipped when nitro
    // is in neither slot.
    SkillState(NITRO_SKILL, true);
    SkillProgress(NITRO_SKILL, 0);
    SkillShiny(NITRO_SKILL);
    SkillGrow(NITRO_SKILL);
}

// The button is disabled while nitro runs and enabled again when it ends.
void Canvas_Input::OnNitroActivated(bool state) { SkillState(NITRO_SKILL, !state); }

Canvas_Input::Slot Canvas_Input::SlotOf(const std::string& skill) const {
    // The left slot is tested first, so it wins if both carry the same name.
    if (skill == leftSkillName) return Slot::Left;
    if (skill == rightSkillName) return Slot::Right;
    return Slot::None;
}

void Canvas_Input::SkillState(const std::string& skill, bool enabled) {
    const Slot slot = SlotOf(skill);
    if (slot == Slot::None) return;
    if (const ButtonRef& b = slot == Slot::Left ? leftNitroButton : rightNitroButton) b->Set_EnabledState(enabled);
}

void Canvas_Input::SkillProgress(const std::string& skill, float progress) {
    const Slot slot = SlotOf(skill);
    if (slot == Slot::None) return;
    if (auto& image = slot == Slot::Left ? leftSkillProgressImage : rightSkillProgressImage) image->SetFillAmount(progress);
}

void Canvas_Input::SkillShiny(const std::string& skill) {
    const Slot slot = SlotOf(skill);
    if (slot == Slot::None) return;
    if (auto& shine = slot == Slot::Left ? leftSkillShiny : rightSkillShiny) shine->Play();
    // The glow belongs to the right slot only; the left one gets just the shine.
    if (slot == Slot::Right && rightButtonGlow) rightButtonGlow->Show();
}

void Canvas_Input::SkillGrow(const std::string& skill) {
    const Slot slot = SlotOf(skill);
    if (slot == Slot::None) return;
    if (auto& pivot = slot == Slot::Left ? leftSkillPivot : rightSkillPivot) pivot->SetLocalScale({1, 1, 1});
}

void Canvas_Input::UpdateSkillsUI(const std::string& skillAKey, const std::string& skillBKey,
                                  const std::string& skillAName, const std::string& skillBName) {
    // Skill A is the right-hand slot, skill B the left-hand one.
    rightSkillKey = skillAKey;
    leftSkillKey = skillBKey;
    rightSkillName = skillAName;
    leftSkillName = skillBName;
    // The key decides whether a slot is shown, while the name is what SlotOf matches. A slot with
    // an empty key turns invisible and stops taking touches.
    Group(rightSkillCanvasGroup, !skillAKey.empty());
    Group(leftSkillCanvasGroup, !skillBKey.empty());
}

void Canvas_Input::Set_SkillButtonsState(bool state) { State(skillButtonsGroup, state); }

void Canvas_Input::OnTutorialPhase(int phase) {
    tutorialPhase = phase;
    UpdateSteeringUI();
}

void Canvas_Input::UpdateSteeringUI() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    // The layout runs on the shared canvas with that canvas's own tutorialPhase; without
    // references or a canvas nothing happens.
    if (Canvas_Input* input = refs ? refs->Return_CanvasInput() : nullptr) input->LayoutSteering();
}

void Canvas_Input::LayoutSteering() {
    using F = RaceInputFeedbackData;
    // Phase 0 hides both groups and leaves the rectangles as they were; any other phase goes on to
    // the full layout.
    if (tutorialPhase == 0) {
        State(steeringButtonsGroup, false);
        State(brakeButtonsGroup, false);
        return;
    }
    // Mode 0 shows the steering buttons on every device, mode 1 only where there is no
    // accelerometer to steer with. In both, the brake buttons go away when braking is automatic.
    // Other modes leave the two groups in their last state but still place the rectangles.
    if (F::gameplayInputMode == 0 || F::gameplayInputMode == 1) {
        State(steeringButtonsGroup, F::gameplayInputMode == 0 || !engine::Input::supportsAccelerometer());
        State(brakeButtonsGroup, !F::automaticBrake);
    }
    if (F::automaticBrake) {
        // Without brake buttons the steering areas can be wide, one in each bottom corner and 50
        // in from the side.
        Place(leftUiRectTransform, {400, 250}, {0, 0}, {0, 0}, {50, 25});
        Place(rightUiRectTransform, {400, 250}, {1, 0}, {1, 0}, {-50, 25});
    } else {
        Place(leftUiRectTransform, {200, 250}, {0, 0}, {0, 0}, {0, 25});
        // A pivot of -1 puts the rectangle one width to the right of its anchor. Both areas hang
        // on the bottom left corner: the left one covers x from 0 to 200 and this one from 200 to
        // 400, so they sit side by side without overlapping.
        Place(rightUiRectTransform, {200, 250}, {0, 0}, {-1, 0}, {0, 25});
    }
}
