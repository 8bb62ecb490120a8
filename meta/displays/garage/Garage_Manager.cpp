/*
 * Hands the game's shared camera, audio listener and post-processing volume to the garage and
 * takes them back, and passes static menu calls on to the one live instance. Awake publishes that
 * instance and activates it, and OnDestroy withdraws it. Car name, element and evo are kept here,
 * so a change to one of them resends all three to the car display.
 */
#include "meta/displays/garage/Garage_Manager.h"

#include "engine/audio/AudioListener.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_CameraController.h"
#include "meta/displays/garage/Garage_CameraPivot.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "toolkit/debugcamera/GodCamera.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_VolumeController.h"

ENGINE_REGISTER_AS(engine::Component, Garage_Manager, "Garage_Manager")

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController;

void Garage_Manager::Fields(engine::FieldVisitor& v) {
    v("ppContainer", ppContainer);
    v("carDisplay", carDisplay);
    v("go", go);
    v("cameraController", cameraController);
    v("garageCamera", garageCamera);
    v("vCam", vCam);
    v("waypoints", waypoints);
    v("customizeSectionPivots", customizeSectionPivots);
    v("showCarSectionPivots", showCarSectionPivots);
    v("upgradeSectionPivots", upgradeSectionPivots);
    v("audioListener", audioListener);
    v("carName", carName);
    v("element", element);
    v("evo", evo);
}

void Garage_Manager::Awake() {
    instance = this;
    Activate();
}

void Garage_Manager::OnEnable() { GodCamera::godCamStateAction.Add(&Garage_Manager::GodCamState); }
void Garage_Manager::OnDisable() { GodCamera::godCamStateAction.Remove(&Garage_Manager::GodCamState); }

void Garage_Manager::OnDestroy() {
    // If another garage has put itself in `instance` since, it stays there; only this object's own
    // entry is cleared.
    if (instance.get() == this) instance.reset();
    GodCamera::godCamStateAction.Remove(&Garage_Manager::GodCamState);
    if (garageCamera) garageCamera->SetTargetTexture(nullptr);
}

void Garage_Manager::Activate() {
    PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(ppContainer.get());
    Camera_Controller::Set_Camera(garageCamera.get());
    AudioListener_Controller::Set_AudioListener(audioListener.get());
}

void Garage_Manager::UpdateCar(const std::string& _car) {
    carName = _car;
    UpdateCar();
}
void Garage_Manager::UpdateElement(const std::string& _element) {
    element = _element;
    UpdateCar();
}
void Garage_Manager::UpdateEvo(bool _evo) {
    evo = _evo;
    UpdateCar();
}
void Garage_Manager::UpdateCar() {
    // The setters funnel into this call, so changing the element, for example, keeps the last car
    // name and evo flag.
    if (carDisplay) carDisplay->AssignCar(carName, element, false, evo, false);
}

void Garage_Manager::Menu_ChangeCar(const std::string& _car) {
    if (instance) instance->UpdateCar(_car);
}
void Garage_Manager::Menu_ChangeCarElement(const std::string& _element) {
    if (instance) instance->UpdateElement(_element);
}
void Garage_Manager::Menu_ChangeCarEvo(bool _evo) {
    if (instance) instance->UpdateEvo(_evo);
}

void Garage_Manager::EffectsState(bool _state) {
    if (!instance) return;
    for (auto& g : instance->go)
        if (g) g->SetActive(_state);
}

void Garage_Manager::SetVisualsEnabled(bool _enable) {
    if (garageCamera) garageCamera->SetEnabled(_enable);
    if (cameraController) cameraController->SetEnabled(_enable);
    if (audioListener) audioListener->SetEnabled(_enable);
    if (vCam) vCam->SetEnabled(_enable);
}

// Switching off disables the garage's parts first and then empties the three shared slots.
// Switching on enables them, claims the slots through Activate, makes the garage the active scene
// and puts the camera back at its starting spot.
void Garage_Manager::Menu_EnableVisualGarage(bool _enable) {
    if (!instance) return;
    Garage_Manager& g = *instance;
    EffectsState(_enable);
    g.SetVisualsEnabled(_enable);
    if (!_enable) {
        PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(nullptr);
        Camera_Controller::Set_Camera(nullptr);
        AudioListener_Controller::Set_AudioListener(nullptr);
        return;
    }
    g.Activate();
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(SCENE_NAME))
        engine::SceneManager::SetActiveScene(scene);
    if (g.cameraController) {
        // The spot is the child named by CAMERA_PIVOT under the first waypoint. With no waypoints,
        // or an empty first handle, it is null and is passed on as null.
        engine::Transform* spot = !g.waypoints.empty() && g.waypoints.front()
                                      ? g.waypoints.front()->transform()->Find(CAMERA_PIVOT)
                                      : nullptr;
        // The Transform argument selects the overload that jumps at once; the Garage_CameraPivot
        // overloads would glide.
        g.cameraController->ChangePivotPosition(spot);
        g.cameraController->ZoomLerp(1);
    }
}

void Garage_Manager::Menu_ReturnButton(bool _anyPageOpen, bool _pageBlocksCamera) {
    if (!instance) return;
    // False only when a page is open and that page blocks the camera; an open page that does not
    // block leaves the camera on. The audio listener is left alone here, unlike in
    // SetVisualsEnabled.
    const bool on = !(_anyPageOpen && _pageBlocksCamera);
    Garage_Manager& g = *instance;
    if (g.cameraController) g.cameraController->SetEnabled(on);
    if (g.garageCamera) g.garageCamera->SetEnabled(on);
    if (g.vCam) g.vCam->SetEnabled(on);
}

void Garage_Manager::GodCamState(bool _on) {
    // Acts only when the god camera is switched off, to give the camera and listener back to the
    // garage. The post-processing volume is not set again.
    if (_on || !instance) return;
    Camera_Controller::Set_Camera(instance->garageCamera.get());
    AudioListener_Controller::Set_AudioListener(instance->audioListener.get());
}
