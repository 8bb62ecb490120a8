/*
 * Animates a button's scale and image colours in small steps. Pointer events and Set_EnabledState
 * only change two flags and add step methods to one static event shared by all buttons; each call
 * of Step runs what is on it. A step picks its target from the current flags, moves a fixed amount
 * towards it and takes itself off the event once at rest. Awake has to run before the steps, as it
 * sets the pressed scale, the step time and the original colours.
 */
#include "toolkit/ui_button/CustomButton_Controller.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

using engine::Color;
using engine::Vector3;
using engine::Vector4;

engine::Event<> CustomButton_Controller::onStepUpdate;

namespace {
// Compared with squared distances, so it stands for a distance of 0.00001.
constexpr float kAtRest = 1e-10f;

Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

template <class V>
V MoveTowards(const V& current, const V& target, float maxDelta) {
    V d = target - current;
    float length = glm::length(d);
    // Landing exactly on the target when it is within reach prevents overshooting and swinging
    // around it; the zero check keeps the division below from a zero length.
    if (length <= maxDelta || length == 0) return target;
    return current + d / length * maxDelta;
}

template <class V>
float SquaredDistance(const V& a, const V& b) {
    V d = a - b;
    return glm::dot(d, d);
}
}  // namespace

void CustomButton_Controller::Step() { onStepUpdate.Invoke(); }

void CustomButton_Controller::ClearSteps() { onStepUpdate.Clear(); }

void CustomButton_Controller::Fields(engine::FieldVisitor& v) {
    v("pivot", pivot);
    v("images", images);
    v("startEnabled", startEnabled);
    v("usePointerClickEvent", usePointerClickEvent);
    v("usePointerDownEvent", usePointerDownEvent);
    v("usePointerExitEvent", usePointerExitEvent);
    v("shrink", shrink);
    v("highlightedColors", highlightedColors);
    v("blockedColors", blockedColors);
}

void CustomButton_Controller::Awake() {
    // Every button goes with the engine's shutdown; so do their steps, whatever order objects die in.
    engine::Engine::shutdownStep().Remove(&ClearSteps);
    // Removing before adding leaves a single registration however many buttons wake up.
    engine::Engine::shutdownStep().Add(&ClearSteps);
    float s = shrink ? 0.95f : 1.05f;
    scaledVector = {s, s, s};
    // This only queues the colour step, so the original colours are still read below before a step
    // can change them.
    Set_EnabledState(startEnabled);
    fixedTime = engine::Time::fixedDeltaTime();
    // Limited before the cast, because 300 images would otherwise wrap to 44; images past the
    // first 255 are not tinted.
    imageLength = static_cast<uint8_t>(std::min<size_t>(images.size(), 255));
    originalColors.clear();
    // An empty image slot still gets an entry, which keeps the indices of both lists aligned.
    for (const auto& image : images) originalColors.push_back(image ? image->color : Color{});
}

void CustomButton_Controller::Set_EnabledState(bool state) {
    currentlyEnabled = state;
    // Clearing the press lets a running ScaleStep return the pivot to full size, since OnPointerUp
    // is ignored while disabled.
    if (!state) currentlyPressed = false;
    // Queued for enabling as well as disabling: the same step fades to the blocked colours or back
    // from them.
    if (!images.empty()) onStepUpdate.Add(this, &CustomButton_Controller::BlockedColorStep);
}

void CustomButton_Controller::OnPointerDown(engine::ui::PointerEventData&) {
    if (!currentlyEnabled) return;
    currentlyPressed = true;
    // Each press adds its steps again; every copy runs and leaves on its own once at rest.
    if (!images.empty()) onStepUpdate.Add(this, &CustomButton_Controller::PressColorStep);
    if (pivot) onStepUpdate.Add(this, &CustomButton_Controller::ScaleStep);
    if (usePointerDownEvent) pointerDownEvent.Invoke();
}

void CustomButton_Controller::OnPointerUp(engine::ui::PointerEventData&) {
    if (!currentlyEnabled) return;
    currentlyPressed = false;
    if (usePointerExitEvent) pointerExitEvent.Invoke();
}

void CustomButton_Controller::OnPointerClick(engine::ui::PointerEventData&) {
    if (currentlyEnabled && usePointerClickEvent) pointerClickEvent.Invoke();
}

void CustomButton_Controller::ScaleStep() {
    engine::Transform* p = pivot.get();
    // Checked on every run, as the pivot can disappear while the step is still queued.
    if (!p) {
        onStepUpdate.Remove(this, &CustomButton_Controller::ScaleStep);
        return;
    }
    Vector3 target = currentlyPressed ? scaledVector : vectorOne;
    // With a fixedTime of 0.02 a step covers 0.03. Shrinking all three axes from 1 to 0.95 is a
    // distance of about 0.087, so it takes three steps.
    p->SetLocalScale(MoveTowards(p->localScale(), target, fixedTime * 1.5f));
    // Rest means full size only, so the step stays queued while the button is held and animates
    // the release without being added again.
    if (SquaredDistance(p->localScale(), vectorOne) < kAtRest) onStepUpdate.Remove(this, &CustomButton_Controller::ScaleStep);
}

Color CustomButton_Controller::ColorOr(const engine::List<Color>& list, size_t i) const {
    // Lists shorter than the images fall back on the image's own colour from creation.
    if (i < list.size()) return list[i];
    return i < originalColors.size() ? originalColors[i] : Color{};
}

// Moves each image one step towards the colour chosen by pick and tells whether all have arrived.
// With no images left, 0 equals 0 and the caller's step can leave.
template <class Pick>
bool CustomButton_Controller::MoveColors(Pick pick) {
    int atTarget = 0, count = 0;
    for (size_t i = 0; i < imageLength && i < images.size(); ++i) {
        ++count;
        engine::ui::Graphic* image = images[i].get();
        targetColor = pick(i);
        if (!image) {
            ++atTarget;  // a destroyed image has nothing left to move
            continue;
        }
        // The distance is measured over all four channels, alpha included; a fixedTime of 0.02
        // gives 0.1 per step.
        tempColor = ToColor(MoveTowards(ToVector(image->color), ToVector(targetColor), fixedTime * 5));
        image->color = tempColor;
        if (SquaredDistance(ToVector(tempColor), ToVector(targetColor)) < kAtRest) ++atTarget;
    }
    return atTarget == count;
}

void CustomButton_Controller::PressColorStep() {
    if (highlightedColors.empty() || originalColors.empty()) {
        // Nothing to tint: leave at once rather than run every frame for nothing.
        onStepUpdate.Remove(this, &CustomButton_Controller::PressColorStep);
        return;
    }
    bool done = MoveColors([&](size_t i) { return currentlyPressed ? ColorOr(highlightedColors, i) : ColorOr(originalColors, i); });
    // A held button keeps the step even at its highlight colour, because the way back to the
    // original colours is still to come.
    if (!currentlyPressed && done) onStepUpdate.Remove(this, &CustomButton_Controller::PressColorStep);
}

void CustomButton_Controller::BlockedColorStep() {
    bool done = MoveColors([&](size_t i) {
        if (!currentlyEnabled) return ColorOr(blockedColors, i);
        return currentlyPressed ? ColorOr(highlightedColors, i) : ColorOr(originalColors, i);
    });
    // Disabling clears the press, so this step can also end at the blocked colours.
    if (!currentlyPressed && done) onStepUpdate.Remove(this, &CustomButton_Controller::BlockedColorStep);
}

void CustomButton_Controller::RemoveSteps(bool everyCopy) {
    using Self = CustomButton_Controller;
    for (auto step : {&Self::ScaleStep, &Self::PressColorStep, &Self::BlockedColorStep}) {
        // One Remove call takes off one copy, so the loop repeats until it reports that none was
        // found.
        if (everyCopy)
            while (onStepUpdate.Remove(this, step)) {
            }
        else
            onStepUpdate.Remove(this, step);
    }
}

void CustomButton_Controller::OnDisable() {
    currentlyPressed = false;
    RemoveSteps(false);
}

void CustomButton_Controller::OnDestroy() {
    currentlyPressed = false;
    // A button pressed again before it came to rest has several copies of a step on the shared list;
    // all of them go with it, or a later frame would call into the destroyed button.
    RemoveSteps(true);
}

ENGINE_REGISTER_AS(engine::Component, CustomButton_Controller, "CustomButton_Controller")
