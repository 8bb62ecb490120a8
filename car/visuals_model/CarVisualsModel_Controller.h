/*
 * Keeps one model's scene handles, animation state and outgoing events, with the handlers that
 * feed them. Initialize comes first, then Step once per frame; StepCarInputSteering and
 * OnRaceStart merely store what Step reads later, while handlers such as OnBraking also change the
 * look at once. Members are per car except aoIndex and onShadowActiveAction, which are static and
 * shared by all cars.
 */
#pragma once
// The visible car on the root of a car's model template, in races and in the garage: turns the physics
// car's events into looks (pose, lights, brake pitch, drift yaw and tilt, nitro glow, burn and respawn
// flash, mirror, wheel detail and shadows by level of detail). It knows nothing of races.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "car/visuals_model/Section_Flash.h"
#include "car/visuals_model/Section_Shadow.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "toolkit/pool/GameObjectPool_Entity.h"

namespace engine {
class LODGroup;
class MeshRenderer;
class Renderer;
class Texture2D;
class Transform;
}  // namespace engine
class CarVisualsModel_Config;
class LODInfoListener;
class Section_Materials;
class VisualCarModel_Wheel;

class CarVisualsModel_Controller : public GameObjectPool_Entity {
public:
    CarVisualsModel_Controller();
    ~CarVisualsModel_Controller() override;

    // Layer numbers passed to SetLayer as they are, not bit masks: 18 means layer 18, not 1 << 18.
    // The player's car has its own pair, so it can be told apart by layer.
    static constexpr int VISUAL_CAR_BODY_LAYER_MASK_INDEX = 31;
    static constexpr int VISUAL_CAR_WHEELS_LAYER_MASK_INDEX = 30;
    static constexpr int VISUAL_CAR_BODY_PLAYER_LAYER_MASK_INDEX = 18;
    static constexpr int VISUAL_CAR_WHEELS_PLAYER_LAYER_MASK_INDEX = 17;

    // A handle may be empty, so code tests it or the pointer from get() before use.
    template <class T>
    using H = engine::Handle<T>;

    // Owned here and created with the controller, so the methods use both without a null check.
    std::unique_ptr<Section_Flash> section_Flash = std::make_unique<Section_Flash>();
    std::unique_ptr<Section_Shadow> section_Shadow = std::make_unique<Section_Shadow>();
    // Entries may be empty and are skipped. Change the list only while the sections are not
    // subscribed, since SubscribeSections walks it to disconnect.
    std::vector<H<Section_Materials>> section_Materials;
    H<engine::Transform> mainPivot, fbx;
    H<engine::LODGroup> lodGroup;
    H<LODInfoListener> lodInfoListener;
    H<engine::Transform> bodyLOD0, bodyLOD1, bodyLOD2, bodyLOD3, bodyLOD4;
    H<engine::Renderer> bodyLOD0Renderer, bodyLOD1Renderer, bodyLOD2Renderer, bodyLOD3Renderer,
        bodyLOD4Renderer;
    // 0 is the nearest level and higher numbers are farther; a value equal to the group's level
    // count means not visible.
    int currentLODLevel = 0;
    H<engine::Transform> bodyShadowReference;
    H<engine::MeshRenderer> bodyShadowMesh;
    H<engine::Transform> aoReference;
    H<engine::MeshRenderer> aoMesh;
    H<engine::Transform> particleContainerPivot;
    H<engine::Transform> nitroBody;
    std::vector<H<engine::MeshRenderer>> nitroBodyRenderer;
    H<engine::Transform> nitroFlamesContainerPivot;
    std::vector<H<engine::Transform>> nitroFlamesPivot;
    H<engine::Transform> generalFlareContainer, frontLightsFlareContainer, rearSideLightsFlareContainer,
        rearCenterLightsFlareContainer, nitroFlaresContainer;
    H<engine::Transform> wheelsHighContainer;
    H<VisualCarModel_Wheel> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    H<engine::Transform> frontLeftWheelHighTransform;
    H<engine::Renderer> frontLeftWheelHighRenderer;
    H<engine::Transform> frontRightWheelHighTransform;
    H<engine::Renderer> frontRightWheelHighRenderer;
    H<engine::Transform> rearLeftWheelHighTransform;
    H<engine::Renderer> rearLeftWheelHighRenderer;
    H<engine::Transform> rearRightWheelHighTransform;
    H<engine::Renderer> rearRightWheelHighRenderer;
    H<engine::Transform> wheelsLowContainer;
    H<engine::Transform> frontLeftWheelLowTransform;
    H<engine::Renderer> frontLeftWheelLowRenderer;
    H<engine::Transform> frontRightWheelLowTransform;
    H<engine::Renderer> frontRightWheelLowRenderer;
    H<engine::Transform> rearLeftWheelLowTransform;
    H<engine::Renderer> rearLeftWheelLowRenderer;
    H<engine::Transform> rearRightWheelLowTransform;
    H<engine::Renderer> rearRightWheelLowRenderer;

    bool isPlayer = false, raceCar = false;
    // Times in seconds, copied from the configuration by Initialize; until then they are 0 and the
    // start animations end on their first step.
    float finalDriftCurveTime = 0, finalTiltCurveTime = 0, fakeWheelStart = 0, fakeWheelEnd = 0,
          maxInitialSuspentionTime = 0;
    // useCarLights forces the front lights on, whatever Set_FrontLights is asked for.
    bool isMirror = false, useCarLights = false, frontLightsOn = false, brakeLightsOn = false;
    // Drift progress from 0 to 1. It rises in a drift and falls in recovery, and a new drift
    // continues from the value reached.
    float currentDriftValue = 0;
    float steeringInput = 0;
    int currentSpeed = 0;
    // Present lean in degrees, held within plus or minus driftTiltZ while it is eased.
    float currentTiltAngle = 0;
    bool initialDriftActive = false;
    float initialDriftTimer = 0;
    // One-shot marks for the wheel spin's start and end, cleared when the animation is activated
    // again.
    bool doneFakeWheelStart = false, doneFakeWheelEnd = false;
    bool initialSuspentionOn = false;
    float initialSuspention = 0;
    bool onRaceStarted = false;
    // Seconds since OnRaceStart, advanced by Step; the first 3 keep the player's detailed wheels
    // on.
    float raceStartedTimer = 0;
    bool braking = false;
    // Eased brake amount from 0 to 1; times 4 it is the body's pitch in degrees.
    float brakeValue = 0;
    // The mode Enable_Shadows applied last, compared there to skip repeated work.
    bool shadowsEnabled = true;
    engine::Event<> onSuspentionVendorEvent;
    engine::Event<engine::Vector3, engine::Vector3> stepPivotCoordinatesAction;
    engine::Event<bool> onFrontLightActive, onBrakeLightActive;
    engine::Event<int> onLODChange;
    engine::Event<bool> stepFakeDriftAction;
    engine::Event<float> stepFakeDriftAngleAction, stepTiltAngleAction;
    // Static, so a car has to leave it before it dies; OnDisable and OnDestroy see to that.
    static inline engine::Event<> onShadowActiveAction;
    // Asked by FakeDrift_Step for the current drift: 0 means none, and Return_IsDoingFakeDrift
    // counts values above 0.
    engine::Func<float()> return_drift;
    // Last yaw target set during a drift, in degrees; the recovery curve scales it back down.
    float waaaa = 0;
    // True if the last evaluated drift step was drifting, which marks the first step of recovery.
    bool positive = false;
    // Smoothed yaw in degrees that the pivot is turned to.
    float currentDriftAngle = 0;
    bool modelEnableState_All = true, modelEnableState_NitroBody = false, modelEnableState_HighWheel = false,
         modelEnableState_AO = true;
    // Shared setting: 0 and 1 show the ambient occlusion mesh. Change it through
    // OnAOModelEnableStateChange, so that cars already enabled hear of it.
    static inline int aoIndex = 0;

    // _body may be null, in which case _evo replaces no colors.
    void Initialize(const std::vector<engine::Color>* _body, const engine::Color& _wheel,
                    const engine::Color& _caliper, engine::Texture2D* _decal, bool _isPlayer, bool _raceCar,
                    bool _blocked, const std::string& _element, bool _evo);
    void Step();
    void InitialAnimation_Activate();
    void InitialAnimation_Step();
    void InitialSuspention_Start();
    void InitialSuspention_Step();
    bool Return_SuspentionOn() const { return initialSuspentionOn; }
    void Set_FrontLights(bool on);
    void Set_BrakeLights(bool on);
    bool IsVisible() const;

    // The wheel methods share one numbering: 0 rear right, 1 rear left, 2 front right, 3 front
    // left. Other numbers are ignored by the Define_ methods and give null or a zero position from
    // the Return_ methods.
    void Define_WheelRotation(int type, const engine::Quaternion& rotation);
    void Define_WheelRotate(int type, const engine::Vector3& euler);
    void Define_WheelRotateAround(int type, const engine::Vector3& point, const engine::Vector3& axis,
                                  float angle);
    void Define_WheelLocalEulerAngles(int type, const engine::Vector3& euler);
    engine::Vector3 Return_WheelPosition(int type) const;
    engine::Transform* Return_WheelHigh(int type) const;
    engine::Transform* Return_WheelLow(int type) const;

    void ModelEnableState_All(bool v);
    void ModelEnableState_NitroBody(bool v);
    void ModelEnableState_HighWheel(bool v);
    void ModelEnableState_AO();
    void Nitro_Initialize() { ModelEnableState_NitroBody(false); }
    void ResetReferences();

    // Handlers bound by the race wiring or called by the garage.
    void StepCoordinates(engine::Vector3 position, engine::Vector3 eulerAngles);
    void StepCurrentSpeed(int speed);
    // Takes effect at the next Step, as yaw side and lean.
    void StepCarInputSteering(float steer, float angle) { steeringInput = steer; }
    void OnBraking(bool value);
    void OnCarFrontLights(bool value) { Set_FrontLights(value); }
    void OnRaceStart() { onRaceStarted = true; }
    void OnEndRace();
    void OnEndDrift(bool, bool) {}
    void Destroy();
    void OnRespawn();
    void OnNitro(bool on);
    void OnHeavyNitro(bool on);
    // Reached from a section's event, so the nitro body outlasts OnNitro(false) until the effects
    // are done.
    void OnNitroEffectsFinish() { ModelEnableState_NitroBody(false); }
    void OnSpecialEffect(const std::vector<std::string>& specialEffects);
    void OnMirror(bool mirror);
    static void OnAOModelEnableStateChange(int index);
    bool Return_IsDoingFakeDrift() const;

    void OnLODChange(int level);
    void Enable_Shadows(bool enable);
    void UpdateModelEnableState();
    void UpdateCastShadows();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Borrowed pointers to one wheel's two detail levels, either of which may be null.
    struct WheelPair {
        engine::Transform* high;
        engine::Transform* low;
    };
    WheelPair Pair(int type) const;
    void CopyHighToLow(const WheelPair& p);
    // Fixed lists, so the per-frame enable and shadow passes allocate nothing.
    std::array<engine::Renderer*, 8> WheelRenderers() const;
    std::array<engine::Renderer*, 5> BodyRenderers() const;
    std::array<engine::Transform*, 5> BodyLevels() const;
    // The bodies that lean with drift tilt and brake pitch (the farthest level is left as it is).
    std::array<engine::Transform*, 5> TiltingBodies() const;
    std::array<VisualCarModel_Wheel*, 4> Wheels() const;
    void UpdateLightMaterials();
    void FakeDrift_Step(bool visualLogic);
    void Wheels_Step(bool visualLogic);
    void BodyRotate_Z(float z);
    void BodyRotate_X(float x);
    void SubscribeSections(bool on);

    const CarVisualsModel_Config& Config();

    // Empty unless Config was called before a configuration was published.
    std::unique_ptr<CarVisualsModel_Config> fallbackConfig_;
    bool aoSubscribed_ = false;
    // Lets a pooled model drop its old connections before it connects again.
    bool sectionsSubscribed_ = false;
};
