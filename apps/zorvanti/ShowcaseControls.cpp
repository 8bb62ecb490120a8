/*
 * Each frame this rolls the showcase forward by the time that has passed, then turns key state
 * into calls on its free camera. Without a showcase nothing happens. The cars move before the
 * camera checks, so they keep rolling while there is no camera, while keys are typed as text and
 * while the free camera is off.
 */
#include "apps/zorvanti/ShowcaseControls.h"

#include "content/car_showcase/CarShowcase.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "toolkit/debugcamera/GodCamera.h"

using engine::Input;
using engine::KeyCode;

void ShowcaseControls::Update() {
    if (!showcase) return;
    // Speed times frame time: at 12 metres per second a frame of 0.05 seconds rolls the cars 0.6
    // metres.
    showcase->Step(metresPerSecond * engine::Time::deltaTime());
    GodCamera* god = showcase->godCamera;
    // While the free camera's panel takes typing, the keys are text, not flying.
    if (!god || Input::textInputActive()) return;
    if (Input::GetKeyDown(KeyCode::Space)) {
        freeCamera_ = !freeCamera_;
        god->GodCamState(freeCamera_);
    }
    if (!freeCamera_) return;
    struct Binding {
        KeyCode key;
        void (GodCamera::*action)();
    };
    static const Binding bindings[] = {
        {KeyCode::W, &GodCamera::MoveForward}, {KeyCode::S, &GodCamera::MoveBackward},
        {KeyCode::A, &GodCamera::MoveLeft},    {KeyCode::D, &GodCamera::MoveRight},
        {KeyCode::E, &GodCamera::MoveUp},      {KeyCode::Q, &GodCamera::MoveDown},
        {KeyCode::LeftArrow, &GodCamera::RotateLeft}, {KeyCode::RightArrow, &GodCamera::RotateRight},
        {KeyCode::UpArrow, &GodCamera::RotateUp},     {KeyCode::DownArrow, &GodCamera::RotateDown},
    };
    for (const Binding& b : bindings)
        if (Input::GetKey(b.key)) (god->*b.action)();
    const KeyCode pivots[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    // Acts on the press alone, and key 1 is index 0.
    for (int i = 0; i < 4; ++i)
        if (Input::GetKeyDown(pivots[i])) god->GoToPivot(i);
}
