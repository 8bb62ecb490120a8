/*
 * Each fake implements one presentation interface, and most of its overrides come from a macro
 * that drops the arguments and records the object's Who() with the method's name. Overrides
 * written out by hand add an argument to the entry, keep a value for the test to read, or answer a
 * query without recording anything. Who() is either a fixed word or includes the game object's
 * name, which tells apart several instances of one fake. The log, the load options and the static
 * hooks are shared by the whole test program, so what one test leaves in them is seen by the next
 * unless it is put back. Options are meant to be set before the race loads the fakes.
 */
#pragma once
// Recording stand-ins for every presentation manager, reference holder and per-car part the race calls:
// each call appends "<who>.<operation>" to one shared log, so a test reads the order in which the race and
// its wiring reached them. The camera and the world build a small rig and track scenes of their own when
// asked to load, the way the real ones do, so the warm-up and the benchmark have something to look at.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "race/presentation/ICanvas_Input.h"
#include "race/presentation/ICanvas_RaceData.h"
#include "race/presentation/IGlobal_PPValuesModify.h"
#include "race/presentation/ILightEnviroment_Manager.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceAction_Renderer.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceAudioCar_Wheel.h"
#include "race/presentation/IRaceAudioHUD_Manager.h"
#include "race/presentation/IRaceAudioWorld_Manager.h"
#include "race/presentation/IRaceAudioWorld_SceneReferences.h"
#include "race/presentation/IRaceCameraCar_Controller.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCameraEffects_References.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceCamera_References.h"
#include "race/presentation/IRaceData_ApproachIndicator.h"
#include "race/presentation/IRaceData_Player.h"
#include "race/presentation/IRaceData_TopRight.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"
#include "race/presentation/IRaceHudMinimap_TrackInfo.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceHud_References.h"
#include "race/presentation/IRaceVisualsCarEffects_Manager.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/presentation/IRaceVisuals_SceneReferences.h"
#include "race/presentation/ITriggerCulling_System.h"
#include "race/presentation/IVirtualCameraReferences.h"
#include "race/presentation/IVisualCar_Controller.h"
#include "race/presentation/IVisualMinimapFollow.h"
#include "race/presentation/IVisualsTrack_Controller.h"
#include "race/presentation/IVisualsTrack_Line.h"
#include "race/presentation/MinimapData.h"

namespace fakes {

// Handed out by reference, so a caller that keeps the result sees later entries as well. Iterators
// and references to single entries must not be held across a recorded call, because appending to a
// vector may move its elements.
std::vector<std::string>& Log();
// Takes the finished text: the macro and the hand-written overrides below put together the
// "<who>.<operation>" form themselves, including any argument they add after a further dot.
void Record(const std::string& entry);
// The log entries that start with `prefix`.
std::vector<std::string> LogOf(const std::string& prefix);
// Forgets the log and every switch below.
void Reset();

// What the fakes do when the race loads them.
struct Options {
    // With the default a test gets a working rig without asking. Set it to false before the camera
    // is told to load if the test needs a camera that builds none.
    bool cameraRig = true;          // the camera builds a rig with a scene camera and five virtual cameras
    int lookZonesPerTrack = 3;      // look points of each track scene the world loads
};
// Returns the live options rather than a copy, so a test writes Setup().lookZonesPerTrack = 1
// directly. The change stays in force until Reset() or another write.
Options& Setup();

// Works for void methods, since the body returns nothing. The extra macro arguments become an
// unnamed parameter list, so values are accepted and ignored, and #name turns the method's name
// into text. FAKE_CALL(Step, bool) in a class whose Who() is "camera" becomes void Step(bool)
// override and records "camera.Step" for true and false alike. Because of override, a signature
// that no longer matches the interface fails to compile instead of silently adding an unrelated
// method. The class using it must have a Who(); the macro is undefined again at the end of the
// namespace.
#define FAKE_CALL(name, ...) \
    void name(__VA_ARGS__) override { Record(Who() + "." #name); }

class Camera : public IRaceCamera_Manager {
public:
    // Called at every look point the camera is sent to, with the engine's unscaled time.
    static inline std::function<void(engine::Transform*, float)> onLook;

    // Not marked virtual or override: the macro bodies are compiled inside this class and find
    // this function by name. The same holds for the Who() of the other fakes.
    std::string Who() const { return "camera"; }
    BundleList Return_AssetBundles() override { return {{"race-camera", true}}; }
    void Create_CameraInstance() override;
    void Initialize(int track, bool visualWorldActive, bool inverse) override;
    void ApplyClippingLevel(int current, int total) override;
    bool SetCamera_ToLookZones(bool enable) override;
    void DefineCameraPosition(engine::Transform* zone) override;
    // A task may still be running after the call returns, so the list of zones is taken by value
    // and does not depend on the caller's vector staying alive.
    engine::Task<void> StageScanAsync(std::vector<engine::Handle<engine::Transform>> zones, int msDelay) override;
    FAKE_CALL(PrepareToTeleport)
    void Set_UserCar(engine::Transform* playerCar, engine::Transform* lookAtPoint,
                     IRaceCameraCar_Controller* userCar) override;
    // Written by hand to keep the flag in the entry. std::to_string turns a bool into a digit, so
    // true is recorded as "camera.UpdateCameraMode.1" and false as "camera.UpdateCameraMode.0".
    void UpdateCameraMode(bool tpsMode) override { Record("camera.UpdateCameraMode." + std::to_string(tpsMode)); }
    // The flag is dropped here, so a test can count or order the steps but cannot tell from the
    // log which value was passed.
    FAKE_CALL(Step, bool)
    FAKE_CALL(Deactivate)
    engine::Task<void> Destroy() override;
    // The entry does not say which car was added. Three cars give three equal entries, so a test
    // can check how many were added and when, not which ones.
    FAKE_CALL(Add_AllCameraCars, IRaceCameraCar_Controller*)
    engine::Transform* Return_CameraPivot() override { return nullptr; }
    FAKE_CALL(StepRaceCountdownTimer, float, float)
    FAKE_CALL(OnStartRace)
    FAKE_CALL(OnCloseFinishStart)
    FAKE_CALL(OnPlayerReachedEnd)
    FAKE_CALL(OnGameplaySlowdownEnd)
    FAKE_CALL(OnStartTutorialPhase, uint8_t, engine::Delegate<void()>)
    FAKE_CALL(OnEndTutorialPhase, uint8_t)
    FAKE_CALL(OnOpenRaceEndCanvas)
    FAKE_CALL(OnAccelerometerAngle, float)
    FAKE_CALL(OnCarDeath, engine::Transform*, engine::Transform*, int, int)
    FAKE_CALL(OnPlayerCarLateUpdate)
    FAKE_CALL(OnTeleport, engine::Vector3)
    FAKE_CALL(OnCarSpeed, int)
    FAKE_CALL(OnCarBrake, float)
    FAKE_CALL(OnCarSteering, float, float)
    FAKE_CALL(OnUnleveledGround, bool)
    FAKE_CALL(OnCarCollision, const engine::Collision&, float, const std::string&)
    FAKE_CALL(OnCarDestroy)
    FAKE_CALL(OnCarRespawn)
    FAKE_CALL(OnGearShift, int, int)
    FAKE_CALL(OnNitroActivate, bool)
    FAKE_CALL(OnHeavyNitro, bool)
};

class CameraReferences : public IRaceCamera_References {
public:
    // The entry prefix is "rig", not the class name, so a search with LogOf has to use "rig.".
    std::string Who() const { return "rig"; }
    FAKE_CALL(ActivateBrain)
};

class VirtualCamera : public IVirtualCameraReferences {
public:
    // The object's name is read at the moment of the call, so it must be set before the call that
    // is to be found in the log. On an object named "Far", Enable is recorded as "vcam.Far.Enable"
    // whichever bool is passed. The component has to sit on a game object, since the name comes
    // from there.
    std::string Who() const { return "vcam." + gameObject()->name(); }
    FAKE_CALL(Enable, bool)
    FAKE_CALL(Disable, bool)
};

class CameraCar : public IRaceCameraCar_Controller {
public:
    // The name in brackets tells the cars apart: on an object "Car 2" a lap total is recorded as
    // "cameraCar(Car 2).Set_TotalLaps", without the number of laps.
    std::string Who() const { return "cameraCar(" + gameObject()->name() + ")"; }
    FAKE_CALL(Set_Coordinates, engine::Vector3, engine::Vector3)
    FAKE_CALL(Set_TotalLaps, int)
};

class CameraEffects : public IRaceCameraEffects_Manager {
public:
    std::string Who() const { return "cameraFx"; }
    BundleList Return_AssetBundles() override { return {{"race-camera-effects", true}}; }
    void Create_CameraInstance(engine::Transform* parent) override;
    FAKE_CALL(Initialize, bool)
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    FAKE_CALL(OnSpecialEffect, const std::vector<std::string>&)
    FAKE_CALL(CollisionEnter, const engine::Collision&, float, const std::string&)
    FAKE_CALL(StepCarSpeed, int)
    FAKE_CALL(OnReachFinishLine)
    FAKE_CALL(OnGround, const std::vector<int>&)
    FAKE_CALL(ActivateNitroEffects, bool)
    FAKE_CALL(NitroEffects, bool)
};

class CameraEffectsReferences : public IRaceCameraEffects_References {
public:
    std::string Who() const { return "lens"; }
    FAKE_CALL(TestOn)
    void TestOff(bool rain, bool snow, bool fog) override {
        // The three flags are written as digits without separators, in the order rain, snow, fog.
        // Rain and fog on with snow off gives "lens.TestOff.101".
        Record("lens.TestOff." + std::to_string(rain) + std::to_string(snow) + std::to_string(fog));
    }
};

class Hud : public IRaceHud_Manager {
public:
    std::string Who() const { return "hud"; }
    // Both arguments are ignored, so the same single bundle is named whatever the race passes in.
    BundleList Return_AssetBundles(const std::string&, bool) override { return {{"race-hud", true}}; }
    std::vector<std::string> Return_AssetBundles_Unload() override { return {}; }
    // Strings and lists come in by value, so a load that is still pending holds its own copies and
    // does not rely on the caller's variables.
    engine::Task<void> LoadAssetsAsync(std::string, bool, std::vector<std::string>, std::vector<std::string>,
                                       bool) override;
    void Initialize(const InitializeData& data) override;
    FAKE_CALL(EarlyStep)
    FAKE_CALL(Step)
    FAKE_CALL(Pause_Step)
    void Set_UserIndex(int index, const std::string& skillAKey, const std::string&, const std::string&,
                       const std::string&) override;
    FAKE_CALL(OnAutomaticMode)
    void OnPlayerCarReselect(int carIndex) override { Record("hud.OnPlayerCarReselect." + std::to_string(carIndex)); }
    FAKE_CALL(Deactivate)
    engine::Task<void> Destroy() override;
    FAKE_CALL(Add_AllHudCars, IRaceHUDCar_Controller*)
    FAKE_CALL(Clear_AllHudCars)
    FAKE_CALL(OnPause, bool)
    FAKE_CALL(OnChangePlayerAI, bool)
    FAKE_CALL(OnRaceStart)
    FAKE_CALL(OnPlayerReachEnd)
    FAKE_CALL(StepRaceTime, float)
    FAKE_CALL(StepRaceCountdownTimer, float, float)
    FAKE_CALL(OnAllCarsReachedEnd, RaceResultData*)
    FAKE_CALL(OnCloseFinishStart)
    FAKE_CALL(OnOpenRaceEnd)
    FAKE_CALL(OnInitializeGameMode, const std::string&)
    FAKE_CALL(OnCarDestroy, bool, const std::string&, bool, bool, const std::string&, bool)
    FAKE_CALL(OnStarsPointsDifference, int, int, int)
    FAKE_CALL(OnInitializeTutorial)
    FAKE_CALL(OnStartTutorialPhase, uint8_t, engine::Delegate<void()>)
    FAKE_CALL(OnEndTutorialPhase, uint8_t)
    std::optional<bool> Return_PlayerPressLeftSteerButton() override { return Ask("LeftSteer"); }
    // As with the other button queries, the answer comes from Ask() and nothing is recorded, so
    // polling the buttons once a frame does not fill the log.
    std::optional<bool> Return_PlayerPressRightSteerButton() override { return Ask("RightSteer"); }
    std::optional<bool> Return_PlayerPressLeftThrottleButton() override { return Ask("LeftThrottle"); }
    std::optional<bool> Return_PlayerPressRightThrottleButton() override { return Ask("RightThrottle"); }
    std::optional<bool> Return_PlayerPressLeftBrakeButton() override { return Ask("LeftBrake"); }
    std::optional<bool> Return_PlayerPressRightBrakeButton() override { return Ask("RightBrake"); }
    std::optional<bool> Return_PlayerPressLeftNitroButton() override { return Ask("LeftNitro"); }
    std::optional<bool> Return_PlayerPressRightNitroButton() override { return Ask("RightNitro"); }

    // What every on-screen button query answers.
    static inline std::optional<bool> held;

private:
    // The button's name is ignored: with held set to true, left and right steer both read as
    // pressed, and so do throttle, brake and nitro. Left empty, as it starts out, held gives an
    // empty optional, which is a different answer from false. Being static, it applies to all Hud
    // objects and lasts until it is assigned again.
    std::optional<bool> Ask(const char*) { return held; }
};

class CanvasInput : public ICanvas_Input {
public:
    std::string Who() const { return "canvasInput"; }
    FAKE_CALL(OnNitroGained)
    FAKE_CALL(OnNitroActivated, bool)
};
class TopRight : public IRaceData_TopRight {
public:
    std::string Who() const { return "topRight"; }
    FAKE_CALL(OnPlayerOrder, int)
};
class PlayerPanel : public IRaceData_Player {
public:
    std::string Who() const { return "playerPanel"; }
    FAKE_CALL(Set_PlayerHealth, int, int)
    FAKE_CALL(Step_FadeHealthFeedback)
    FAKE_CALL(OnNitroChange, float)
    FAKE_CALL(OnNitroIncrease, float, bool)
    FAKE_CALL(On_Initialize_Nitro, float, float, float, bool, int)
    FAKE_CALL(OnNitroActivated, bool)
    FAKE_CALL(OnHeavyNitroActivated, bool)
    FAKE_CALL(OnNitroBoosts, int)
};
class Approach : public IRaceData_ApproachIndicator {
public:
    std::string Who() const { return "approach"; }
    FAKE_CALL(OnCarApproach, float, const std::string&)
    FAKE_CALL(OnCarApproachEnd)
};

// Owns the panels by value and points the inherited fields at them, so the whole panel tree lives
// and dies with this component. A copy or a move would leave the new object's pointers aimed at
// the old object's members; keep it in one place once it is built.
class HudReferences : public IRaceHud_References {
public:
    std::string Who() const { return "hudRefs"; }
    // The panels are plain members and not components added to a game object, which is why their
    // Who() is a fixed word instead of an object's name.
    CanvasInput input;
    TopRight topRight;
    PlayerPanel player;
    Approach approach;
    ICanvas_RaceData raceData;
    // The members are constructed before this body runs, so their addresses can be handed out
    // here. Code that receives the references can then reach a panel straight away, with no set-up
    // call in the test.
    HudReferences() {
        canvasInput = &input;
        raceData.raceData_TopRight = &topRight;
        raceData.raceData_Player = &player;
        raceData.raceData_ApproachIndicator = &approach;
        canvasRaceData = &raceData;
    }
    FAKE_CALL(Activate)
};

class HudCar : public IRaceHUDCar_Controller {
public:
    // Several cars share one log, so the object's name is part of the prefix; LogOf("hudCar(Car
    // 1)") picks out one car's entries.
    std::string Who() const { return "hudCar(" + gameObject()->name() + ")"; }
    FAKE_CALL(Initialize, const std::string&, const std::string&, engine::Transform*, bool, const std::string&,
              bool, bool)
    FAKE_CALL(OnMirror, bool)
    FAKE_CALL(OnRaceStart)
    FAKE_CALL(OnRaceEnd)
    FAKE_CALL(Set_DistanceScore, float)
    FAKE_CALL(Set_Speed, int)
    FAKE_CALL(OnHealthChange, int, int)
    FAKE_CALL(OnRespawn)
    FAKE_CALL(Destroy)
    FAKE_CALL(OnTeleportIA, engine::Vector3)
    FAKE_CALL(OnOpenRaceEndCanvas)
};

// Adds no behaviour and records nothing; it gives the tests a named type to put on an object where
// an icon is expected.
class MinimapIcon : public IVisualMinimapFollow {};

class Minimap : public IMinimapManager {
public:
    std::string Who() const { return "minimap"; }
    // Holds what the latest Initialize was given, assigned before the entry is recorded. A second
    // Initialize overwrites it, and until the first one it is default constructed.
    MinimapData data;
    void Initialize(const MinimapData& d) override {
        data = d;
        Record("minimap.Initialize");
    }
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    void Set_PlayerIndex(int index) override { Record("minimap.Set_PlayerIndex." + std::to_string(index)); }
    FAKE_CALL(Set_ActualWaypointIndex, int)
    void AddRotationOffset(float, float, float, float, engine::Transform* car, int waypointOffset) override {
        // The four floats are left out of the entry. A null car is accepted and written as "none",
        // so a call with no car and offset 2 gives "minimap.AddRotationOffset.none.2" instead of
        // reading the name through a null pointer.
        Record("minimap.AddRotationOffset." + (car ? car->gameObject()->name() : std::string("none")) + "." +
               std::to_string(waypointOffset));
    }
    void SwapMinimapTrack(int waypoint, int track) override {
        // The waypoint comes first and the track second: waypoint 12 on track 1 is recorded as
        // "minimap.SwapMinimapTrack.12.1".
        Record("minimap.SwapMinimapTrack." + std::to_string(waypoint) + "." + std::to_string(track));
    }
    void OnTeleportAI(engine::Transform* car, int track) override {
        // Same form as the rotation offset: the car's object name, or "none" for a null car,
        // followed by the track.
        Record("minimap.OnTeleportAI." + (car ? car->gameObject()->name() : std::string("none")) + "." +
               std::to_string(track));
    }
};

class MinimapTrackInfo : public IRaceHudMinimap_TrackInfo {};

class MinimapReferences : public IRaceHudMinimap_SceneReferences {
public:
    std::string Who() const { return "minimapRefs"; }
    // Filled from outside this class. While it is empty, Return_TrackInfo answers null for any
    // slot.
    std::vector<engine::Handle<MinimapTrackInfo>> slots;
    FAKE_CALL(EnableTrack, const std::vector<int>&, const std::vector<bool>&)
    IRaceHudMinimap_TrackInfo* Return_TrackInfo(int slot) override {
        // Slots outside the list give null rather than reading past it. With two entries, slots 0
        // and 1 return their info, while -1 and 2 return null. The size is cast to int so that
        // both sides of the comparison are signed.
        return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[slot].get() : nullptr;
    }
};

class World : public IRaceVisualsWorld_Manager {
public:
    std::string Who() const { return "world"; }
    // The bundle name follows the world, so a test can see which world was asked for: "desert"
    // gives "visual_desert".
    BundleList Return_AssetBundles(const std::string& world) override { return {{"visual_" + world, true}}; }
    std::vector<std::string> Return_AssetBundles_Unload(const std::string&) override { return {}; }
    // Builds one track scene per distinct track number, with look points, props, lines and confetti.
    engine::Task<void> LoadAssetsAsync(std::string world, std::vector<int> tracks) override;
    FAKE_CALL(Initialize, const std::string&, bool, int, const std::vector<bool>&)
    FAKE_CALL(ApplyFirstTrack)
    void EnableTrack(int slot) override { Record("world.EnableTrack." + std::to_string(slot)); }
    // Slot 2 is recorded as "world.Enable_VisualLine.2", so a test can check both which slot was
    // lit and where that came in the sequence.
    void Enable_VisualLine(int slot) override { Record("world.Enable_VisualLine." + std::to_string(slot)); }
    FAKE_CALL(Hide_DeadLight, engine::Transform*, engine::Transform*)
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    engine::Task<void> Destroy() override;
    FAKE_CALL(OnAllCarsReachEnd)
    FAKE_CALL(OnRaceStart)
    FAKE_CALL(StepRaceCountdownTimer, float, float)
    FAKE_CALL(OnCloseFinishStart)
    FAKE_CALL(OnOpenRaceEnd)
};

class SceneReferences : public IRaceVisuals_SceneReferences {};
class TrackController : public IVisualsTrack_Controller {};
class TrackLine : public IVisualsTrack_Line {
public:
    // Both guide-line calls are accepted and do nothing. They leave no entry, so the log cannot
    // show whether they were made.
    void Set_TrackGuideLineState_Local(bool) override {}
    void Set_TrackGuideLineState() override {}
};
class TriggerCulling : public ITriggerCulling_System {};
class ActionRenderer : public IRaceAction_Renderer {};

class LightEnviroment : public ILightEnviroment_Manager {
public:
    std::string Who() const { return "light"; }
    FAKE_CALL(OnSpawnAllCars)
};

class PostProcessing : public IGlobal_PPValuesModify {
public:
    std::string Who() const { return "pp"; }
    FAKE_CALL(StepSpeed, int)
    FAKE_CALL(OnReachFinishLine)
    FAKE_CALL(OnCarDeath)
    FAKE_CALL(OnNitroActivated, bool)
    FAKE_CALL(OnHeavyNitro, bool)
    FAKE_CALL(OnPlayerCarReachedEnd)
};

class CarModelManager : public IRaceVisualsCarModel_Manager {
public:
    std::string Who() const { return "carModel"; }
    // No object name is involved here or in the car effects manager, so two managers of the same
    // kind would write equal entries.
    FAKE_CALL(Initialize)
    BundleList Return_AssetBundles(const std::vector<std::string>&) override { return {}; }
    // Empty lists for loading and unloading mean that this fake names no bundle, whatever cars it
    // is asked about.
    std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>&) override { return {}; }
    FAKE_CALL(Step, bool)
    FAKE_CALL(Add_AllVisualCars, CarVisualsModel_Controller*)
    FAKE_CALL(Clear_AllVisualCars)
};

class CarEffectsManager : public IRaceVisualsCarEffects_Manager {
public:
    std::string Who() const { return "carFx"; }
    FAKE_CALL(Initialize)
    BundleList Return_AssetBundles() override { return {}; }
    std::vector<std::string> Return_AssetBundles_Unload() override { return {}; }
    FAKE_CALL(Step, bool)
    FAKE_CALL(Add_AllVisualCars, CarVisualsEffects_Controller*)
    FAKE_CALL(Clear_AllVisualCars)
};

class AudioWorld : public IRaceAudioWorld_Manager {
public:
    std::string Who() const { return "audioWorld"; }
    BundleList Return_AssetBundles() override { return {}; }
    FAKE_CALL(Initialize, const std::vector<int>&)
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    FAKE_CALL(OnOpenRaceEnd)
};

class AudioWorldReferences : public IRaceAudioWorld_SceneReferences {
public:
    // This class has no Who(), so the prefix is written out and the macro cannot be used in it.
    void Set_CurrentTrack(int slot) override { Record("audioWorldRefs.Set_CurrentTrack." + std::to_string(slot)); }
};

class AudioCar : public IRaceAudioCar_Manager {
public:
    std::string Who() const { return "audioCar"; }
    FAKE_CALL(Initialize)
    BundleList Return_AssetBundles(const std::vector<std::string>&) override { return {}; }
    std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>&) override { return {}; }
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    FAKE_CALL(Add_AllAudioCars, IRaceAudioCar_Controller*)
    FAKE_CALL(Clear_AllAudioCars)
    FAKE_CALL(OnCarCrashAction, engine::Transform*, engine::Transform*, int, int)
    FAKE_CALL(OnCarDestroy)
};

class AudioHud : public IRaceAudioHUD_Manager {
public:
    std::string Who() const { return "audioHud"; }
    BundleList Return_AssetBundles(const std::string&) override { return {}; }
    FAKE_CALL(Activate)
    FAKE_CALL(Step)
    FAKE_CALL(Deactivate)
    FAKE_CALL(OnPause, bool)
    FAKE_CALL(OnCloseFinishStart)
    FAKE_CALL(OnOpenRaceEnd)
    FAKE_CALL(CollisionEnter, const engine::Collision&, float, const std::string&)
};

class AudioWheel : public IRaceAudioCar_Wheel {
public:
    // Wheels are told apart by their object's name. Two wheels on objects with the same name
    // produce entries that cannot be separated.
    std::string Who() const { return "audioWheel(" + gameObject()->name() + ")"; }
    FAKE_CALL(Set_GroundIndex, std::optional<int>)
    FAKE_CALL(Set_WheelHit, const engine::WheelHit&)
    FAKE_CALL(Set_Magnitude, float)
    FAKE_CALL(Set_IsDoingFakeDrift, bool)
    FAKE_CALL(Set_FakeDriftAngle, float)
};

class AudioRig : public IRaceAudioCar_Controller {
public:
    // The name is that of the object holding this component, which matters when the audio
    // component sits on a child and not on the car's root object.
    std::string Who() const { return "audioRig(" + gameObject()->name() + ")"; }
    FAKE_CALL(Initialize, const std::string&, float, float, bool, const std::string&, bool)
    FAKE_CALL(Deactivate)
    FAKE_CALL(StepCoordinates, engine::Vector3, engine::Vector3)
    FAKE_CALL(Engine_Start_PlaySFX)
    FAKE_CALL(Set_EngineRunning, bool)
    FAKE_CALL(Set_CurrentSpeed, int)
    FAKE_CALL(Set_RPM, float)
    FAKE_CALL(OnGearChange, int, int)
    FAKE_CALL(OnGearChangeEnd)
    FAKE_CALL(Set_ThrottleInputs, float)
    FAKE_CALL(CollisionEnter, const engine::Collision&, float, const std::string&)
    FAKE_CALL(CollisionExit, const engine::Collision&)
    FAKE_CALL(Destroy)
    FAKE_CALL(OnActivateDraft, uint8_t)
    FAKE_CALL(OnStopDraft)
    FAKE_CALL(OnRespawn)
    FAKE_CALL(OnBraking, bool)
    FAKE_CALL(OnNitro, bool)
    FAKE_CALL(OnHeavyNitro, bool)
};

// The prefix carries no object name, so with several cars the log shows how many times Initialize
// ran but not for which car.
class VisualCar : public IVisualCar_Controller {
public:
    FAKE_CALL(Initialize)
    std::string Who() const { return "visualCar"; }
};

#undef FAKE_CALL

}  // namespace fakes
