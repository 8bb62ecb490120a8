#pragma once
// Drives the race camera rig through one race: builds the rig, makes the intro camera live, warms the
// cameras up, runs the chase camera every frame, and reacts to the race's and the cars' events (crashes,
// destruction, teleports, the tutorial, the finish and the results).
#include <memory>
#include <vector>

#include "engine/core/OwnedWaits.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IVirtualCameraReferences.h"

class RaceCamera_References;
class RaceCameraCar_Controller;
class RaceCameraWorld_SceneReferences;
class CameraTrack_Controller;
class VirtualCameraReferences;

class RaceCamera_Manager : public IRaceCamera_Manager {
public:
    static constexpr const char* kBundle = "race-camera";
    static constexpr const char* kTemplate = "Race.Camera (RCC)";
    static constexpr const char* kScene = "Race.Camera";

    // The last initialised manager while it lives.
    static inline RaceCamera_Manager* instance = nullptr;

    std::vector<IRaceCameraCar_Controller*> allCars;
    std::vector<float> cameraCullingDistances;
    RaceCameraCar_Controller* userCar = nullptr;
    float currentSpeed = 0, inputBrake = 0, inputSteering = 0, forceDriftAngle = 0;
    bool nitro = false, heavyNitro = false;
    float bonusFov = 0;
    float offsetSpeed = 1;
    bool doneInitial = false;
    float shakeTimer = 0, shakeTimerTotal = 0, shakeIntensity = 0;
    bool onUnleveledTerrain = false;
    float gearShiftZoom = 0, crashZoom = 0, crashZoomDuration = 0;
    engine::Handle<IVirtualCameraReferences> teleportVirtualCamera, raceVirtualCamera;
    bool carDestroyed = false;
    engine::Event<> onStartDelayAFinishedAction, onStartDelayBFinishedAction;
    engine::Func<void(int)> onInitialAnimationAction;
    bool applyAccelerometerRot = true;
    bool timerActive = false;
    engine::Vector3 carTeleportRot{0};

    RaceCamera_Manager() = default;
    ~RaceCamera_Manager() override;

    BundleList Return_AssetBundles() override;
    std::vector<std::string> Return_AssetBundles_Unload();
    void Create_CameraInstance() override;
    void Initialize(int track, bool visualWorldActive, bool inverse) override;
    void ApplyClippingLevel(int current, int total) override;
    static void UpdateQualityLevel(int current, int total);
    bool SetCamera_ToLookZones(bool enable) override;
    void DefineCameraPosition(engine::Transform* zone) override;
    engine::Task<void> StageScanAsync(std::vector<engine::Handle<engine::Transform>> zones, int msDelay) override;
    void PrepareToTeleport() override;
    void Set_UserCar(engine::Transform* playerCar, engine::Transform* lookAtPoint,
                     IRaceCameraCar_Controller* userCar) override;
    void UpdateCameraMode(bool tpsMode) override {}
    void Step(bool cancel) override;
    void Deactivate() override;
    engine::Task<void> Destroy() override;
    void Add_AllCameraCars(IRaceCameraCar_Controller* proxy) override;
    const std::vector<IRaceCameraCar_Controller*>& Return_AllCars() const { return allCars; }

    engine::Transform* Return_CameraPivot() override;
    void StepRaceCountdownTimer(float total, float left) override;
    void OnStartRace() override { carDestroyed = false; }
    void OnCloseFinishStart() override;
    void OnPlayerReachedEnd() override;
    void OnGameplaySlowdownEnd() override;
    void OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()> callback) override;
    void OnEndTutorialPhase(uint8_t phase) override;
    void OnOpenRaceEndCanvas() override;
    void OnAccelerometerAngle(float angle) override;
    void OnCarDeath(engine::Transform* dead, engine::Transform* attacker, int deadPosition,
                    int userPosition) override;
    void OnPlayerCarLateUpdate() override;
    void OnTeleport(engine::Vector3 position) override;

    // The chase camera's inputs.
    void OnCarSpeed(int speed) override { currentSpeed = static_cast<float>(speed); }
    void OnCarBrake(float brake) override { inputBrake = brake; }
    void OnCarSteering(float steer, float angle) override { inputSteering = steer; }
    void On_CarForceDriftAngle(float angle) { forceDriftAngle = angle; }
    void OnUnleveledGround(bool unleveled) override { onUnleveledTerrain = unleveled; }
    void OnCarCollision(const engine::Collision& collision, float force, const std::string& side) override;
    void OnCarDestroy() override;
    void OnCarRespawn() override;
    void OnGearShift(int oldGear, int newGear) override;
    void OnNitroActivate(bool on) override;
    void OnHeavyNitro(bool on) override;
    void OnDraftAction(float, float) {}

    // A shake of `intensity` for `time` seconds, unless a stronger one runs.
    void StartShake(float intensity, float time);
    void Shake_Step();
    void VirtualCamera_Step();

    // The impact shot of a kill that involved the player runs (until the slow motion ends).
    bool impactShot() const { return impactShot_; }

private:
    RaceCamera_References* Rig() const;
    RaceCameraWorld_SceneReferences* World() const;
    CameraTrack_Controller* WorldTrack() const;
    bool BelongsToPlayer(engine::Transform* t) const;
    engine::Task<void> TeleportRestoreAsync(engine::Handle<engine::Transform> car);
    engine::Task<void> TutorialPhaseStartAsync();
    // Puts the scene camera and the teleport camera back under the rig after a teleport cut short.
    void RestoreRigParents();

    // Waits of this manager end with it.
    std::unique_ptr<engine::Lifetime> life_ = std::make_unique<engine::Lifetime>();
    engine::Handle<engine::Transform> teleportCar_;
    int track_ = 0;
    bool inverse_ = false;
    bool impactShot_ = false;
};
