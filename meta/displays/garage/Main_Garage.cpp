/*
 * Loads the garage scene, chooses the car it shows and blends its camera between the locked menu
 * pose and the free-look pose. CamUnlocked and CamLocked only capture the present pose and set
 * flags; Step, which must run every frame, moves `lerp` towards 1 or 0 and Blend writes the pose.
 * The orbit controller is off from CamLocked until an unlocking blend reaches 1, so the two do not
 * both drive the transforms. Garage objects are looked up through Garage_Manager::instance on each
 * call and may be absent.
 */
#include "meta/displays/garage/Main_Garage.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/garage/Garage_CameraController.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "shell/general/CarConfig.h"
#include "shell/general/CarList_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {
Garage_CameraController* Controller() {
    return Garage_Manager::instance ? Garage_Manager::instance->cameraController.get() : nullptr;
}
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }
}  // namespace

engine::Task<void> Main_Garage::LoadAsync() {
    try {
        engine::Task<void> load = SceneLoader_System::LoadSceneAndSetActive(Garage_Manager::SCENE_NAME);
        while (!load.IsCompleted()) co_await engine::NextFrame();
        // Rethrows a failure of the finished load, so that the steps below, which need the scene's
        // objects, are skipped and the handler logs it.
        load.Result();
        AssetBundles_System::RefreshSceneShaders(engine::SceneManager::GetSceneByName(Garage_Manager::SCENE_NAME));
        CamLocked(true);
        ShowCar();
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on to the awaiting caller instead of being logged as a failed
        // load.
        throw;
    } catch (const std::exception& e) {
        DebugLog_System::DebugLog("Garage", std::string("Loading the garage failed: ") + e.what(),
                                  DebugLog_System::DebugLogType::Error);
    }
}

void Main_Garage::Enable() {
    if (Garage_Manager::instance) Garage_Manager::instance->Activate();
}

void Main_Garage::ShowCar(const std::string& _car) {
    // Stored before the instance check, so the choice is remembered even while no garage is
    // loaded; EditorCarKeys counts from it.
    currentCar = _car;
    if (!Garage_Manager::instance) return;
    Garage_Manager::instance->UpdateElement(SHOWN_ELEMENT);
    Garage_Manager::instance->UpdateCar(_car);
}

void Main_Garage::ShowCar() { ShowCar(Meta_Config::instance ? Meta_Config::instance->CarName() : std::string()); }

void Main_Garage::GarageVisuallyEnabled(bool _enable) { Garage_Manager::Menu_EnableVisualGarage(_enable); }

// Leaves the controller as it is: Step enables it once the blend has arrived.
void Main_Garage::CamUnlocked(bool _instant) {
    instant = _instant;
    activated = true;
    change = true;
    target = true;
    Capture();
}

void Main_Garage::CamLocked(bool _instant) {
    target = false;
    activated = false;
    change = true;
    instant = _instant;
    // Disabled before the capture, so that the orbit controller does not move the rig while Blend
    // is writing to it.
    if (Garage_CameraController* c = Controller()) c->SetEnabled(false);
    Capture();
}

void Main_Garage::Capture() {
    Garage_CameraController* c = Controller();
    if (!c) return;
    engine::Transform* rig = c->transform();
    camAPos = rig->localPosition();
    camARot = rig->localEulerAngles();
    if (c->pivot) {
        camBPos = c->pivot->localPosition();
        camBRot = c->pivot->localEulerAngles();
        // A downward pitch reads as 350; it is blended as −10.
        if (camBRot.x != 0) camBRot.x -= 360;
    }
    if (c->camT) {
        camCPos = c->camT->localPosition();
        camCRot = c->camT->localEulerAngles();
    }
}

// Both arrays hold rig position and angles, pivot position and angles, then camera position and
// angles; `t` 0 gives `a` and 1 gives `b`. Angles are blended as plain numbers, so the yaw ends
// are picked on the same side of the wrap. Unlocking with xRot -20, a heading of 100 runs to -20,
// but one of 300 runs to 340, a turn of 40 degrees and not 320.
void Main_Garage::Blend(float t) {
    Garage_CameraController* c = Controller();
    if (!c) return;
    const engine::Vector3 rigPos(0, height, 0), pivotPos(0, 0, 0), camAngles(0, 180, 0);
    const engine::Vector3 pivotAngles(yRot, 0, 0);
    engine::Vector3 a[6], b[6];
    if (target) {
        // From where the camera was to the free-look start pose.
        const engine::Vector3 free[6] = {rigPos, {0, positiveY ? xRot : xRot + 360, 0}, pivotPos, pivotAngles,
                                         {0, 0, 5}, camAngles};
        const engine::Vector3 from[6] = {camAPos, camARot, camBPos, camBRot, camCPos, camCRot};
        std::copy(from, from + 6, a);
        std::copy(free, free + 6, b);
    } else {
        // As the blend falls to 0 the transforms travel from where they were to the menu pose.
        const engine::Vector3 menu[6] = {rigPos, {0, xRot, 0}, pivotPos, pivotAngles, {camOffsetX, 0, 5}, camAngles};
        engine::Vector3 rigAngles = camARot;
        // The same wrap for the way back: a heading of 300 becomes -60 and travels 40 degrees to
        // the menu's -20.
        if (!positiveY) rigAngles.y -= 360;
        const engine::Vector3 from[6] = {camAPos, rigAngles, camBPos, camBRot, camCPos, camCRot};
        std::copy(menu, menu + 6, a);
        std::copy(from, from + 6, b);
    }
    engine::Vector3 v[6];
    for (int i = 0; i < 6; ++i) v[i] = Lerp(a[i], b[i], t);
    c->transform()->SetLocalPosition(v[0]);
    c->transform()->SetLocalEulerAngles(v[1]);
    if (c->pivot) {
        c->pivot->SetLocalPosition(v[2]);
        c->pivot->SetLocalEulerAngles(v[3]);
    }
    if (c->camT) {
        c->camT->SetLocalPosition(v[4]);
        c->camT->SetLocalEulerAngles(v[5]);
    }
    currentCamARot = v[1];
    currentCamBRot = v[3];
    currentCamCRot = v[5];
    // At `t` 1 the zoom passed is exactly 1, and at 0 it is the controller's present value. A zoom
    // of 0.5 at `t` 0.5 gives 0.75.
    c->ZoomLerp(c->zoomValue + (1 - c->zoomValue) * t);
}

void Main_Garage::Step() {
    Garage_CameraController* c = Controller();
    if (!change) {
        // Refreshed only while no blend is running. A change halfway would swap an end of the yaw
        // blend by 360 degrees and make the camera jump.
        if (c) positiveY = c->transform()->localEulerAngles().y <= 180;
        EditorCarKeys();
        return;
    }
    const float end = target ? 1.0f : 0.0f;
    if (instant) {
        lerp = end;
    } else {
        // At a rate of 3 per second a full blend takes a third of a second; a frame of 0.05 s
        // moves `lerp` by 0.15.
        const float step = BLEND_RATE * engine::Time::deltaTime();
        lerp = target ? std::min(end, lerp + step) : std::max(end, lerp - step);
    }
    Blend(std::clamp(lerp, 0.0f, 1.0f));
    // The exact comparison works because min and max above stop `lerp` on the end value itself.
    if (target && lerp == 1) {
        change = false;
        if (c) c->SetEnabled(true);
    } else if (!target && lerp == 0) {
        change = false;
    }
    EditorCarKeys();
}

// In the editor only: the arrow keys step through the car catalogue.
void Main_Garage::EditorCarKeys() {
    if (!engine::Application::isEditor() || !CarList_Config::instance) return;
    const int step = engine::Input::GetKeyDown(engine::KeyCode::RightArrow) ? 1
                     : engine::Input::GetKeyDown(engine::KeyCode::LeftArrow) ? -1
                                                                                : 0;
    if (step == 0) return;
    std::vector<std::string> names;
    for (const auto& car : CarList_Config::instance->vehicles)
        if (car) names.push_back(car->name());
    if (names.empty()) return;
    const auto it = std::find(names.begin(), names.end(), currentCar);
    // A car that is not in the list counts as the first, so the right arrow then shows the second
    // car and the left arrow the last.
    const int at = it == names.end() ? 0 : static_cast<int>(it - names.begin());
    const int n = static_cast<int>(names.size());
    // Adding n keeps the index from going negative: from 0 one step left among 5 cars, -1 % 5 is
    // -1, plus 5 is 4, the last car.
    ShowCar(names[((at + step) % n + n) % n]);
}
