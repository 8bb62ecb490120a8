/*
 * Connects and disconnects the events between one car's parts, the race's managers and the
 * player's HUD. Each connection is a table row whose condition says which ends it needs and whose
 * body serves both switching on and switching off. A call gathers the car's present parts into a
 * `CarWiring` and hands the tables to `Wire` in a fixed order. Computer and controlled cars get
 * further tables on top of the common ones, and skills bring their own connection classes. Parts
 * are looked up afresh on each call, so a car has to be unsubscribed while they are still attached
 * to its hub.
 */
#include "race/race/CarConnections.h"

#include "car/gameplay/GameplayCar_Wheel.h"
#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/LODInfoListener.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/presentation/ICanvas_RaceData.h"
#include "race/presentation/IGlobal_PPValuesModify.h"
#include "race/presentation/ILightEnviroment_Manager.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceAudioCar_Wheel.h"
#include "race/presentation/IRaceAudioHUD_Manager.h"
#include "race/presentation/IRaceCameraCar_Controller.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceData_ApproachIndicator.h"
#include "race/presentation/IRaceData_Player.h"
#include "race/presentation/IRaceData_TopRight.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceHud_References.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/race/CarConnections_Skill.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/WiringTable.h"

namespace {
// One car's parts and the race's managers, each none when absent; the wheel fields name the wheel the
// wheel rows are being made for.
struct CarWiring {
    // Source of the manager pointers below, and itself an end of the mirror, progress, teleport
    // and minimap rows.
    RaceManager* rm;
    RaceGameplay_Manager* gm;
    IRaceHud_Manager* hud;
    IRaceCamera_Manager* cam;
    IRaceCameraEffects_Manager* fx;
    IRaceVisualsWorld_Manager* world;
    IRaceAudioHUD_Manager* ah;
    IRaceAudioCar_Manager* acm;
    Car_Controller* hub;
    RaceGameplayCar_Controller* c;
    CarVisualsModel_Controller* m;
    // Appears in the rows as `x.x`: the outer `x` is the wiring that the `ROW` lambdas receive,
    // the inner one is this field.
    CarVisualsEffects_Controller* x;
    IRaceAudioCar_Controller* a;
    IRaceHUDCar_Controller* u;
    IRaceCameraCar_Controller* k;
    // Controlled-car feedback: the HUD's widgets, the minimap and the screen effects.
    IRaceData_TopRight* topRight;
    IRaceData_Player* player;
    IRaceData_ApproachIndicator* approach;
    IMinimapManager* minimap;
    IGlobal_PPValuesModify* pp;
    // The wheel at one position: physics, model, effects and audio.
    GameplayCar_Wheel* w;
    VisualCarModel_Wheel* mw;
    CarVisualsEffectsWheel_Controller* xw;
    IRaceAudioCar_Wheel* aw;
};
using Row = WiringRow<CarWiring>;
using RM = RaceManager;
using GM = RaceGameplay_Manager;
using C = RaceGameplayCar_Controller;
using H = CarSection_Health;
using D = CarSection_Draft;
using E = CarSection_Engine;
using M = CarVisualsModel_Controller;
using X = CarVisualsEffects_Controller;
using A = IRaceAudioCar_Controller;
using U = IRaceHUDCar_Controller;
using K = IRaceCameraCar_Controller;
using CAM = IRaceCamera_Manager;
using FX = IRaceCameraEffects_Manager;
using ACM = IRaceAudioCar_Manager;
using AH = IRaceAudioHUD_Manager;
using PP = IGlobal_PPValuesModify;

// Builds a row from two lambdas that capture nothing and get the wiring as `x`, so a row knows no
// particular car and one table serves them all. The condition must test every pointer that the
// body dereferences or connects, because the body does no checks of its own. The body runs for
// both values of `on` and must pass it along or branch on it. The preprocessor splits arguments at
// commas, so a comma in a body has to stand inside parentheses, as the braced target and method
// pairs do within `Connect(...)`.
#define ROW(id, cond, body) \
    Row { id, [](const CarWiring& x) -> bool { return cond; }, [](const CarWiring& x, bool on) { body; } }

// Takes a snapshot of plain pointers, which own nothing and are meant to last only for the
// connecting or disconnecting call that asked for them. Connecting and disconnecting both start
// here, so a part swapped on the hub in between would be looked up as the new part, not the one
// that was connected.
CarWiring WiringOf(Car_Controller& hub) {
    RaceManager* rm = RaceManager::instance;
    // Value-initialised, so whatever the code below does not fill stays null and the conditions of
    // the rows that need it fail.
    CarWiring x{};
    x.rm = rm;
    // Without a race the managers stay null, and with them the widgets, the minimap and the screen
    // effects; rows between the car's own parts can still be made.
    if (rm) {
        x.gm = rm->raceGameplayManager.get();
        x.hud = rm->raceHudManager.get();
        x.cam = rm->raceCameraManager.get();
        x.fx = rm->raceCameraEffectsManager.get();
        x.world = rm->raceVisualsWorldManager.get();
        x.ah = rm->raceAudioHUDManager.get();
        x.acm = rm->raceAudioCarManager.get();
    }
    x.hub = &hub;
    x.c = hub.gameplayCar.get();
    x.m = hub.visualCarModel.get();
    x.x = hub.visualCarEffects.get();
    x.a = hub.audioCar.get();
    x.u = hub.hudCar.get();
    x.k = hub.cameraCar.get();
    // The widgets count only while the race has a HUD manager, even if a references object exists.
    // Each level is tested in turn, so a missing canvas leaves all three widgets null without
    // touching the camera or sound rows.
    if (x.hud)
        if (IRaceHud_References* refs = IRaceHud_References::instance.get())
            if (ICanvas_RaceData* data = refs->canvasRaceData) {
                x.topRight = data->raceData_TopRight;
                x.player = data->raceData_Player;
                x.approach = data->raceData_ApproachIndicator;
            }
    // Both of these have their own global instance, but follow the manager they belong with: no
    // HUD manager means no minimap rows, and no world visuals means no screen-effect rows.
    if (x.hud) x.minimap = IMinimapManager::instance.get();
    if (x.world) x.pp = IGlobal_PPValuesModify::instance.get();
    return x;
}

// Every car's connections, in the order its handlers must run: a collision reaches the health section,
// the race car, the effects and then the sound; a death reaches the race car, the marker, the model, the
// effects and then the sound.
const std::vector<Row>& AllRows() {
    // Built once, on the first call, and shared by all cars. The position of a row matters more
    // than its id: several rows listen to the same event, and their order here is the order of the
    // reactions. For `onCollisionEnterAction` that is rows 15, 16, 44 and 62; for
    // `onCarDeathActionA` it is rows 14, 29, 40, 48 and 64. A new row for a shared event therefore
    // belongs at the place where its reaction should come, not simply at the end.
    static const std::vector<Row> rows = {
        ROW("1", x.m && x.rm, x.rm->onMirrorActiveAction.Connect(on, {x.m, &M::OnMirror})),
        ROW("2", x.u && x.rm, x.rm->onMirrorActiveAction.Connect(on, {x.u, &U::OnMirror})),
        ROW("3", x.gm && x.c, x.gm->onRaceStartAction.Connect(on, {x.c, &C::OnRaceStart})),
        ROW("4", x.gm && x.c, x.gm->onAllCarsReachedEndAction.Connect(on, {x.c, &C::OnRaceEnd})),
        ROW("5", x.gm && x.c, x.gm->onOpenRaceEndAction.Connect(on, {x.c, &C::OnOpenRaceEndAction})),
        ROW("6", x.gm && x.u, x.gm->onRaceStartAction.Connect(on, {x.u, &U::OnRaceStart})),
        ROW("7", x.gm && x.u, x.gm->onOpenRaceEndAction.Connect(on, {x.u, &U::OnRaceEnd})),
        ROW("8", x.gm && x.u, x.gm->onAllCarsReachedEndAction.Connect(on, {x.u, &U::OnRaceEnd})),
        ROW("9", x.gm && x.u, x.gm->onCloseFinishStartAction.Connect(on, {x.u, &U::OnRaceEnd})),
        ROW("10", x.gm && x.m, x.gm->onInitialCountdownStartAction.Connect(on, {x.m, &M::InitialAnimation_Activate})),
        ROW("11", x.c && x.gm, x.c->onReachFinishLineAction.Connect(on, {x.gm, &GM::OnCarReachEnd})),
        ROW("12", x.c && x.gm, x.c->carSectionHealth.onCarDeathActionB.Connect(on, {x.gm, &GM::OnCarDeath})),
        ROW("13", x.c && x.gm, x.c->carSectionHealth.onCarDeathActionD.Connect(on, {x.gm, &GM::OnCarCrashAction})),
        ROW("14", x.c, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.c, &C::OnDeath})),
        ROW("15", x.c, x.c->onCollisionEnterAction.Connect(on, {&x.c->carSectionHealth, &H::CollisionEnter})),
        ROW("16", x.c, x.c->onCollisionEnterAction.Connect(on, {x.c, &C::CollisionEnter})),
        ROW("17", x.c, x.c->onCollisionExitAction.Connect(on, {x.c, &C::CollisionExit})),
        ROW("18", x.c, x.c->onTriggerEnterAction.Connect(on, {&x.c->carSectionDraft, &D::Enter_DraftZone})),
        ROW("19", x.c, x.c->onTriggerExitAction.Connect(on, {&x.c->carSectionDraft, &D::Exit_DraftZone})),
        ROW("20", x.c, x.c->onTriggerEnterAction.Connect(on, {x.c, &C::Enter_DetectionZone})),
        ROW("21", x.c, x.c->onTriggerExitAction.Connect(on, {x.c, &C::Exit_DetectionZone})),
        ROW("22", x.c, x.c->onTriggerEnterAction.Connect(on, {x.c, &C::Enter_FinishAndCloseFinishZones})),
        ROW("23", x.c, x.c->onTriggerEnterAction.Connect(on, {x.c, &C::Enter_Waypoint})),
        ROW("24", x.c, x.c->carSectionGear.onGearChangeAction.Connect(on, {&x.c->carSectionEngine, &E::OnGearChange})),
        ROW("25", x.c && x.u, x.c->stepDistanceScoreAction.Connect(on, {x.u, &U::Set_DistanceScore})),
        ROW("26", x.c && x.u, x.c->stepSpeedAction.Connect(on, {x.u, &U::Set_Speed})),
        ROW("27", x.c && x.u, x.c->carSectionHealth.onHealthChangeAction.Connect(on, {x.u, &U::OnHealthChange})),
        ROW("28", x.c && x.u, x.c->carSectionRespawn.onRespawnAction.Connect(on, {x.u, &U::OnRespawn})),
        ROW("29", x.c && x.u, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.u, &U::Destroy})),
        ROW("30", x.c && x.u, x.c->onTeleport.Connect(on, {x.u, &U::OnTeleportIA})),
        // The model asks its own car how far it drifts; the provider is the model's, so it is emptied with it.
        ROW("31", x.c && x.m,
            if (on) {
                // Copied to a local because the lambda outlives `x`, which exists only during the
                // wiring call. It keeps a plain pointer, so the car must stay alive until the
                // other branch clears the provider.
                C* car = x.c;
                x.m->return_drift.Set(engine::Delegate<float()>([car] { return car->Return_VisualDrift(); }));
            } else {
                // A provider is a single slot, not a list of handlers: connecting sets it and
                // disconnecting empties it, with no handler to match.
                x.m->return_drift.Clear();
            }),
        ROW("32", x.c && x.m, x.c->stepCoordinatesAction.Connect(on, {x.m, &M::StepCoordinates})),
        ROW("33", x.c && x.m && x.m->lodInfoListener,
            x.c->onRaceStartAction.Connect(on, {x.m->lodInfoListener.get(), &LODInfoListener::OnRaceStart})),
        ROW("34", x.c && x.m && x.m->lodInfoListener,
            x.c->onRaceEndAction.Connect(on, {x.m->lodInfoListener.get(), &LODInfoListener::OnRaceEnd})),
        ROW("35", x.c && x.m, x.c->stepSpeedAction.Connect(on, {x.m, &M::StepCurrentSpeed})),
        ROW("36", x.c && x.m, x.c->onShowFrontLightsAction.Connect(on, {x.m, &M::OnCarFrontLights})),
        ROW("37", x.c && x.m, x.c->carSectionRespawn.onRespawnAction.Connect(on, {x.m, &M::OnRespawn})),
        ROW("38", x.c && x.m, x.c->onReachFinishLine.Connect(on, {x.m, &M::OnEndRace})),
        ROW("39", x.c && x.m, x.c->onRaceStartAction.Connect(on, {x.m, &M::OnRaceStart})),
        ROW("40", x.c && x.m, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.m, &M::Destroy})),
        ROW("41", x.c && x.m, x.c->stepSteeringInputAction.Connect(on, {x.m, &M::StepCarInputSteering})),
        ROW("42", x.c && x.m, x.c->onBrakingAction.Connect(on, {x.m, &M::OnBraking})),
        ROW("43", x.c && x.x, x.c->stepCoordinatesAction.Connect(on, {x.x, &X::StepCoordinates})),
        ROW("44", x.c && x.x, x.c->onCollisionEnterAction.Connect(on, {x.x, &X::CollisionEnter})),
        ROW("45", x.c && x.x, x.c->onCollisionExitAction.Connect(on, {x.x, &X::CollisionExit})),
        ROW("46", x.c && x.x, x.c->carSectionDraft.onActivateDraft.Connect(on, {x.x, &X::OnActivateDraft})),
        ROW("47", x.c && x.x, x.c->carSectionDraft.onStopDraft.Connect(on, {x.x, &X::OnStopDraft})),
        ROW("48", x.c && x.x, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.x, &X::OnCarDeathA})),
        ROW("49", x.c && x.x, x.c->carSectionHealth.onCarDeathActionC.Connect(on, {x.x, &X::OnCarDeathC})),
        ROW("50", x.c && x.x, x.c->carSectionRespawn.onRespawnAction.Connect(on, {x.x, &X::OnRespawn})),
        ROW("51", x.c && x.x, x.c->onLateUpdateAction.Connect(on, {x.x, &X::FixedStep})),
        ROW("52", x.c && x.x, x.c->onBrakingAction.Connect(on, {x.x, &X::OnBraking})),
        ROW("53", x.c && x.acm, x.c->carSectionHealth.onCarDeathActionD.Connect(on, {x.acm, &ACM::OnCarCrashAction})),
        ROW("54", x.c && x.a, x.c->stepCoordinatesAction.Connect(on, {x.a, &A::StepCoordinates})),
        ROW("55", x.c && x.a, x.c->carSectionEngine.onEngineStartAction.Connect(on, {x.a, &A::Engine_Start_PlaySFX})),
        ROW("56", x.c && x.a, x.c->carSectionEngine.onEngineRunningAction.Connect(on, {x.a, &A::Set_EngineRunning})),
        ROW("57", x.c && x.a, x.c->stepSpeedAction.Connect(on, {x.a, &A::Set_CurrentSpeed})),
        ROW("58", x.c && x.a, x.c->carSectionEngine.stepRpmAction.Connect(on, {x.a, &A::Set_RPM})),
        ROW("59", x.c && x.a, x.c->carSectionGear.onGearChangeAction.Connect(on, {x.a, &A::OnGearChange})),
        ROW("60", x.c && x.a, x.c->carSectionGear.onGearChangeEndAction.Connect(on, {x.a, &A::OnGearChangeEnd})),
        ROW("61", x.c && x.a, x.c->stepThrottleInputAction.Connect(on, {x.a, &A::Set_ThrottleInputs})),
        ROW("62", x.c && x.a, x.c->onCollisionEnterAction.Connect(on, {x.a, &A::CollisionEnter})),
        ROW("63", x.c && x.a, x.c->onCollisionExitAction.Connect(on, {x.a, &A::CollisionExit})),
        ROW("64", x.c && x.a, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.a, &A::Destroy})),
        ROW("65", x.c && x.a, x.c->carSectionDraft.onActivateDraft.Connect(on, {x.a, &A::OnActivateDraft})),
        ROW("66", x.c && x.a, x.c->carSectionDraft.onStopDraft.Connect(on, {x.a, &A::OnStopDraft})),
        ROW("67", x.c && x.a, x.c->carSectionRespawn.onRespawnAction.Connect(on, {x.a, &A::OnRespawn})),
        ROW("68", x.c && x.a, x.c->onBrakingAction.Connect(on, {x.a, &A::OnBraking})),
        ROW("69", x.c && x.cam, x.c->carSectionHealth.onCarDeathActionD.Connect(on, {x.cam, &CAM::OnCarDeath})),
        ROW("70", x.c && x.k, x.c->stepCoordinatesAction.Connect(on, {x.k, &K::Set_Coordinates})),
        ROW("71", x.c && x.k, x.c->onTotalLapsAction.Connect(on, {x.k, &K::Set_TotalLaps})),
        ROW("72", x.m && x.x, x.m->stepPivotCoordinatesAction.Connect(on, {x.x, &X::Set_CoordinatesPivot})),
        // The effects ask the model whether it fakes a drift; the provider is the effects', emptied with it.
        ROW("73", x.m && x.x,
            if (on) {
                // The same arrangement as row 31 with the model as the one asked: the lambda holds
                // a plain pointer to it, so the model must outlive this connection.
                M* model = x.m;
                x.x->return_IsDoingFakeDrift.Set(
                    engine::Delegate<bool()>([model] { return model->Return_IsDoingFakeDrift(); }));
            } else {
                x.x->return_IsDoingFakeDrift.Clear();
            }),
        ROW("74", x.m && x.x, x.m->onFrontLightActive.Connect(on, {x.x, &X::OnCarFrontLights})),
        ROW("75", x.m && x.x, x.m->onBrakeLightActive.Connect(on, {x.x, &X::OnCarBrakeLights})),
        ROW("76", x.c && x.hud, x.hud->onRaceEndCanvasActivate.Connect(on, {x.c, &C::OnOpenRaceEndCanvas})),
        ROW("77", x.u && x.hud, x.hud->onRaceEndCanvasActivate.Connect(on, {x.u, &U::OnOpenRaceEndCanvas})),
    };
    return rows;
}

// Rows 80 and 81 of the car's table: after its wheels and skills.
const std::vector<Row>& LightRows() {
    // The event is static on the light manager's interface, so these rows need no race and no
    // manager, only the car part that listens.
    static const std::vector<Row> rows = {
        ROW("80", x.m, ILightEnviroment_Manager::onSpecialEffectAction.Connect(on, {x.m, &M::OnSpecialEffect})),
        ROW("81", x.x, ILightEnviroment_Manager::onSpecialEffectAction.Connect(on, {x.x, &X::OnSpecialEffect})),
    };
    return rows;
}

// One wheel's rows: speed and ground to the effects wheel; ground hits and pose to the model wheel;
// ground, hits and load to the audio wheel; the model's fake drift to the audio wheel.
const std::vector<Row>& WheelRows() {
    using MW = VisualCarModel_Wheel;
    using XW = CarVisualsEffectsWheel_Controller;
    using AW = IRaceAudioCar_Wheel;
    // Wired once for each wheel position. Most sources are the wheel's own, but w1 listens to the
    // car and w10 and w11 to the model, so those events end up with one handler for each wheel
    // that has the listening part: four on `stepSpeedAction` for a car with four effects wheels.
    static const std::vector<Row> rows = {
        ROW("w1", x.xw && x.c, x.c->stepSpeedAction.Connect(on, {x.xw, &XW::Set_Speed})),
        ROW("w2", x.w && x.mw, x.w->onWheelHitAction.Connect(on, {x.mw, &MW::Set_WheelHit})),
        ROW("w3", x.w && x.mw, x.w->stepWheelCoordinatesAction.Connect(on, {x.mw, &MW::Set_WheelCoordinates})),
        ROW("w4", x.w && x.xw, x.w->onWheelHitAction.Connect(on, {x.xw, &XW::Set_WheelHit})),
        ROW("w5", x.w && x.xw, x.w->onGroundIndexAction.Connect(on, {x.xw, &XW::OnGroundIndex})),
        ROW("w6", x.w && x.xw, x.w->onMagnitudeAction.Connect(on, {x.xw, &XW::Set_Magnitude})),
        ROW("w7", x.w && x.aw, x.w->onGroundIndexAction.Connect(on, {x.aw, &AW::Set_GroundIndex})),
        ROW("w8", x.w && x.aw, x.w->onWheelHitAction.Connect(on, {x.aw, &AW::Set_WheelHit})),
        ROW("w9", x.w && x.aw, x.w->onMagnitudeAction.Connect(on, {x.aw, &AW::Set_Magnitude})),
        ROW("w10", x.m && x.aw, x.m->stepFakeDriftAction.Connect(on, {x.aw, &AW::Set_IsDoingFakeDrift})),
        ROW("w11", x.m && x.aw, x.m->stepFakeDriftAngleAction.Connect(on, {x.aw, &AW::Set_FakeDriftAngle})),
    };
    return rows;
}

// Computer cars only: their finish-zone camera, their own tunnel teleports, and effects that follow the
// model's level of detail.
const std::vector<Row>& AIRows() {
    // Added on top of the common rows. Row a1 has a counterpart in p2: the same finish trigger
    // goes to a different method of the gameplay manager for a computer car than for the
    // controlled one.
    static const std::vector<Row> rows = {
        ROW("a1", x.c && x.gm, x.c->onReachFinishTriggerAction.Connect(on, {x.gm, &GM::Set_FinishZoneCamera_AI})),
        ROW("a2", x.c && x.rm, x.c->onStartTeleportAI.Connect(on, {x.rm, &RM::OnTeleportAI})),
        ROW("a3", x.m && x.x, x.m->onLODChange.Connect(on, {x.x, &X::OnLODChange})),
    };
    return rows;
}

// The controlled car: progress, the finish-zone camera, immunity at the close finish, then (after its
// feedback) the camera's follow and the race's teleport and minimap swap.
const std::vector<Row>& PlayerRowsBeforeFeedback() {
    // Row p3 runs the other way from its neighbours: the gameplay manager raises the event and the
    // car's health section listens, so it stays on the manager's event until it is taken off.
    static const std::vector<Row> rows = {
        ROW("p1", x.c && x.rm, x.c->onRaceProgresAction.Connect(on, {x.rm, &RM::OnRaceProgress})),
        ROW("p2", x.c && x.gm, x.c->onReachFinishTriggerAction.Connect(on, {x.gm, &GM::Set_FinishZoneCamera_Player})),
        ROW("p3", x.c && x.gm, x.gm->onCloseFinishStartAction.Connect(on, {&x.c->carSectionHealth, &H::Set_Inmune})),
    };
    return rows;
}

// Kept apart from the first player table only so that the feedback can be wired between the two;
// both need the same treatment when a player row is added or taken off.
const std::vector<Row>& PlayerRowsAfterFeedback() {
    static const std::vector<Row> rows = {
        ROW("p5", x.c && x.cam, x.c->onLateUpdateAction.Connect(on, {x.cam, &CAM::OnPlayerCarLateUpdate})),
        ROW("p6", x.c && x.cam, x.c->onTeleport.Connect(on, {x.cam, &CAM::OnTeleport})),
        // The teleport and the minimap swap are the race's own business: a race without its camera still
        // carries the player's car through its tunnels (the teleport prepares the camera only when there is one).
        ROW("p7", x.c && x.rm, x.c->onStartPlayerTeleport.Connect(on, {x.rm, &RM::OnPlayerTeleport})),
        ROW("p8", x.c && x.rm, x.c->onSwapMinimap.Connect(on, {x.rm, &RM::OnSwapMinimap})),
    };
    return rows;
}

// What only the player sees, hears and feels of the controlled car.
const std::vector<Row>& FeedbackRows() {
    using TR = IRaceData_TopRight;
    using PL = IRaceData_Player;
    using AP = IRaceData_ApproachIndicator;
    // Each row depends on its own receiver, so a race without a HUD loses the widget and minimap
    // rows but keeps those of the camera, the screen effects and the sound. A collision has three
    // listeners here, f7, f14 and f21, beside the ones in the common table.
    static const std::vector<Row> rows = {
        ROW("f1", x.c && x.topRight, x.c->onOrderScoreAction.Connect(on, {x.topRight, &TR::OnPlayerOrder})),
        ROW("f2", x.c && x.player,
            x.c->carSectionHealth.onHealthChangeAction.Connect(on, {x.player, &PL::Set_PlayerHealth})),
        ROW("f3", x.c && x.player, x.c->stepAction.Connect(on, {x.player, &PL::Step_FadeHealthFeedback})),
        ROW("f4", x.c && x.minimap,
            x.c->stepTargetWaypointAction.Connect(on, {x.minimap, &IMinimapManager::Set_ActualWaypointIndex})),
        ROW("f5a", x.c && x.approach, x.c->onCarInDangerArea.Connect(on, {x.approach, &AP::OnCarApproach})),
        ROW("f5", x.c && x.approach, x.c->onNoCarsInDangerArea.Connect(on, {x.approach, &AP::OnCarApproachEnd})),
        ROW("f6", x.c && x.cam, x.c->stepSpeedAction.Connect(on, {x.cam, &CAM::OnCarSpeed})),
        ROW("f7", x.c && x.cam, x.c->onCollisionEnterAction.Connect(on, {x.cam, &CAM::OnCarCollision})),
        ROW("f8", x.c && x.cam, x.c->stepBrakeInputAction.Connect(on, {x.cam, &CAM::OnCarBrake})),
        ROW("f9", x.c && x.cam, x.c->stepSteeringInputAction.Connect(on, {x.cam, &CAM::OnCarSteering})),
        ROW("f10", x.c && x.cam, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.cam, &CAM::OnCarDestroy})),
        ROW("f11", x.c && x.cam, x.c->carSectionRespawn.onRespawnAction.Connect(on, {x.cam, &CAM::OnCarRespawn})),
        ROW("f12", x.c && x.cam, x.c->onUnleveledGroundAction.Connect(on, {x.cam, &CAM::OnUnleveledGround})),
        ROW("f13", x.c && x.cam, x.c->carSectionGear.onGearChangeAction.Connect(on, {x.cam, &CAM::OnGearShift})),
        ROW("f14", x.c && x.fx, x.c->onCollisionEnterAction.Connect(on, {x.fx, &FX::CollisionEnter})),
        ROW("f15", x.c && x.fx, x.c->stepSpeedAction.Connect(on, {x.fx, &FX::StepCarSpeed})),
        ROW("f16", x.c && x.fx, x.c->onReachFinishLine.Connect(on, {x.fx, &FX::OnReachFinishLine})),
        ROW("f17", x.c && x.fx, x.c->onGroundAction.Connect(on, {x.fx, &FX::OnGround})),
        ROW("f18", x.c && x.pp, x.c->stepSpeedAction.Connect(on, {x.pp, &PP::StepSpeed})),
        ROW("f19", x.c && x.pp, x.c->onReachFinishLine.Connect(on, {x.pp, &PP::OnReachFinishLine})),
        ROW("f20", x.c && x.pp, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.pp, &PP::OnCarDeath})),
        ROW("f21", x.c && x.ah, x.c->onCollisionEnterAction.Connect(on, {x.ah, &AH::CollisionEnter})),
        ROW("f22", x.c && x.acm, x.c->carSectionHealth.onCarDeathActionA.Connect(on, {x.acm, &ACM::OnCarDestroy})),
    };
    return rows;
}
#undef ROW

// The car's three skills with the type their connection class is found by; a skill that is absent or has
// no name is never looked up.
template <class F>
void ForEachSkill(RaceGameplayCar_Controller& c, F f) {
    // Both active skills share the type "Active", so their connection classes are told apart by
    // the skill's name alone.
    const std::pair<CarSkill*, const char*> skills[] = {
        {c.skillPassive.get(), "Passive"}, {c.skillActiveA.get(), "Active"}, {c.skillActiveB.get(), "Active"}};
    for (auto& [skill, type] : skills) {
        // An unnamed skill would otherwise be looked up under a name ending in a bare underscore.
        if (!skill || skill->skillName.empty()) continue;
        // A new object is made on each pass and destroyed at the end of the loop step. The object
        // that disconnects a skill is thus never the one that connected it, so a skill's
        // connection class cannot keep in its own fields what it needs for disconnecting.
        std::unique_ptr<CarConnections_Skill> connections = CarConnections::Return_CarConnections(type, skill->skillName);
        // A skill with no registered connection class is passed over without a log line; it simply
        // has no connections.
        if (!connections) continue;
        // Contains a failure within one skill, so the other skills and the rows wired after them
        // still get their turn. Only exceptions derived from `std::exception` are caught.
        try {
            f(*connections, skill);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Race: the connections of the skill ") + type + " " + skill->skillName +
                               " failed (" + e.what() + "); the car races without them");
        }
    }
}

// Repeats the wheel table for the four corners, giving each pass a wiring in which the physics,
// model, effects and audio wheels all belong to the same corner.
void Wheels(const CarWiring& car, bool on) {
    RaceGameplayCar_Controller* c = car.c;
    // The physics wheels are fields of the race car, so without it there is nothing to read them
    // from, and the rows between the model and the audio wheels are left out too.
    if (!c) return;
    struct Position {
        // Pointers to members let one loop read the matching field from four different classes:
        // `c->*p.w` with the first entry is `c->FrontLeftWheelCollider`.
        engine::Handle<GameplayCar_Wheel> C::*w;
        engine::Handle<VisualCarModel_Wheel> M::*mw;
        engine::Handle<CarVisualsEffectsWheel_Controller> X::*xw;
        engine::Handle<IRaceAudioCar_Wheel> A::*aw;
    };
    // The four columns of an entry must name the same corner; a mismatch would still compile and
    // send one wheel's ground and load to another wheel's effects or sound.
    static const Position positions[] = {
        {&C::FrontLeftWheelCollider, &M::frontLeftWheel, &X::frontLeftWheel, &A::frontLeftWheel},
        {&C::FrontRightWheelCollider, &M::frontRightWheel, &X::frontRightWheel, &A::frontRightWheel},
        {&C::RearLeftWheelCollider, &M::rearLeftWheel, &X::rearLeftWheel, &A::rearLeftWheel},
        {&C::RearRightWheelCollider, &M::rearRightWheel, &X::rearRightWheel, &A::rearRightWheel},
    };
    for (const Position& p : positions) {
        // A copy, so the car-wide pointers stay available to rows such as w1 and w10, while the
        // four wheel fields are replaced for this corner only.
        CarWiring wheel = car;
        wheel.w = (c->*p.w).get();
        // The model, effects and audio are each optional, and reading a member through a null part
        // is not allowed, so a missing part gives a null wheel and its rows fail their conditions.
        wheel.mw = car.m ? (car.m->*p.mw).get() : nullptr;
        wheel.xw = car.x ? (car.x->*p.xw).get() : nullptr;
        wheel.aw = car.a ? (car.a->*p.aw).get() : nullptr;
        Wire("wheel wiring", WheelRows(), wheel, on);
    }
}
}  // namespace

// Joins the type and name into the registered class name: "Active" with a skill named "Boost"
// gives "CarConnections_Skill_Active_Boost". Changing a skill's name therefore also means
// registering its connection class under the new name.
std::unique_ptr<CarConnections_Skill> CarConnections::Return_CarConnections(const std::string& skillType,
                                                                            const std::string& skillName) {
    return engine::TypeRegistry::Create<CarConnections_Skill>("CarConnections_Skill_" + skillType + "_" + skillName);
}

// Wires the common connections in one direction. Connecting and disconnecting walk the same steps
// in the same order, so a step added here is covered both ways.
void CarConnections::All(Car_Controller& hub, bool on) {
    const CarWiring x = WiringOf(hub);
    Wire("car wiring", AllRows(), x, on);
    Wheels(x, on);
    // The skills are held by the race car, so without it there are none to visit.
    if (x.c)
        ForEachSkill(*x.c, [&](CarConnections_Skill& connections, CarSkill* skill) {
            // The skill classes have separate methods for the two directions, unlike the rows,
            // which take `on` as a value.
            if (on)
                connections.CarConnections_Subscribe_All(&hub, skill);
            else
                connections.CarConnections_Unsubscribe_All(&hub, skill);
        });
    // Handlers of the light event are added after those of the wheels and skills.
    Wire("car wiring", LightRows(), x, on);
}

// Nothing is taken off beforehand, unlike with the feedback, so call this once for a car and pair
// it with `CarConnections_Unsubscribe_All` before calling it again.
void CarConnections::CarConnections_Subscribe_All(Car_Controller* car) {
    if (car) All(*car, true);
}

void CarConnections::CarConnections_Unsubscribe_All(Car_Controller* car) {
    if (!car) return;
    // Whatever the car was given goes with it: the controlled car's rows and a computer car's rows are
    // taken off too (taking off what was never made changes nothing).
    CarConnections_Subscribe_Player(car, false);
    // The caller need not remember which kind of car this was: a computer car passes through the
    // player step above, and the controlled car through this one.
    CarConnections_Unsubscribe_AI(car);
    // The common rows go last, after what was added on top of them.
    All(*car, false);
}

// Adds only what a computer car has beyond the common rows, so it does not replace
// `CarConnections_Subscribe_All`.
void CarConnections::CarConnections_AI(Car_Controller* car) {
    if (car) Wire("computer car wiring", AIRows(), WiringOf(*car), true);
}

void CarConnections::CarConnections_Unsubscribe_AI(Car_Controller* car) {
    if (car) Wire("computer car wiring", AIRows(), WiringOf(*car), false);
}

// Serves both directions. Like the computer car's call it covers only the additions, so switching
// a car off here leaves its common connections in place.
void CarConnections::CarConnections_Subscribe_Player(Car_Controller* car, bool on) {
    if (!car) return;
    const CarWiring x = WiringOf(*car);
    Wire("player car wiring", PlayerRowsBeforeFeedback(), x, on);
    // Gathers the wiring again by itself, since it can also be called alone to switch the feedback
    // without touching the player rows around it.
    SubscribeCarWithFeedback(car, on);
    Wire("player car wiring", PlayerRowsAfterFeedback(), x, on);
}

// Does one plain pass in the given direction with no removal first; `SubscribeCarWithFeedback`
// adds that guard. Skills take part through a separate feedback method, apart from the connections
// that `All` makes for them.
void CarConnections::Feedback(Car_Controller& car, bool on) {
    const CarWiring x = WiringOf(car);
    Wire("player feedback wiring", FeedbackRows(), x, on);
    if (x.c)
        ForEachSkill(*x.c, [&](CarConnections_Skill& connections, CarSkill* skill) {
            connections.SubscribeCarWithFeedback(&car, skill, on);
        });
}

// Switching on twice runs off, on, off, on and ends with one set of handlers. Switching off runs a
// single pass, which is harmless for a car that had no feedback.
void CarConnections::SubscribeCarWithFeedback(Car_Controller* car, bool on) {
    if (!car) return;
    // Taken off first, so connecting a car that already has its feedback leaves one copy, not two.
    Feedback(*car, false);
    if (on) Feedback(*car, true);
}
