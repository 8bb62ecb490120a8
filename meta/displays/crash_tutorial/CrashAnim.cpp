/*
 * Runs a staged scene of two cars that static tutorial calls switch on and off through the shared
 * instance. Awake sets that instance and the camera's picture, and Start records the ground's
 * offset and puts the cars on their displays. While activated, Update scrolls the ground, spins
 * wheels and turns the labels; Deactivate stops this, returns the cars and restores the ground.
 * The Call_ methods are registered as messages and trigger the explosion and the second car's
 * fire.
 */
#include "meta/displays/crash_tutorial/CrashAnim.h"

#include <cmath>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Volume.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"

ENGINE_REGISTER_AS(engine::Component, CrashAnim, "CrashAnim")
ENGINE_REGISTER_AS(engine::Component, ShakeAnim, "ShakeAnim")
ENGINE_MESSAGE(CrashAnim, Call_Effect)
ENGINE_MESSAGE(CrashAnim, Call_Burn)
ENGINE_MESSAGE(CrashAnim, Call_UnBurn)

void CrashAnim::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("cam", cam);
    v("volume", volume);
    v("explosion", explosion);
    v("carDisplayA", carDisplayA);
    v("carDisplayB", carDisplayB);
    v("camPivot", camPivot);
    v("uiA", uiA);
    v("uiB", uiB);
    v("carA", carA);
    v("carAElement", carAElement);
    v("carB", carB);
    v("carBElement", carBElement);
    v("groundMat", groundMat);
    v("groundRef", groundRef);
    v("groundSpeed", groundSpeed);
    v("wheelsRotation", wheelsRotation);
}

CrashAnim::CrashAnim() = default;
CrashAnim::~CrashAnim() = default;

void CrashAnim::Awake() {
    // The scene that woke last receives the static calls.
    instance = this;
    // The camera draws into a picture of its own, which the HUD shows in its tutorial panel.
    if (cam && !cam->targetTexture()) {
        picture_ = std::make_unique<engine::RenderTexture>(PICTURE_WIDTH, PICTURE_HEIGHT, 24, "Crash Tutorial");
        cam->SetTargetTexture(picture_.get());
    }
}

void CrashAnim::OnStartTutorialPhase(uint8_t _phase) {
    // Another phase, or a call while no scene is loaded, does nothing.
    if (_phase == PHASE && instance) instance->Activate();
}
void CrashAnim::OnEndTutorialPhase(uint8_t _phase) {
    if (_phase == PHASE && instance) instance->Deactivate();
}
void CrashAnim::OnDeactivateTutorial() {
    // No phase is tested: ending the tutorial stops the animation whichever phase it was in.
    if (instance) instance->Deactivate();
}

void CrashAnim::Start() {
    // Must be read before Update first scrolls the material, or the moved offset would be taken
    // for the authored one.
    authoredOffset_ = offset_ = GroundOffset();
    AssignCars();
}

void CrashAnim::OnDestroy() {
    // When not activated the offset needs no restoring, as Deactivate has already done it.
    if (activated) SetGroundOffset(authoredOffset_);
    // The picture is freed with this component, so the camera must let go of it first. The
    // comparison leaves alone a target that someone else has set.
    if (cam && picture_ && cam->targetTexture() == picture_.get()) cam->SetTargetTexture(nullptr);
    // A newer scene may already have taken the instance over, and it must not be cleared from
    // under it.
    if (instance.get() == this) instance.reset();
}

void CrashAnim::AssignCars() {
    // Lowered here so that a repeated Activate does not assign the cars twice; Deactivate raises
    // it again.
    carsSentBack_ = false;
    if (carDisplayA) carDisplayA->AssignCar(carA, carAElement, false, false, false);
    if (carDisplayB) carDisplayB->AssignCar(carB, carBElement, false, false, false);
}

void CrashAnim::Activate() {
    // Deactivating gave the cars back: a later activation in the same scene shows them again.
    if (carsSentBack_) AssignCars();
    activated = true;
    if (animator) animator->SetEnabled(true);
    if (cam) cam->SetEnabled(true);
    if (volume) volume->SetEnabled(true);
}

void CrashAnim::Deactivate() {
    activated = false;
    if (animator) animator->SetEnabled(false);
    if (cam) cam->SetEnabled(false);
    if (volume) volume->SetEnabled(false);
    if (carDisplayA) carDisplayA->SendCurrentCarBack();
    if (carDisplayB) carDisplayB->SendCurrentCarBack();
    carsSentBack_ = true;
    // The running offset goes back as well, so the next activation scrolls from the authored
    // place.
    SetGroundOffset(offset_ = authoredOffset_);
}

void CrashAnim::Call_Effect() {
    if (explosion) explosion->Play();
}
void CrashAnim::Call_Burn() {
    if (carDisplayB) carDisplayB->Burn();
}
void CrashAnim::Call_UnBurn() {
    if (carDisplayB) carDisplayB->UnBurn();
}

engine::Vector2 CrashAnim::GroundOffset() const {
    if (!groundMat) return {0, 0};
    // With the default groundRef this is "_BaseMap_ST", a vector with the tiling in x and y and
    // the offset in z and w.
    const std::string st = groundRef + "_ST";
    if (!groundMat->HasProperty(st)) return {0, 0};
    const engine::Vector4 v = groundMat->GetVector(st);
    return {v.z, v.w};
}

void CrashAnim::SetGroundOffset(engine::Vector2 _offset) {
    if (!groundMat) return;
    const std::string st = groundRef + "_ST";
    // The whole vector is written back, so the tiling is read first to keep it; a material without
    // the property starts from a tiling of 1.
    engine::Vector4 v = groundMat->HasProperty(st) ? groundMat->GetVector(st) : engine::Vector4(1, 1, 0, 0);
    v.z = _offset.x;
    v.w = _offset.y;
    groundMat->SetVector(st, v);
}

void CrashAnim::SpinWheels(CarDisplay_Manager* _display, float _dt) {
    CarVisualsModel_Controller* model = _display ? _display->Return_Model() : nullptr;
    if (!model) return;
    // Only the two right-hand wheels turn. The default −500 about x over a 0.02 second frame makes
    // −10.
    for (VisualCarModel_Wheel* wheel : {model->frontRightWheel.get(), model->rearRightWheel.get()})
        if (wheel) wheel->transform()->Rotate(wheelsRotation * _dt);
}

void CrashAnim::FaceCamera(engine::Transform* _label) {
    if (!_label || !camPivot) return;
    _label->LookAt(camPivot->position());
    // LookAt points the label's forward axis at the camera; the half turn about y brings its other
    // side round.
    _label->SetLocalEulerAngles(_label->localEulerAngles() + engine::Vector3(0, 180, 0));
}

void CrashAnim::Update() {
    // While inactive the shared ground material is not written at all.
    if (!activated) return;
    // The tutorial slows or stops the game's time: the animation runs on real time.
    const float dt = engine::Time::unscaledDeltaTime();
    // The texture repeats, so the offset is kept within one turn and never grows without end.
    offset_.y = std::fmod(offset_.y + dt * groundSpeed, 1.0f);
    SetGroundOffset(offset_);
    SpinWheels(carDisplayA.get(), dt);
    SpinWheels(carDisplayB.get(), dt);
    FaceCamera(uiA.get());
    FaceCamera(uiB.get());
}
