/*
 * Drives the debug camera from button steps, a speed slider and two text fields. OnEnable
 * publishes this object as the shared instance, through which viewpoints add themselves, and Bind
 * connects the controls. GodCamState switches the camera and its canvas together and then tells
 * listeners through godCamStateAction. Start calls it with false, so the camera begins switched
 * off.
 */
#include "toolkit/debugcamera/GodCamera.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(engine::Component, GodCamera)

namespace {

// Shortest text that reads back as the same number, like the platform's default formatting.
std::string Format(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

void GodCamera::GodCamState(bool state) {
    if (cam) {
        cam->SetEnabled(state);
        // Runs when switching off as well as on, so the camera returns to the first viewpoint
        // either way; with no viewpoints it stays where it is.
        GoToPivot(0);
    }
    if (canvas) canvas->gameObject()->SetActive(state);
    godCamStateAction.Invoke(state);
}

void GodCamera::Move(const engine::Vector3& localDirection) {
    if (!cam) return;
    engine::Transform* t = cam->transform();
    // The unit direction is turned by the camera's rotation and scaled by the step length: without
    // a slider, MoveForward adds an offset 2.5 long.
    t->SetLocalPosition(t->localPosition() + t->rotation() * localDirection * Return_MovementSpeed());
}

void GodCamera::Turn(const engine::Vector3& euler) {
    if (cam) cam->transform()->SetEulerAngles(cam->transform()->eulerAngles() + euler);
}

float GodCamera::Return_MovementSpeed() const {
    return movementSlider ? movementSlider->value() : 2.5f;
}

void GodCamera::Call_MovementSpeed(float value) {
    if (movementSpeedText) movementSpeedText->SetText(Format(value));
}

void GodCamera::GoToPivot(int index) {
    // Rejects a negative or too large index as well as an entry whose transform is gone, so
    // callers may pass unchecked numbers.
    if (!cam || index < 0 || index >= static_cast<int>(godCameraPivot.size()) || !godCameraPivot[index])
        return;
    engine::Transform* p = godCameraPivot[index].get();
    cam->transform()->SetPosition(p->position());
    cam->transform()->SetEulerAngles(p->eulerAngles());
}

void GodCamera::Call_GoToPivot() {
    if (!inputField) return;
    const std::string& s = inputField->text();
    int index = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), index);
    // The whole text must be a number: "12" jumps to index 12, while "12a" and empty text are
    // ignored.
    if (r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty()) GoToPivot(index);
}

void GodCamera::Call_SetActiveScene() {
    if (!sceneField) return;
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneField->text()))
        engine::SceneManager::SetActiveScene(scene);
}

void GodCamera::AddPivot(engine::Transform* pivot) {
    godCameraPivot.push_back(pivot);
}

void GodCamera::RemovePivot(engine::Transform* pivot) {
    for (auto it = godCameraPivot.begin(); it != godCameraPivot.end(); ++it)
        if (it->get() == pivot) {
            godCameraPivot.erase(it);
            // Erasing invalidates the iterator, so the loop must end here; one call removes at
            // most one entry.
            return;
        }
}

void GodCamera::Bind(bool on) {
    // Old listeners come off through the remembered handles, so this works even if the public
    // fields now point to other controls. Removing before adding also means that a repeated
    // Bind(true) leaves a single listener on each control.
    if (engine::ui::Slider* s = boundSlider_.get()) s->onValueChanged.Remove({this, &GodCamera::Call_MovementSpeed});
    if (engine::ui::InputField* f = boundViewpoint_.get()) f->onEndEdit.Remove({this, &GodCamera::OnViewpointEntered});
    if (engine::ui::InputField* f = boundScene_.get()) f->onEndEdit.Remove({this, &GodCamera::OnSceneEntered});
    boundSlider_ = on ? movementSlider : engine::Handle<engine::ui::Slider>();
    boundViewpoint_ = on ? inputField : engine::Handle<engine::ui::InputField>();
    boundScene_ = on ? sceneField : engine::Handle<engine::ui::InputField>();
    if (engine::ui::Slider* s = boundSlider_.get()) s->onValueChanged.Add({this, &GodCamera::Call_MovementSpeed});
    if (engine::ui::InputField* f = boundViewpoint_.get()) f->onEndEdit.Add({this, &GodCamera::OnViewpointEntered});
    if (engine::ui::InputField* f = boundScene_.get()) f->onEndEdit.Add({this, &GodCamera::OnSceneEntered});
}

void GodCamera::OnEnable() {
    instance = this;
    Bind(true);
}

void GodCamera::OnDisable() {
    // Cleared only if it still points here, so disabling this camera does not drop another one
    // that was enabled later.
    if (instance.get() == this) instance.reset();
    Bind(false);
}

void GodCamera::Fields(engine::FieldVisitor& v) {
    v("cam", cam);
    v("canvas", canvas);
    v("inputField", inputField);
    v("movementSlider", movementSlider);
    v("movementSpeedText", movementSpeedText);
    v("sceneField", sceneField);
    v("rotateSpeed", rotateSpeed);
}
