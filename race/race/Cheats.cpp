/*
 * Switches groups of render layers by setting or clearing bits in the scene camera's culling mask,
 * and moves control between cars through the race manager. The four group switches record their
 * state and then pass each layer down to CameraLayer.
 */
#include "race/race/Cheats.h"

#include <initializer_list>

#include "engine/render/Camera.h"
#include "race/race/RaceManager.h"

namespace {
void Layers(bool state, std::initializer_list<int> layers) {
    for (int layer : layers) Cheats::ViewLayerState(state, layer);
}
}  // namespace

// Gizmos get the opposite of the visuals: (true, false) shows the world's visuals and the car's
// gizmos, and hides the other two groups.
void Cheats::Initialize(bool worldEnabled, bool carEnabled) {
    ViewGizmosWorldState(!worldEnabled);
    ViewVisualWorldState(worldEnabled);
    ViewGizmosCarState(!carEnabled);
    ViewVisualCarState(carEnabled);
}

void Cheats::ViewGizmosWorldState(bool state) {
    worldGizmosState = state;
    Layers(state, {21});
}

void Cheats::ViewVisualWorldState(bool state) {
    worldVisualState = state;
    Layers(state, {4, 22, 23, 24, 25, 26, 27, 29});
}

void Cheats::ViewGizmosCarState(bool state) {
    carGizmosState = state;
    Layers(state, {20});
}

void Cheats::ViewVisualCarState(bool state) {
    carVisualState = state;
    Layers(state, {17, 18, 28, 30, 31});
}

void Cheats::ViewLayerState(bool state, int layer) {
    RaceManager* race = RaceManager::instance;
    // With no race or camera the mask stays untouched, though the group's state flag has already
    // changed.
    if (!race) return;
    if (engine::Camera* camera = race->Return_SceneCamera()) CameraLayer(camera, state, layer);
}

void Cheats::CameraLayer(engine::Camera* camera, bool state, int layer) {
    if (!camera || layer < 0 || layer > 31) return;
    // The shift is unsigned because layer 31 lands on the sign bit of an int. Layer 4 gives 16.
    const int bit = static_cast<int>(1u << layer);
    if (state)
        camera->cullingMask |= bit;
    else
        camera->cullingMask &= ~bit;
}

void Cheats::Change_UserCar(bool forward) {
    RaceManager* race = RaceManager::instance;
    if (!race) return;
    const int count = race->Return_CarCount();
    if (count <= 1) return;
    // Wraps at both ends: with 4 cars, forward from 3 gives 4 and becomes 0, backward from 0 gives
    // -1 and becomes 3.
    int next = race->Return_UserCar() + (forward ? 1 : -1);
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    race->Set_UserCar(next, true);
}
