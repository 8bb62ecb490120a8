// How the race camera answers the race's and the cars' events: the intro, crashes and destruction, the
// player's teleport, the tutorial, the finish, the results and the phone's tilt.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/camera/RaceCamera_References.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "toolkit/cameras/Camera_Controller.h"

namespace {
VirtualCameraReferences* As(const engine::Handle<IVirtualCameraReferences>& c) {
    return RaceCamera_References::As(c);
}

void Enable(const engine::Handle<IVirtualCameraReferences>& c) {
    if (c) c->Enable(false);
}

void Disable(const engine::Handle<IVirtualCameraReferences>& c) {
    if (c) c->Disable(false);
}

// The blend stays in force until the next call: the cut set by OnCarDestroy holds until
// OnCarRespawn sets a one-second ease.
void SetBlend(RaceCamera_References* rig, engine::CameraBlendStyle style, float time) {
    if (rig && rig->brain) rig->brain->defaultBlend = {style, time};
}

void SetBrain(RaceCamera_References* rig, bool on) {
    if (rig && rig->brain) rig->brain->SetEnabled(on);
}

// Wrapped into 0..360, as stored Euler angles read.
float Wrapped(float degrees) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and the next line makes it 330,
    // while 370 gives 10.
    const float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360 : w;
}
}  // namespace

// Runs the intro shot through the countdown. The first call starts the pivot's animator and sets
// timerActive, which lets OnPlayerCarLateUpdate copy the pivot; from 0.15 seconds left the race
// camera takes over.
void RaceCamera_Manager::StepRaceCountdownTimer(float total, float left) {
    RaceCamera_References* rig = Rig();
    // Done once only, or later calls would switch the animator back on after the handover below.
    if (!doneInitial) {
        doneInitial = true;
        timerActive = true;
        if (userCar && userCar->animator) userCar->animator->SetEnabled(true);
    }
    if (left <= 0.15f) {
        timerActive = false;
        if (userCar && userCar->animator) userCar->animator->SetEnabled(false);
        if (rig) {
            Enable(rig->raceVirtualCamera);
            Disable(rig->initialVirtualCamera);
        }
    }
    // The curve runs on elapsed time: with a total of 3 and 1 left it is read at 2.
    if (VirtualCameraReferences* initial = rig ? As(rig->initialVirtualCamera) : nullptr; initial && initial->virtualCamera)
        initial->virtualCamera->lens.fieldOfView =
            RaceCamera_Config::Current().initialAnimationFieldOfViewCurve.Evaluate(total - left);
}

void RaceCamera_Manager::OnPlayerCarLateUpdate() {
    if (!timerActive || !userCar || !userCar->camPivot) return;
    RaceCamera_References* rig = Rig();
    VirtualCameraReferences* initial = rig ? As(rig->initialVirtualCamera) : nullptr;
    if (!initial || !initial->virtualCamera) return;
    engine::Transform* pivot = userCar->camPivot.get();
    // Copied in world space, so the intro camera follows both the pivot's animation and the car
    // without being parented to either.
    initial->virtualCamera->transform()->SetPositionAndRotation(pivot->position(), pivot->rotation());
}

bool RaceCamera_Manager::BelongsToPlayer(engine::Transform* t) const {
    if (!t || !userCar) return false;
    // The proxy hangs on the player's car: the car itself, or a part beside the proxy under one parent.
    engine::Transform* proxy = userCar->transform();
    // The parent has to be non-null, or two objects without parents would compare equal and pass
    // for one car.
    return proxy == t || proxy->IsChildOf(t) || (t->parent() && t->parent() == proxy->parent());
}

// Holds two independent reactions: a kill by or of the player gets the impact shot, and the death
// of another car ahead of the player shakes the view. When the player destroys a car ahead, both
// happen.
void RaceCamera_Manager::OnCarDeath(engine::Transform* dead, engine::Transform* attacker, int deadPosition,
                                    int userPosition) {
    RaceCamera_References* rig = Rig();
    const bool deadIsPlayer = BelongsToPlayer(dead);
    if ((deadIsPlayer || BelongsToPlayer(attacker)) && rig && dead && attacker) {
        Enable(rig->impactVirtualCamera);
        impactShot_ = true;
        // Lets the camera blend at normal speed through the slow motion; OnGameplaySlowdownEnd
        // turns it off again.
        if (rig->brain) rig->brain->ignoreTimeScale = true;
        // Seen from the side away from the victim.
        const bool victimRight = glm::dot(attacker->right(), dead->position() - attacker->position()) > 0;
        // Offset and framing are mirrored together: a victim on the right gives x -5 with screenX
        // 0.15, one on the left 5 with 0.85.
        if (VirtualCameraReferences* impact = As(rig->impactVirtualCamera)) {
            if (auto* body = impact->Return_FollowOffset()) body->followOffset = {victimRight ? -5.0f : 5.0f, 1.75f, -0.5f};
            if (auto* aim = impact->Return_Composer()) aim->screenX = victimRight ? 0.15f : 0.85f;
        }
    }
    if (!deadIsPlayer && dead && deadPosition < userPosition && rig && rig->sceneCamera) {
        // The shake fades with distance: 80 right at the camera, 60 at 25 units, and 0 from 100
        // units on, which StartShake ignores.
        const float d = glm::distance(rig->sceneCamera->transform()->position(), dead->position());
        StartShake(80 * (1 - std::min(d / 100, 1.0f)), 0.8f);
    }
}

void RaceCamera_Manager::OnCarDestroy() {
    RaceCamera_References* rig = Rig();
    if (rig) {
        Disable(rig->raceVirtualCamera);
        // The kill that destroyed the player's car may come before or after this event: its impact shot
        // keeps the view through the slow motion either way, and the destroy camera follows at its end.
        if (!impactShot_) Enable(rig->destroyVirtualCamera);
        VirtualCameraReferences* destroy = As(rig->destroyVirtualCamera);
        VirtualCameraReferences* race = As(raceVirtualCamera);
        // Starts the destroy camera from where the race camera stood, so the cut set below does
        // not begin from an old place.
        if (destroy && destroy->virtualCamera && race && race->virtualCamera)
            destroy->virtualCamera->transform()->SetPosition(race->virtualCamera->transform()->position());
        SetBlend(rig, engine::CameraBlendStyle::Cut, 0);
    }
    // Set even without a rig, because OnGameplaySlowdownEnd picks the next camera by it.
    carDestroyed = true;
    StartShake(110, 1);
}

void RaceCamera_Manager::OnGameplaySlowdownEnd() {
    // Cleared before the rig test, so that a missing rig cannot leave it set and keep a later
    // OnCarDestroy from showing its camera.
    impactShot_ = false;
    RaceCamera_References* rig = Rig();
    if (!rig) return;
    Disable(rig->impactVirtualCamera);
    if (rig->brain) rig->brain->ignoreTimeScale = false;
    // Decided by the car's present state, so a respawn during the slow motion leads back to the
    // race camera.
    Enable(carDestroyed ? rig->destroyVirtualCamera : rig->raceVirtualCamera);
}

void RaceCamera_Manager::OnCarRespawn() {
    carDestroyed = false;
    RaceCamera_References* rig = Rig();
    if (!rig) return;
    Enable(rig->raceVirtualCamera);
    Disable(rig->destroyVirtualCamera);
    Enable(rig->raceVirtualCamera);
    SetBlend(rig, engine::CameraBlendStyle::EaseInOut, 1);
}

// First of three steps of a teleport: this one runs before the car moves, OnTeleport after it, and
// TeleportRestoreAsync over the following frames. Hanging the scene camera under the car, and the
// teleport camera under the scene camera, makes the view jump along with the car.
void RaceCamera_Manager::PrepareToTeleport() {
    RaceCamera_References* rig = Rig();
    VirtualCameraReferences* race = As(raceVirtualCamera);
    VirtualCameraReferences* teleport = As(teleportVirtualCamera);
    engine::Transform* car = race && race->virtualCamera ? race->virtualCamera->follow.get() : nullptr;
    if (!rig || !rig->sceneCamera || !car || !teleport || !teleport->virtualCamera) return;
    // The tilt overwrites the scene camera's local rotation, which is relative to the car from
    // here on, so it stays blocked until the parents are restored.
    applyAccelerometerRot = false;
    engine::Transform* scene = rig->sceneCamera->transform();
    teleport->virtualCamera->transform()->SetParent(scene, true);
    scene->SetParent(car, true);
    teleportCar_ = car;
    // Copies the current noise so that the shaking does not change visibly when the teleport
    // camera takes over.
    if (engine::CameraNoise* from = race->Return_Noise(); from && teleport->Return_Noise()) {
        teleport->Return_Noise()->amplitudeGain = from->amplitudeGain;
        teleport->Return_Noise()->frequencyGain = from->frequencyGain;
    }
    // The rotation before the jump, from which OnTeleport works out how far the car has turned.
    carTeleportRot = car->eulerAngles();
}

void RaceCamera_Manager::OnTeleport(engine::Vector3) {
    RaceCamera_References* rig = Rig();
    VirtualCameraReferences* race = As(raceVirtualCamera);
    VirtualCameraReferences* teleport = As(teleportVirtualCamera);
    engine::Transform* car = race && race->virtualCamera ? race->virtualCamera->follow.get() : nullptr;
    if (!rig || !rig->sceneCamera || !car || !teleport || !teleport->virtualCamera) return;
    engine::Transform* scene = rig->sceneCamera->transform();
    const engine::Vector3 e = scene->localEulerAngles();
    const engine::Vector3 r = car->eulerAngles();
    // Takes the car's change of pitch and roll back out of the view, while yaw turns with the car.
    // If the car's pitch goes from 10 to 4, a local x of 5 becomes 5 - (4 - 10) = 11.
    scene->SetLocalEulerAngles({Wrapped(e.x) - (r.x - carTeleportRot.x), Wrapped(e.y),
                                Wrapped(e.z) - (r.z - carTeleportRot.z)});
    engine::Transform* t = teleport->virtualCamera->transform();
    // As a child of the scene camera, the teleport camera lands exactly on it with a zero position
    // and the identity rotation (w comes first).
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation({1, 0, 0, 0});
    // With the brain off, nothing moves the scene camera away from its place under the car until
    // TeleportRestoreAsync switches it on again.
    SetBrain(rig, false);
    teleport->virtualCamera->SetEnabled(false);
    TeleportRestoreAsync(car);
}

// Hands the view back in stages: a frame with the brain off, a frame on the teleport camera, then
// the race camera. The car comes as a handle because it can disappear during the waits, and the
// virtual cameras are tested again after each wait for the same reason.
engine::Task<void> RaceCamera_Manager::TeleportRestoreAsync(engine::Handle<engine::Transform> car) {
    RaceCamera_References* rig = Rig();
    engine::Lifetime* life = life_.get();
    co_await engine::WaitFrame({life, rig});
    VirtualCameraReferences* race = As(raceVirtualCamera);
    VirtualCameraReferences* teleport = As(teleportVirtualCamera);
    if (!race || !teleport || !race->virtualCamera || !teleport->virtualCamera) co_return;
    SetBrain(rig, true);
    // The race camera goes off and the teleport camera on in the same frame, so the brain resumes
    // from the view already on screen.
    race->virtualCamera->SetEnabled(false);
    race->Disable(false);
    teleport->Enable(false);
    teleport->virtualCamera->SetEnabled(true);
    // Without a follow zoom the teleport camera keeps its own lens.
    if (race->followZoom) teleport->virtualCamera->lens.fieldOfView = race->followZoom->minFOV;
    co_await engine::WaitFrame({life, rig});
    if (!race->virtualCamera || !teleport->virtualCamera) co_return;
    // The teleport camera moves to the car before the scene camera returns to the rig; left under
    // the scene camera, it would be carried by the very camera it steers.
    if (car) teleport->virtualCamera->transform()->SetParent(car.get(), true);
    if (rig->sceneCamera) rig->sceneCamera->transform()->SetParent(rig->transform(), true);
    teleportCar_.reset();
    // Allowed again only now that the scene camera's local rotation is relative to the rig.
    applyAccelerometerRot = true;
    teleport->virtualCamera->SetEnabled(false);
    teleport->Disable(false);
    race->Enable(false);
    race->virtualCamera->SetEnabled(true);
    // For half a second the outgoing camera still rides with the car while the view changes over;
    // then it returns to the rig, so it does not stay attached to the car.
    co_await engine::WaitSeconds({life, rig}, 0.5f);
    if (teleport->virtualCamera) teleport->virtualCamera->transform()->SetParent(rig->transform(), true);
}

// Undoes the parenting of a teleport at whatever stage it is. Without a teleport running it
// changes no parents, since those already under the rig are left alone.
void RaceCamera_Manager::RestoreRigParents() {
    RaceCamera_References* rig = Rig();
    if (!rig) return;
    // A race that ends mid-teleport must not leave the scene camera under a car that goes with the race.
    if (rig->sceneCamera && rig->sceneCamera->transform()->parent() != rig->transform())
        rig->sceneCamera->transform()->SetParent(rig->transform(), true);
    VirtualCameraReferences* teleport = As(rig->teleportVirtualCamera);
    if (teleport && teleport->virtualCamera && teleport->virtualCamera->transform()->parent() != rig->transform())
        teleport->virtualCamera->transform()->SetParent(rig->transform(), true);
    teleportCar_.reset();
    applyAccelerometerRot = true;
}

void RaceCamera_Manager::OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()>) {
    if (phase == 0) TutorialPhaseStartAsync();
}

engine::Task<void> RaceCamera_Manager::TutorialPhaseStartAsync() {
    // Counted in real time, so a slowed or stopped game clock does not hold it up.
    co_await engine::WaitRealSeconds({life_.get()}, 0.15);
    RaceCamera_References* rig = Rig();
    SetBrain(rig, false);
    if (rig && rig->initialVirtualCamera) rig->initialVirtualCamera->Disable(true);
    // Stops the animator of the first car in the list only; OnEndTutorialPhase restarts the first
    // one too, so the order must not change in between.
    if (auto* first = allCars.empty() ? nullptr : dynamic_cast<RaceCameraCar_Controller*>(allCars.front());
        first && first->animator)
        first->animator->SetEnabled(false);
}

void RaceCamera_Manager::OnEndTutorialPhase(uint8_t phase) {
    if (phase != 0) return;
    RaceCamera_References* rig = Rig();
    SetBrain(rig, true);
    if (rig && rig->initialVirtualCamera) rig->initialVirtualCamera->Enable(true);
    if (auto* first = allCars.empty() ? nullptr : dynamic_cast<RaceCameraCar_Controller*>(allCars.front());
        first && first->animator)
        first->animator->SetEnabled(true);
}

void RaceCamera_Manager::OnCloseFinishStart() {
    if (CameraTrack_Controller* t = WorldTrack(); t && t->closeFinish) t->closeFinish->ActivateCloseFinish();
}

void RaceCamera_Manager::OnPlayerReachedEnd() {
    CameraTrack_Controller* t = WorldTrack();
    // Without a track camera there is nothing to switch to, so the race cameras stay on.
    if (!t) return;
    if (RaceCamera_References* rig = Rig())
        for (auto* c : {&rig->raceVirtualCamera, &rig->teleportVirtualCamera, &rig->destroyVirtualCamera,
                        &rig->initialVirtualCamera})
            Disable(*c);
    t->EndCameraTravel(true);
    if (t->closeFinish) t->closeFinish->RestartCloseFinishCam();
}

void RaceCamera_Manager::OnOpenRaceEndCanvas() {
    RaceCamera_References* rig = Rig();
    // The brain goes off before the cameras, so disabling them does not start a blend behind the
    // results.
    SetBrain(rig, false);
    if (rig) {
        Disable(rig->raceVirtualCamera);
        Disable(rig->teleportVirtualCamera);
    }
    Camera_Controller::Set_Camera(nullptr);
}

void RaceCamera_Manager::OnAccelerometerAngle(float angle) {
    RaceCamera_References* rig = Rig();
    // Replaces the whole local rotation, leaving only the roll; under a car during a teleport this
    // would wipe out the preserved view, hence the flag.
    if (rig && rig->sceneCamera && applyAccelerometerRot)
        rig->sceneCamera->transform()->SetLocalEulerAngles({0, 0, angle});
}
