#pragma once
// The race camera rig as the race drives it: loading and reuse of the rig, initialisation, look-point mode
// for the warm-up and the benchmark, the teleport and the player's car, the frame step, teardown, and the
// handlers that the race and car wiring connect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "race/presentation/RaceManager_Section.h"

namespace engine {
class Collision;
class Transform;
}  // namespace engine
class IRaceCameraCar_Controller;

class IRaceCamera_Manager : public RaceManager_Section {
public:
    // ("race-camera", true) when the camera is switched on.
    virtual BundleList Return_AssetBundles() = 0;
    // Builds the rig in its own scene, unless an earlier race left one; throws when the bundle lacks it.
    virtual void Create_CameraInstance() = 0;
    virtual void Initialize(int track, bool visualWorldActive, bool inverse) = 0;
    virtual void ApplyClippingLevel(int current, int total) = 0;
    // Scene camera on and virtual cameras off (or back); false when the rig has no scene camera.
    virtual bool SetCamera_ToLookZones(bool enable) = 0;
    virtual void DefineCameraPosition(engine::Transform* zone) = 0;
    // Visits each look point in order: place the camera, wait one frame, wait msDelay ms. A race torn down
    // meanwhile stops waiting for it and drops this manager: after a wait the scan may touch only what it
    // holds handles to.
    virtual engine::Task<void> StageScanAsync(std::vector<engine::Handle<engine::Transform>> zones,
                                              int msDelay) = 0;
    virtual void PrepareToTeleport() = 0;
    virtual void Set_UserCar(engine::Transform* playerCar, engine::Transform* lookAtPoint,
                             IRaceCameraCar_Controller* userCar) = 0;
    virtual void UpdateCameraMode(bool tpsMode) = 0;
    virtual void Step(bool cancel) = 0;
    virtual void Deactivate() = 0;
    // Removes the rig scene that earlier races kept; the race runs it when the camera is switched off.
    virtual engine::Task<void> Destroy() = 0;
    virtual void Add_AllCameraCars(IRaceCameraCar_Controller* proxy) = 0;

    // Handlers of the race, car and controlled-car wiring.
    virtual engine::Transform* Return_CameraPivot() = 0;
    virtual void StepRaceCountdownTimer(float total, float left) = 0;
    virtual void OnStartRace() = 0;
    virtual void OnCloseFinishStart() = 0;
    virtual void OnPlayerReachedEnd() = 0;
    virtual void OnGameplaySlowdownEnd() = 0;
    virtual void OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()> callback) = 0;
    virtual void OnEndTutorialPhase(uint8_t phase) = 0;
    virtual void OnOpenRaceEndCanvas() = 0;
    virtual void OnAccelerometerAngle(float angle) = 0;
    virtual void OnCarDeath(engine::Transform* dead, engine::Transform* attacker, int deadPosition,
                            int attackerPosition) = 0;
    virtual void OnPlayerCarLateUpdate() = 0;
    virtual void OnTeleport(engine::Vector3 position) = 0;
    virtual void OnCarSpeed(int speed) = 0;
    virtual void OnCarBrake(float brake) = 0;
    virtual void OnCarSteering(float steer, float angle) = 0;
    virtual void OnUnleveledGround(bool unleveled) = 0;
    virtual void OnCarCollision(const engine::Collision& collision, float force, const std::string& side) = 0;
    virtual void OnCarDestroy() = 0;
    virtual void OnCarRespawn() = 0;
    virtual void OnGearShift(int oldGear, int newGear) = 0;
    virtual void OnNitroActivate(bool on) = 0;
    virtual void OnHeavyNitro(bool on) = 0;
};
