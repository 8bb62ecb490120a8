/*
 * Drives a car model's look frame by frame from stored inputs. Initialize paints the sections,
 * sets layers, resets state and caches curve lengths, and belongs before the first Step, which
 * relies on them. Handlers such as StepCurrentSpeed and OnBraking store a value or switch a flag;
 * Step then refreshes the detail level and eases drift yaw, tilt and brake pitch toward targets
 * built from those values. Renderer visibility goes through UpdateModelEnableState, which
 * recombines the modelEnableState_ flags after a change. Empty scene handles are skipped, so a
 * template may lack wheels, bodies or a pivot.
 */
#include "car/visuals_model/CarVisualsModel_Controller.h"

#include <algorithm>
#include <cmath>

#include "car/visuals_model/CarVisualsModel_Config.h"
#include "car/visuals_model/LODInfoListener.h"
#include "car/visuals_model/Section_Materials.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(engine::Component, CarVisualsModel_Controller)

namespace {

// Takes the last key as the curve's length, which holds while keys are sorted by time. An empty
// curve gives 0, and callers treat 0 as "finished at once".
float LastKeyTime(const engine::AnimationCurve& c) {
    return c.keys.empty() ? 0 : c.keys.back().time;
}

// The signed shortest turn from `from` to `to`, in degrees.
float DeltaAngle(float from, float to) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 the difference is -340, which becomes a turn of 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void RotateAround(engine::Transform* t, const engine::Vector3& point, const engine::Vector3& axis,
                  float angle) {
    // Normalizing a zero axis would divide by zero and put NaN into the transform.
    if (glm::length(axis) <= 0) return;
    const engine::Quaternion q = engine::math::AngleAxis(angle, glm::normalize(axis));
    // The offset from the point is turned and added back, and the same turn goes in front of the
    // world rotation, so the object orbits and faces along as one rigid piece.
    t->SetPositionAndRotation(point + q * (t->position() - point), q * t->rotation());
}

void SetLayer(engine::Component* c, int layer) {
    if (c && c->gameObject()) c->gameObject()->SetLayer(layer);
}

void EnableRenderer(engine::Renderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

void Cast(engine::Renderer* r, engine::ShadowCastingMode mode) {
    if (r) r->shadowCastingMode = mode;
}

}  // namespace

// Defined here, where CarVisualsModel_Config is a complete type: the unique_ptr member
// fallbackConfig_ cannot delete a type that is only forward declared, as it is in the header.
CarVisualsModel_Controller::CarVisualsModel_Controller() = default;
CarVisualsModel_Controller::~CarVisualsModel_Controller() = default;

const CarVisualsModel_Config& CarVisualsModel_Controller::Config() {
    // Looked up on each call, so a configuration published later takes over from the fallback
    // without a restart of the model.
    if (CarVisualsModel_Config* c = CarVisualsModel_Config::instance.get()) return *c;
    // Until the configuration is published a model still behaves, with the game's own defaults.
    if (!fallbackConfig_) fallbackConfig_ = CarVisualsModel_Config::CreateDefault();
    // The fallback is built once per model and kept, so a reference handed out earlier stays valid
    // after the published one takes over.
    return *fallbackConfig_;
}

// Connects or disconnects both directions: the flash drives the sections, and the sections report
// the end of their nitro effects. It walks the current section_Materials, so the list must be the
// same for the off call as it was for the on call, or a dropped section keeps its connection.
void CarVisualsModel_Controller::SubscribeSections(bool on) {
    for (auto& h : section_Materials) {
        Section_Materials* s = h.get();
        if (!s) continue;
        // The cast selects the overload of Flash that takes a bool.
        section_Flash->onFlashMaterialAction.Connect(
            on, {s, static_cast<void (Section_Materials::*)(bool)>(&Section_Materials::Flash)});
        s->onNitroEffectsFinishAction.Connect(on, {this, &CarVisualsModel_Controller::OnNitroEffectsFinish});
    }
    sectionsSubscribed_ = on;
}

// Prepares the model for a new use and may run many times on one pooled object, hence the explicit
// resets of flags, timers and lights.
void CarVisualsModel_Controller::Initialize(const std::vector<engine::Color>* _body,
                                            const engine::Color& _wheel, const engine::Color& _caliper,
                                            engine::Texture2D* _decal, bool _isPlayer, bool _raceCar,
                                            bool _blocked, const std::string& _element, bool _evo) {
    const CarVisualsModel_Config& config = Config();
    isPlayer = _isPlayer;
    raceCar = _raceCar;
    std::vector<engine::Color> evoBody;
    // An evolved car swaps each body color for the element's color but keeps the count: three
    // colors in, three equal colors out. The pointer then refers to a local vector, so it is valid
    // only until this method returns.
    if (_evo && _body) {
        evoBody.assign(_body->size(), config.Return_Color(_element));
        _body = &evoBody;
    }
    // A model taken from its pool again must not answer each flash twice.
    if (sectionsSubscribed_) SubscribeSections(false);
    for (auto& h : section_Materials) {
        if (!h) continue;
        h->Initialize(_element, _evo, _raceCar, _blocked);
        h->BodyColor(_body);
        h->WheelColor(_wheel);
        h->CaliperColor(_caliper);
    }
    // Comes after the sections are set up, and after the old connections were dropped above, which
    // leaves one connection per section.
    SubscribeSections(true);
    section_Shadow->Initialize(transform(), aoReference.get());

    const int bodyLayer =
        isPlayer ? VISUAL_CAR_BODY_PLAYER_LAYER_MASK_INDEX : VISUAL_CAR_BODY_LAYER_MASK_INDEX;
    const int wheelLayer =
        isPlayer ? VISUAL_CAR_WHEELS_PLAYER_LAYER_MASK_INDEX : VISUAL_CAR_WHEELS_LAYER_MASK_INDEX;
    for (auto& h : section_Materials) SetLayer(h.get(), bodyLayer);
    for (engine::Transform* t : BodyLevels()) SetLayer(t, bodyLayer);
    SetLayer(nitroBody.get(), bodyLayer);
    SetLayer(bodyShadowMesh.get(), bodyLayer);
    SetLayer(aoMesh.get(), bodyLayer);
    for (int type = 0; type < 4; ++type) {
        SetLayer(Return_WheelHigh(type), wheelLayer);
        SetLayer(Return_WheelLow(type), wheelLayer);
    }
    // Besides the wheel transforms, the renderers get the layer too, so a renderer placed on a
    // different object from its transform still ends up on the wheel layer.
    for (engine::Renderer* r : WheelRenderers()) SetLayer(r, wheelLayer);

    modelEnableState_NitroBody = false;
    UpdateModelEnableState();
    onRaceStarted = false;
    raceStartedTimer = 0;
    // The player's car starts on detailed wheels. Other cars start on the simple ones, and
    // StepCurrentSpeed leaves them there.
    modelEnableState_HighWheel = isPlayer;
    UpdateModelEnableState();

    // The curve lengths and spin times are cached from the configuration in force now. One
    // published later changes them only at the next Initialize.
    finalDriftCurveTime = LastKeyTime(config.initialDrift);
    finalTiltCurveTime = LastKeyTime(config.initialTilt);
    doneFakeWheelStart = doneFakeWheelEnd = false;
    fakeWheelStart = config.fakeWheelSpinStart;
    fakeWheelEnd = config.fakeWheelSpinEnd;
    maxInitialSuspentionTime = LastKeyTime(config.initialSuspentionAnimationCurve);

    // With useCarLights set, this still resolves to lights on.
    Set_FrontLights(false);
    Set_BrakeLights(false);
    modelEnableState_All = true;
    UpdateModelEnableState();
    UpdateCastShadows();

    struct WheelSetUp {
        VisualCarModel_Wheel* wheel;
        uint8_t type;
        float camber;
        bool steer;
    };
    // The type numbers must match the cases in Return_WheelHigh and Return_WheelLow: 0 rear right,
    // 1 rear left, 2 front right, 3 front left. Rear wheels get a camber of 5 and do not steer;
    // front wheels get 3 and do.
    const WheelSetUp wheels[] = {{rearLeftWheel.get(), 1, 5, false},
                                 {rearRightWheel.get(), 0, 5, false},
                                 {frontLeftWheel.get(), 3, 3, true},
                                 {frontRightWheel.get(), 2, 3, true}};
    for (const WheelSetUp& w : wheels) {
        if (!w.wheel) continue;
        w.wheel->Set_VisualCar(this);
        w.wheel->Set_WheelType(w.type);
        w.wheel->Set_Camber(w.camber);
        w.wheel->Set_Caster(0);
        w.wheel->Set_CanSteer(w.steer);
    }
}

// Advances the model by one frame. InitialSuspention_Step is not part of it and has to be called
// separately.
void CarVisualsModel_Controller::Step() {
    section_Flash->Step();
    InitialAnimation_Step();
    if (mainPivot) {
        // Pitch and roll come from the nearest body, because tilt and brake pitch are applied
        // there, while yaw comes from the pivot that carries the drift turn. Without a nearest
        // body, pitch and roll are sent as 0.
        const engine::Vector3 body = bodyLOD0 ? bodyLOD0->eulerAngles() : engine::Vector3(0);
        stepPivotCoordinatesAction.Invoke(mainPivot->position(),
                                          {body.x, mainPivot->eulerAngles().y, body.z});
    }
    for (auto& h : section_Materials)
        if (h) h->Step();
    if (onRaceStarted) raceStartedTimer += engine::Time::deltaTime();
    if (lodInfoListener) {
        // The level is refreshed before visualLogic is computed, so a change of detail takes
        // effect in the same frame.
        const int level = lodInfoListener->Step_GetLODActive();
        if (level != currentLODLevel) OnLODChange(level);
    }
    // Another car at level 2 or farther skips drift yaw and wheel work; the player's car gets them
    // at any level. FakeDrift_Step still runs with false, so that a lean or brake pitch already
    // showing eases back to level.
    const bool visualLogic = currentLODLevel < 2 || isPlayer;
    FakeDrift_Step(visualLogic);
    Wheels_Step(visualLogic);
    section_Shadow->Step(visualLogic);
}

// Rewinds the timer and both one-shot flags, so the animation can be replayed from the start.
void CarVisualsModel_Controller::InitialAnimation_Activate() {
    initialDriftActive = true;
    initialDriftTimer = 0;
    doneFakeWheelStart = doneFakeWheelEnd = false;
}

void CarVisualsModel_Controller::InitialAnimation_Step() {
    if (!initialDriftActive) return;
    // Read before the timer advances, so the first call after activation sees exactly 0 and can
    // already start the spin.
    const float t = initialDriftTimer;
    const auto wheels = Wheels();
    if (t >= fakeWheelStart && !doneFakeWheelStart) {
        doneFakeWheelStart = true;
        for (auto* w : wheels)
            if (w) w->SetFakeWheelSpin(true);
    } else if (t >= fakeWheelEnd && !doneFakeWheelEnd) {
        doneFakeWheelEnd = true;
        for (auto* w : wheels)
            if (w) w->SetFakeWheelSpin(false);
    }
    // Runs until the longer curve is over: with lengths of 2 and 3 seconds it stays active until
    // the timer reaches 3.
    if (t >= finalDriftCurveTime && t >= finalTiltCurveTime) initialDriftActive = false;
    initialDriftTimer += engine::Time::deltaTime();
}

void CarVisualsModel_Controller::InitialSuspention_Start() {
    initialSuspentionOn = true;
    initialSuspention = 0;
    onSuspentionVendorEvent.Invoke();
}

void CarVisualsModel_Controller::InitialSuspention_Step() {
    if (!initialSuspentionOn) return;
    initialSuspention += engine::Time::deltaTime();
    // The timer is pinned to the curve's end before the sample below, so the last call leaves the
    // body exactly on the final value. An empty curve has length 0 and finishes on its first call.
    if (initialSuspention >= maxInitialSuspentionTime) {
        initialSuspention = maxInitialSuspentionTime;
        initialSuspentionOn = false;
    }
    // The curve drives height alone; local x and z are written as 0.
    if (bodyLOD0)
        bodyLOD0->SetLocalPosition(
            {0, Config().initialSuspentionAnimationCurve.Evaluate(initialSuspention), 0});
}

void CarVisualsModel_Controller::Set_FrontLights(bool on) {
    // useCarLights wins over a request to switch off.
    const bool state = useCarLights || on;
    // Unchanged states return early, so materials are not rewritten and listeners hear only real
    // changes.
    if (state == frontLightsOn) return;
    frontLightsOn = state;
    UpdateLightMaterials();
    onFrontLightActive.Invoke(state);
}

void CarVisualsModel_Controller::Set_BrakeLights(bool on) {
    if (on == brakeLightsOn) return;
    brakeLightsOn = on;
    UpdateLightMaterials();
    onBrakeLightActive.Invoke(on);
}

void CarVisualsModel_Controller::UpdateLightMaterials() {
    for (auto& h : section_Materials) {
        if (!h) continue;
        h->FrontLightIntensity(frontLightsOn ? 1 : 0);
        h->RearCenterLightIntensity(brakeLightsOn ? 1 : 0);
        // The side lamps serve as both tail and brake lights. With front lights on they glow at
        // 0.25, braking raises them to 1, and releasing the brake drops them to 0.25 again.
        h->RearSidesLightIntensity(brakeLightsOn ? 1 : frontLightsOn ? 0.25f : 0);
    }
}

// A level equal to the level count means the car is past its last detail level: with 4 levels, 0
// to 3 are visible and 4 is not. Without a listener or its group the count is 0, so the car is
// reported as not visible.
bool CarVisualsModel_Controller::IsVisible() const {
    const int levels =
        lodInfoListener && lodInfoListener->lodGroup ? lodInfoListener->lodGroup->lodCount() : 0;
    return currentLODLevel < levels;
}

// Either pointer is null when the handle is empty, and both are for a type outside 0 to 3, so
// callers check before use.
CarVisualsModel_Controller::WheelPair CarVisualsModel_Controller::Pair(int type) const {
    return {Return_WheelHigh(type), Return_WheelLow(type)};
}

// Copies the world rotation instead of repeating the turn on the low wheel, so the two levels
// cannot drift apart and a swap between them does not show a jump in angle. Both pointers must be
// set.
void CarVisualsModel_Controller::CopyHighToLow(const WheelPair& p) {
    p.low->SetRotation(p.high->rotation());
}

void CarVisualsModel_Controller::Define_WheelRotation(int type, const engine::Quaternion& rotation) {
    WheelPair p = Pair(type);
    // A wheel that lacks either level is left alone entirely, so the pair never turns by halves.
    if (!p.high || !p.low) return;
    p.high->SetRotation(rotation);
    p.low->SetRotation(rotation);
}

void CarVisualsModel_Controller::Define_WheelRotate(int type, const engine::Vector3& euler) {
    WheelPair p = Pair(type);
    if (!p.high || !p.low) return;
    p.high->Rotate(euler);
    CopyHighToLow(p);
}

void CarVisualsModel_Controller::Define_WheelRotateAround(int type, const engine::Vector3& point,
                                                          const engine::Vector3& axis, float angle) {
    WheelPair p = Pair(type);
    if (!p.high || !p.low) return;
    RotateAround(p.high, point, axis, angle);
    // Only the rotation is carried over; the low wheel's position stays where it was.
    CopyHighToLow(p);
}

void CarVisualsModel_Controller::Define_WheelLocalEulerAngles(int type, const engine::Vector3& euler) {
    WheelPair p = Pair(type);
    if (!p.high || !p.low) return;
    p.high->SetLocalEulerAngles(euler);
    CopyHighToLow(p);
}

engine::Vector3 CarVisualsModel_Controller::Return_WheelPosition(int type) const {
    engine::Transform* t = Return_WheelHigh(type);
    // A missing wheel gives the world origin, which a caller cannot tell from a wheel really
    // standing there.
    return t ? t->position() : engine::Vector3(0);
}

engine::Transform* CarVisualsModel_Controller::Return_WheelHigh(int type) const {
    switch (type) {
        case 0:
            return rearRightWheelHighTransform.get();
        case 1:
            return rearLeftWheelHighTransform.get();
        case 2:
            return frontRightWheelHighTransform.get();
        case 3:
            return frontLeftWheelHighTransform.get();
        default:
            return nullptr;
    }
}

engine::Transform* CarVisualsModel_Controller::Return_WheelLow(int type) const {
    switch (type) {
        case 0:
            return rearRightWheelLowTransform.get();
        case 1:
            return rearLeftWheelLowTransform.get();
        case 2:
            return frontRightWheelLowTransform.get();
        case 3:
            return frontLeftWheelLowTransform.get();
        default:
            return nullptr;
    }
}

void CarVisualsModel_Controller::ModelEnableState_All(bool v) {
    modelEnableState_All = v;
    UpdateModelEnableState();
}
void CarVisualsModel_Controller::ModelEnableState_NitroBody(bool v) {
    modelEnableState_NitroBody = v;
    UpdateModelEnableState();
}
void CarVisualsModel_Controller::ModelEnableState_HighWheel(bool v) {
    modelEnableState_HighWheel = v;
    UpdateModelEnableState();
}
// Reads the shared aoIndex instead of taking a value, so the same method serves as event handler
// and as refresh in OnEnable. Indexes 0 and 1 show the mesh, others hide it.
void CarVisualsModel_Controller::ModelEnableState_AO() {
    modelEnableState_AO = aoIndex == 0 || aoIndex == 1;
    UpdateModelEnableState();
}

std::array<engine::Renderer*, 8> CarVisualsModel_Controller::WheelRenderers() const {
    // The order matters: UpdateModelEnableState takes the first four as detailed wheels and the
    // last four as simple ones.
    return {frontLeftWheelHighRenderer.get(), frontRightWheelHighRenderer.get(),
            rearLeftWheelHighRenderer.get(),  rearRightWheelHighRenderer.get(),
            frontLeftWheelLowRenderer.get(),  frontRightWheelLowRenderer.get(),
            rearLeftWheelLowRenderer.get(),   rearRightWheelLowRenderer.get()};
}

std::array<engine::Renderer*, 5> CarVisualsModel_Controller::BodyRenderers() const {
    return {bodyLOD0Renderer.get(), bodyLOD1Renderer.get(), bodyLOD2Renderer.get(), bodyLOD3Renderer.get(),
            bodyLOD4Renderer.get()};
}

std::array<engine::Transform*, 5> CarVisualsModel_Controller::BodyLevels() const {
    return {bodyLOD0.get(), bodyLOD1.get(), bodyLOD2.get(), bodyLOD3.get(), bodyLOD4.get()};
}

std::array<engine::Transform*, 5> CarVisualsModel_Controller::TiltingBodies() const {
    return {bodyLOD0.get(), bodyLOD1.get(), bodyLOD2.get(), bodyLOD3.get(), nitroBody.get()};
}

std::array<VisualCarModel_Wheel*, 4> CarVisualsModel_Controller::Wheels() const {
    return {rearLeftWheel.get(), rearRightWheel.get(), frontLeftWheel.get(), frontRightWheel.get()};
}

// Recomputes each renderer's switch from the flags, so callers can set flags in any order and call
// this after. modelEnableState_All overrides the rest.
void CarVisualsModel_Controller::UpdateModelEnableState() {
    const bool all = modelEnableState_All;
    const auto bodies = BodyRenderers();
    // The nearest body also needs a listener that does not report a downgrade; without a listener
    // it stays off.
    EnableRenderer(bodies[0], all && lodInfoListener && !lodInfoListener->Return_IsLODDowngraded());
    for (size_t i = 1; i < bodies.size(); ++i) EnableRenderer(bodies[i], all);
    // Kept off whatever the flags say.
    EnableRenderer(bodyShadowMesh.get(), false);
    EnableRenderer(aoMesh.get(), all && modelEnableState_AO);
    for (auto& r : nitroBodyRenderer) EnableRenderer(r.get(), all && raceCar && modelEnableState_NitroBody);
    const auto wheels = WheelRenderers();
    // Equality binds tighter than &&, so this selects one half of the list. With
    // modelEnableState_HighWheel false, index 0 gives true == false and is off, while index 5
    // gives false == false and is on.
    for (size_t i = 0; i < wheels.size(); ++i)
        EnableRenderer(wheels[i], all && (i < 4) == modelEnableState_HighWheel);
}

void CarVisualsModel_Controller::UpdateCastShadows() {
    using M = engine::ShadowCastingMode;
    for (engine::Renderer* r : BodyRenderers()) Cast(r, M::On);
    for (engine::Renderer* r : WheelRenderers()) Cast(r, M::Off);
    Cast(bodyShadowMesh.get(), M::ShadowsOnly);
    Cast(aoMesh.get(), M::Off);
    for (auto& r : nitroBodyRenderer) Cast(r.get(), M::Off);
}

void CarVisualsModel_Controller::OnLODChange(int level) {
    // Stored before the event fires, so a listener that reads currentLODLevel sees the new level.
    currentLODLevel = level;
    onLODChange.Invoke(level);
    // Levels 0 to 2 count as near enough for shadows; going from 2 to 3 switches them off.
    Enable_Shadows(level < 3);
}

void CarVisualsModel_Controller::Enable_Shadows(bool enable) {
    // Called on each level change, but the renderers are touched only when the answer flips.
    if (enable == shadowsEnabled) return;
    const auto mode = enable ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    for (engine::Renderer* r : WheelRenderers()) Cast(r, mode);
    // The top level keeps its shadow: only the farther levels follow the distance.
    const auto bodies = BodyRenderers();
    for (size_t i = 1; i < bodies.size(); ++i) Cast(bodies[i], mode);
    shadowsEnabled = enable;
}

void CarVisualsModel_Controller::StepCoordinates(engine::Vector3 position, engine::Vector3 eulerAngles) {
    transform()->SetPositionAndRotation(position, engine::math::Euler(eulerAngles));
}

void CarVisualsModel_Controller::StepCurrentSpeed(int speed) {
    currentSpeed = speed;
    // Detailed wheels show at low speed or early in the race: a speed of 50 keeps them at 2
    // seconds and drops them at 4. Before OnRaceStart the timer stands at 0, so they remain at any
    // speed.
    if (isPlayer) ModelEnableState_HighWheel(speed < 20 || raceStartedTimer < 3);
}

void CarVisualsModel_Controller::OnBraking(bool value) {
    braking = value;
    Set_BrakeLights(value);
}

// Levels the body at once instead of easing it as FakeDrift_Step does.
void CarVisualsModel_Controller::OnEndRace() {
    currentTiltAngle = 0;
    BodyRotate_Z(0);
}

// Puts the burnt look on the sections and frees nothing; OnRespawn undoes it.
void CarVisualsModel_Controller::Destroy() {
    for (auto& h : section_Materials)
        if (h) h->Burn();
}

void CarVisualsModel_Controller::OnRespawn() {
    section_Flash->Flash_Start();
    for (auto& h : section_Materials)
        if (h) h->UnBurn();
}

void CarVisualsModel_Controller::OnNitro(bool on) {
    for (auto& h : section_Materials)
        if (h) h->NitroState(on ? 1 : 0);
    // Switching nitro off does not hide the nitro body here. That waits until a section reports
    // its effects finished, which calls OnNitroEffectsFinish, so the glow can fade first.
    if (on) ModelEnableState_NitroBody(true);
}

void CarVisualsModel_Controller::OnHeavyNitro(bool on) {
    // Heavy nitro has no off step of its own: state 2 holds until OnNitro writes 0 or 1.
    if (!on) return;
    for (auto& h : section_Materials)
        if (h) h->NitroState(2);
}

void CarVisualsModel_Controller::OnSpecialEffect(const std::vector<std::string>& specialEffects) {
    useCarLights =
        std::find(specialEffects.begin(), specialEffects.end(), "Car Lights") != specialEffects.end();
    // Feeding the current state back applies the new flag immediately: lights that were off turn
    // on if the effect is present, and lights already on stay on.
    Set_FrontLights(frontLightsOn);
    for (auto& h : section_Materials)
        if (h) h->OnSpecialEffect(specialEffects);
}

void CarVisualsModel_Controller::OnMirror(bool mirror) {
    if (mainPivot) mainPivot->SetLocalScale(mirror ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
    // Kept because a negative x scale also reverses the visible lean, which FakeDrift_Step
    // compensates by flipping the tilt sign.
    isMirror = mirror;
}

void CarVisualsModel_Controller::OnAOModelEnableStateChange(int index) {
    aoIndex = index;
    // The index is stored first, since the handlers read it during this call. The event is static,
    // so all enabled cars respond together.
    onShadowActiveAction.Invoke();
}

bool CarVisualsModel_Controller::Return_IsDoingFakeDrift() const {
    return isPlayer && return_drift() > 0;
}

// Works out drift yaw, steering lean and brake pitch. Without visualLogic the yaw is left as it
// stands, while lean and pitch head for 0.
void CarVisualsModel_Controller::FakeDrift_Step(bool visualLogic) {
    const CarVisualsModel_Config& config = Config();
    const float dt = engine::Time::deltaTime();
    float targetRoll = 0;
    if (visualLogic) {
        const float d = return_drift();
        // Steering within 0.01 of center has no side, so the drift then aims at a yaw of 0.
        const float sign = steeringInput >= 0.01f ? 1.0f : steeringInput <= -0.01f ? -1.0f : 0.0f;
        float targetYaw;
        if (d != 0 && currentSpeed >= config.minDriftSpeed) {
            const float T = LastKeyTime(config.driftStartY);
            // Progress from 0 to 1 over T seconds: with T = 0.5 and a frame of 0.1 it grows by
            // 0.2, reaching 1 in five frames. A curve of zero length jumps to its end, which
            // avoids a division by zero.
            currentDriftValue = T > 0 ? engine::math::MoveTowards(currentDriftValue, 1, dt / T) : 1;
            targetYaw = sign * config.driftStartY.Evaluate(T * currentDriftValue) * config.driftAngleY;
            // Remembered so that recovery starts from the yaw the drift last aimed at, even after
            // the steering has changed.
            waaaa = targetYaw;
            positive = true;
        } else {
            // On the first frame after a drift, progress restarts at 1, since a short drift may
            // have stopped partway. The recovery curve is thus read from its end back to time 0:
            // with T = 0.5 and a frame of 0.1, the first sample is at 0.4.
            if (positive) currentDriftValue = 1;
            const float T = LastKeyTime(config.driftRecoverY);
            currentDriftValue = T > 0 ? engine::math::MoveTowards(currentDriftValue, 0, dt / T) : 0;
            targetYaw = config.driftRecoverY.Evaluate(T * currentDriftValue) * waaaa;
            positive = false;
        }
        // A second smoothing, limited to driftAngleSmoother degrees per second, hides jumps in the
        // target such as a flip of the steering side.
        currentDriftAngle =
            engine::math::MoveTowards(currentDriftAngle, targetYaw, dt * config.driftAngleSmoother);
        if (mainPivot) {
            engine::Transform* root = transform();
            // Only the difference from the pivot's present yaw is applied, so the turn does not
            // pile up over frames. The shortest way matters because Euler yaw can read 350 where
            // -10 is meant.
            const float turn = DeltaAngle(mainPivot->localEulerAngles().y, currentDriftAngle);
            // Turning about a point 1.15 units ahead of the root swings the tail out while the
            // nose stays near its line.
            RotateAround(mainPivot.get(), root->position() + root->forward() * 1.15f, root->up(), turn);
        }
        stepFakeDriftAction.Invoke(Return_IsDoingFakeDrift());
        // Sends the 0 to 1 progress, not degrees.
        stepFakeDriftAngleAction.Invoke(currentDriftValue);
        targetRoll = steeringInput * config.driftTiltZ * (isMirror ? -1.0f : 1.0f);
    }
    if (currentTiltAngle != targetRoll) {
        // Leans at 12 degrees per second: with driftTiltZ at 6 and full steering of 1, the full
        // lean takes half a second. The body is written only while it has not reached the target.
        currentTiltAngle = engine::math::MoveTowards(currentTiltAngle, targetRoll, dt * 12);
        // std::clamp needs its lower bound not above the upper, so driftTiltZ must not be
        // negative.
        currentTiltAngle = std::clamp(currentTiltAngle, -config.driftTiltZ, config.driftTiltZ);
        BodyRotate_Z(currentTiltAngle);
        stepTiltAngleAction.Invoke(currentTiltAngle);
    }
    const float brakeTarget = visualLogic && braking ? 1.0f : 0.0f;
    if (brakeValue != brakeTarget) {
        // Takes half a second from 0 to 1 and is scaled to at most 4 degrees: after 0.25 seconds
        // of braking the value is 0.5 and the pitch 2 degrees.
        brakeValue = engine::math::MoveTowards(brakeValue, brakeTarget, 2 * dt);
        BodyRotate_X(brakeValue * 4);
    }
}

// The nearest body's pitch is read back and kept, so a lean does not erase the brake pitch. The
// other bodies copy it, which keeps all levels in one pose when they swap.
void CarVisualsModel_Controller::BodyRotate_Z(float z) {
    const float x = bodyLOD0 ? bodyLOD0->localEulerAngles().x : 0;
    for (engine::Transform* t : TiltingBodies())
        if (t) t->SetLocalEulerAngles({x, 0, z});
}

// Counterpart of BodyRotate_Z: replaces pitch and keeps the yaw and roll of the nearest body, so
// both can run in one frame.
void CarVisualsModel_Controller::BodyRotate_X(float x) {
    const engine::Vector3 e = bodyLOD0 ? bodyLOD0->localEulerAngles() : engine::Vector3(0);
    for (engine::Transform* t : TiltingBodies())
        if (t) t->SetLocalEulerAngles({x, e.y, e.z});
}

void CarVisualsModel_Controller::Wheels_Step(bool visualLogic) {
    if (!visualLogic) return;
    for (VisualCarModel_Wheel* w : Wheels()) {
        if (!w) continue;
        w->FakeWheelSpin_Step();
        w->WheelAlign_Step();
    }
}

void CarVisualsModel_Controller::ResetReferences() {
    // The list holds addresses, so reset acts on the members and not on copies. Its entries must
    // share one type, which is why the renderers need a loop of their own.
    for (auto* h : {&frontLeftWheelHighTransform,
                    &frontRightWheelHighTransform,
                    &rearLeftWheelHighTransform,
                    &rearRightWheelHighTransform,
                    &frontLeftWheelLowTransform,
                    &frontRightWheelLowTransform,
                    &rearLeftWheelLowTransform,
                    &rearRightWheelLowTransform,
                    &wheelsHighContainer,
                    &wheelsLowContainer,
                    &fbx,
                    &mainPivot,
                    &bodyLOD0,
                    &bodyLOD1,
                    &bodyLOD2,
                    &bodyLOD3,
                    &bodyLOD4,
                    &aoReference,
                    &nitroFlamesContainerPivot,
                    &generalFlareContainer,
                    &frontLightsFlareContainer,
                    &rearSideLightsFlareContainer,
                    &rearCenterLightsFlareContainer})
        h->reset();
    for (auto* h :
         {&bodyLOD0Renderer, &bodyLOD1Renderer, &bodyLOD2Renderer, &bodyLOD3Renderer, &bodyLOD4Renderer})
        h->reset();
    lodGroup.reset();
    aoMesh.reset();
    nitroBodyRenderer.clear();
}

void CarVisualsModel_Controller::OnEnable() {
    // The flag keeps a repeated enable from adding the handler twice.
    if (!aoSubscribed_) onShadowActiveAction.Add({this, &CarVisualsModel_Controller::ModelEnableState_AO});
    aoSubscribed_ = true;
    // Catches up with an index that changed while this car was not subscribed.
    ModelEnableState_AO();
}

void CarVisualsModel_Controller::OnDisable() {
    // The event is static and outlives the car, so a handler left in it would be called on a dead
    // object.
    if (aoSubscribed_) onShadowActiveAction.Remove({this, &CarVisualsModel_Controller::ModelEnableState_AO});
    aoSubscribed_ = false;
}

void CarVisualsModel_Controller::OnDestroy() {
    // Does nothing more if the car was already disabled, thanks to aoSubscribed_.
    OnDisable();
    // The sections' events hold a pointer to this controller and the flash holds pointers to the
    // sections, so both links are cut before it goes away.
    if (sectionsSubscribed_) SubscribeSections(false);
}

// Presents the template's scene handles to a visitor by name, base class first. Runtime state such
// as timers, lights and drift progress is left out, and so are section_Flash and section_Shadow,
// which the constructor creates. A new handle has to be added here to be visited.
void CarVisualsModel_Controller::Fields(engine::FieldVisitor& v) {
    GameObjectPool_Entity::Fields(v);
    v("section_Materials", section_Materials);
    v("mainPivot", mainPivot);
    v("fbx", fbx);
    v("lodGroup", lodGroup);
    v("lodInfoListener", lodInfoListener);
    v("bodyLOD0", bodyLOD0);
    v("bodyLOD0Renderer", bodyLOD0Renderer);
    v("bodyLOD1", bodyLOD1);
    v("bodyLOD1Renderer", bodyLOD1Renderer);
    v("bodyLOD2", bodyLOD2);
    v("bodyLOD2Renderer", bodyLOD2Renderer);
    v("bodyLOD3", bodyLOD3);
    v("bodyLOD3Renderer", bodyLOD3Renderer);
    v("bodyLOD4", bodyLOD4);
    v("bodyLOD4Renderer", bodyLOD4Renderer);
    v("bodyShadowReference", bodyShadowReference);
    v("bodyShadowMesh", bodyShadowMesh);
    v("aoReference", aoReference);
    v("aoMesh", aoMesh);
    v("particleContainerPivot", particleContainerPivot);
    v("nitroBody", nitroBody);
    v("nitroBodyRenderer", nitroBodyRenderer);
    v("nitroFlamesContainerPivot", nitroFlamesContainerPivot);
    v("nitroFlamesPivot", nitroFlamesPivot);
    v("generalFlareContainer", generalFlareContainer);
    v("frontLightsFlareContainer", frontLightsFlareContainer);
    v("rearSideLightsFlareContainer", rearSideLightsFlareContainer);
    v("rearCenterLightsFlareContainer", rearCenterLightsFlareContainer);
    v("nitroFlaresContainer", nitroFlaresContainer);
    v("wheelsHighContainer", wheelsHighContainer);
    v("frontLeftWheel", frontLeftWheel);
    v("frontRightWheel", frontRightWheel);
    v("rearLeftWheel", rearLeftWheel);
    v("rearRightWheel", rearRightWheel);
    v("frontLeftWheelHighTransform", frontLeftWheelHighTransform);
    v("frontLeftWheelHighRenderer", frontLeftWheelHighRenderer);
    v("frontRightWheelHighTransform", frontRightWheelHighTransform);
    v("frontRightWheelHighRenderer", frontRightWheelHighRenderer);
    v("rearLeftWheelHighTransform", rearLeftWheelHighTransform);
    v("rearLeftWheelHighRenderer", rearLeftWheelHighRenderer);
    v("rearRightWheelHighTransform", rearRightWheelHighTransform);
    v("rearRightWheelHighRenderer", rearRightWheelHighRenderer);
    v("wheelsLowContainer", wheelsLowContainer);
    v("frontLeftWheelLowTransform", frontLeftWheelLowTransform);
    v("frontLeftWheelLowRenderer", frontLeftWheelLowRenderer);
    v("frontRightWheelLowTransform", frontRightWheelLowTransform);
    v("frontRightWheelLowRenderer", frontRightWheelLowRenderer);
    v("rearLeftWheelLowTransform", rearLeftWheelLowTransform);
    v("rearLeftWheelLowRenderer", rearLeftWheelLowRenderer);
    v("rearRightWheelLowTransform", rearRightWheelLowTransform);
    v("rearRightWheelLowRenderer", rearRightWheelLowRenderer);
}
