/*
 * Declares the per-car object that the race manager drives. In each manager step the car's Step
 * runs first, then its Return_FullTrackScore is compared with the other racing cars' and the
 * outcome comes back through Set_OrderScore. At the finish the manager writes the completion time
 * and copies the forced-end flag, team and health into the result record. Most state sits in
 * public fields behind plain setters, and changes that other systems follow go out through the
 * events. Zone state is held as handles, where an empty handle means the car is in no such zone.
 */
#pragma once
// The race layer of one car, on top of the physics car: identity and team, laps as track slots, the target
// waypoint, distance score and progress that positions come from, track zones and zone braking, wall
// contacts, the car's sections (slipstream, respawn, detection, health, final drift) and skills, the finish,
// the tunnel teleport, and the car's race events.

#include <memory>
#include <string>
#include <vector>

#include "car/gameplay/CarGameplay_Controller.h"
#include "engine/core/Event.h"
#include "race/gameplay/CarSection_Detection.h"
#include "race/gameplay/CarSection_Draft.h"
#include "race/gameplay/CarSection_FinalDrift.h"
#include "race/gameplay/CarSection_Health.h"
#include "race/gameplay/CarSection_Respawn.h"
#include "race/gameplay/CarSkill_Active.h"
#include "race/gameplay/CarSkill_Passive.h"
#include "race/gameplay/KestriZoneToBrakeZone.h"
#include "race/gameplay/RaceGameplay_Teleport.h"
#include "race/gameplay_track/RCC_DetectionZone.h"
#include "race/gameplay_track/RCC_Waypoint.h"
#include "race/general/RaceInitializeData_Car.h"
#include "toolkit/tracktool/Kestrix_Zone_Data.h"

class RaceGameplayCar_Controller : public CarGameplay_Controller {
public:
    static constexpr float TARGET_DRAG = 0.01f;

    RaceGameplayCar_Controller();
    ~RaceGameplayCar_Controller() override;

    engine::Handle<KestriZoneToBrakeZone> kestrixDetector;
    // The sections are held by value, so they live exactly as long as the car. A pointer to one
    // must not outlive it.
    CarSection_Draft carSectionDraft;
    CarSection_Respawn carSectionRespawn;
    CarSection_Detection carSectionDetection;
    CarSection_Health carSectionHealth;
    CarSection_FinalDrift carSectionFinalDrift;
    // The car owns its skills. An empty pointer is a normal state, because CreateSections leaves a
    // slot empty for a missing record or unknown name, so test a slot before using it.
    std::unique_ptr<CarSkill_Passive> skillPassive;
    std::unique_ptr<CarSkill_Active> skillActiveA, skillActiveB;
    bool isPlayer = false;
    bool playerTeam = false;
    std::string car;
    int power = 0;
    int targetPos = 0;
    int startPos = 0;
    // The health percentage in the race result does not read this field: the manager takes the
    // maximum from carSectionHealth.
    float maxHealth = 0;
    int spawnPoint = 0;
    std::unique_ptr<RaceGameplay_Teleport> teleport;
    std::vector<float> distanceScore_Current;
    std::vector<float> distanceScore_ReduceBoth;
    std::vector<float> distanceScore_ReducePlayable;
    std::vector<float> distanceScore_Playable;
    int orderScore = 0;
    // RaceGameplay_Manager::ForceEnd sets this before it reports the car as finished, because the
    // finish copies the flag into the result record.
    bool forcedEnd = false;
    bool reachEnd = false;
    // The manager counts a car as done when this is set or the car is dead. The race closes once
    // that holds for the whole car list.
    bool raceEnded = false;
    // Holds the race clock at the moment the car was taken out of the race. The manager bases the
    // times of forced cars on the largest of these values.
    float raceCompleteTime = 0;
    int totalLaps = 0;
    // Laps count from 1 while totalLaps starts at 0, so a car that has not been set up is not on
    // its last lap.
    int currentLap = 1;
    // Minus one lies outside every waypoint list, so looking it up through race_lookup gives none
    // until a real target is set.
    int targetWaypoint = -1;
    int finishRaceWaypoint = 0;
    // The handle doubles as the in-zone flag that Return_BrakeZone reports, so clearing it is what
    // ends the zone for the car.
    engine::Handle<Kestrix_Zone_Data> brakeKestrixZone;
    float startSpeed = 0;
    int curveZone = -1;
    engine::Handle<Kestrix_Zone_Data> noThrottleKestrixZone;
    engine::Handle<Kestrix_Zone_Data> maxVelocityZone;
    bool inCurve = false, inStraight = false;
    bool checkDangerArea = false;
    bool touchingWall = false;
    float inputsMaxSpeed = 0;
    bool canKestrixBrake = false;
    bool nitroBoost = true;
    engine::Handle<RCC_DetectionZone> _detectionZone;
    engine::Handle<RCC_Waypoint> _waypoint;

    engine::Event<RaceGameplayCar_Controller*> onReachFinishLineAction;
    engine::Event<> onReachFinishLine;
    engine::Event<bool> onReachFinishTriggerAction;
    engine::Event<int> onCurrentLapAction;
    engine::Event<int> onTotalLapsAction;
    engine::Event<int> stepTargetWaypointAction;
    engine::Event<float> stepDistanceScoreAction;
    engine::Event<int> onOrderScoreAction;
    engine::Event<> onRaceStartAction, onRaceEndAction, onOpenRaceEndAction;
    engine::Event<bool, bool> onEndDrift;
    // Lateral offset of the nearest rival behind (-1 left .. 1 right) and its element.
    engine::Event<float, const std::string&> onCarInDangerArea;
    engine::Event<> onNoCarsInDangerArea;
    engine::Event<bool> onBrakingAction;
    engine::Event<int> onRaceProgresAction;
    engine::Event<const std::string&, float, const std::string&> onImpactAction;
    engine::Event<RaceGameplayCar_Controller*, RCC_DetectionZone*> onStartPlayerTeleport;
    engine::Event<RaceGameplayCar_Controller*, bool> onStartTeleportAI;
    engine::Event<int, int> onSwapMinimap;
    engine::Event<engine::Vector3> onTeleport;

    // Accessors.
    void Set_IsPlayer(bool v) { isPlayer = v; }
    bool Return_IsPlayer() const { return isPlayer; }
    bool Return_PlayerTeam() const { return playerTeam; }
    const std::string& Return_Car() const { return car; }
    int Power() const { return power; }
    int Return_TargetPos() const { return targetPos; }
    int Return_StartPos() const { return startPos; }
    float Return_Stat_MaxHealth() const { return maxHealth; }
    void Set_SpawnPoint(int v) { spawnPoint = v; }
    int Return_SpawnPoint() const { return spawnPoint; }
    // The manager passes the number of cars in the race minus the racing cars ahead. With 8 cars
    // the leader gets 8 and the car behind it 7, so higher is better here.
    void Set_OrderScore(int v);
    int Return_OrderScore() const { return orderScore; }
    void Set_ForcedEnd(bool v) { forcedEnd = v; }
    bool Return_ForcedEnd() const { return forcedEnd; }
    void Set_ReachEnd(bool v) { reachEnd = v; }
    bool Return_ReachEnd() const { return reachEnd; }
    void Set_RaceEnded(bool v) { raceEnded = v; }
    bool Return_RaceEnded() const { return raceEnded; }
    void Set_RaceCompleteTime(float v) { raceCompleteTime = v; }
    float Return_RaceCompleteTime() const { return raceCompleteTime; }
    void Set_TotalLaps(int v);
    int Return_TotalLaps() const { return totalLaps; }
    int Return_CurrentLap() const { return currentLap; }
    void Set_CurrentLap(int v);
    void Set_TargetWaypoint(int v) { targetWaypoint = v; }
    int Return_TargetWaypoint() const { return targetWaypoint; }
    int Return_FinishRaceWaypoint() const { return finishRaceWaypoint; }
    void Set_CurveZone(int v) { curveZone = v; }
    int Return_CurveZone() const { return curveZone; }
    void Set_InCurve(bool v) { inCurve = v; }
    bool Return_InCurve() const { return inCurve; }
    void Set_InStraight(bool v) { inStraight = v; }
    bool Return_InStraight() const { return inStraight; }
    void Set_CheckDangerArea(bool v) { checkDangerArea = v; }
    bool Return_TouchingWall() const { return touchingWall; }
    void Set_InputsMaxSpeed(float v) { inputsMaxSpeed = v; }
    void Set_CanKestrixBrake(bool v) { canKestrixBrake = v; }
    bool NitroBoost() const { return nitroBoost; }
    void NitroBoost(bool v) { nitroBoost = v; }

    // Track zones.
    void Set_KestrixZone_Brake(Kestrix_Zone_Data* zone);
    bool Return_BrakeZone() const { return static_cast<bool>(brakeKestrixZone); }
    void Set_KestrixZone_NoThrottle(Kestrix_Zone_Data* zone) { noThrottleKestrixZone = zone; }
    void Set_KestrixZone_MaxVelocity(Kestrix_Zone_Data* zone) { maxVelocityZone = zone; }
    bool Return_InNoThrottleZone() const;
    float Return_InputValue_Brake() const;
    // The throttle input is a constant, so a no-throttle zone does not show in this value. Ask
    // Return_InNoThrottleZone for that.
    float Return_InputValue_Throttle() const { return 1; }
    // The zone weight: how far zone braking and the zone speed cap pull toward their targets.
    float Return_ZoneWeight() const;

    int Return_CurrentTrackIndex() const;
    // The test is exact equality: with totalLaps 3 it holds on lap 3 only.
    bool IsLastLap() const { return currentLap == totalLaps; }
    int Return_PointsScore() const;
    std::string Return_SkillPasiveKey() const;
    std::string Return_SkillPasiveName() const;
    std::string Return_SkillActiveAKey() const;
    std::string Return_SkillActiveAName() const;
    std::string Return_SkillActiveBKey() const;
    std::string Return_SkillActiveBName() const;

    // Builds the skills named by the set-up; a missing record or an unknown name leaves the slot empty.
    // Throws std::invalid_argument when a found class does not fit its slot.
    void CreateSections(const RaceInitializeData_Car_Skill* _passiveSkill,
                        const RaceInitializeData_Car_Skill* _activeSkillA,
                        const RaceInitializeData_Car_Skill* _activeSkillB);
    // Declaring this overload hides the base class versions of the same name, which is why the
    // using declaration below brings them back.
    void Initialize(bool _tutorial, const RaceInitializeData_Car& raceInitializeData_Car, int _spawnPoint,
                    int _startPos, int loopLaps, float _assistanceMultiplier);
    using CarGameplay_Controller::Initialize;
    // The manager steps all cars before it ranks them, so a score changed here already counts in
    // the same pass.
    void Step() override;
    float Return_RuntimeMaxSpeed() override;
    bool Return_HandlingMode() override;

    float Return_TrackProgress() const;
    // A lower score ranks ahead: the manager counts the racing cars whose score is strictly
    // smaller. Any change to the scoring must keep that direction.
    float Return_FullTrackScore() const;
    float Return_CurrentTrackScore() const;
    void TryToAddLap();
    void AddLap();
    // Both ends are references, while the manager's teleport lookups can return a null transform,
    // so the caller must test those results before passing them in.
    void Teleport(engine::Transform& from, engine::Transform& to, int teleportWaypoint);
    bool TryToTeleport(engine::Transform& from, engine::Transform& to, int originTeleportWaypoint,
                       int teleportWaypoint);
    void OnRespawnCar(int newTargetWaypoint);
    void ForceAction();
    void DestroyedEnemyCar();
    void ImpactEnemyCar();

    // Handlers the per-car wiring binds.
    void OnRaceStart();
    void OnRaceEnd() { onRaceEndAction.Invoke(); }
    void OnOpenRaceEndAction() { onOpenRaceEndAction.Invoke(); }
    // Unlike the two handlers above, this forwards no event but calls Cancel on the car itself.
    // RaceGameplay_Manager::Activate calls UnCancel on the cars.
    void OnOpenRaceEndCanvas() { Cancel(); }
    void OnDeath();
    void CollisionEnter(const engine::Collision& _collision, float _hitForce, const std::string& _visualPos);
    void CollisionExit(const engine::Collision& _collision);
    void Enter_DetectionZone(engine::Collider& _collider);
    void Exit_DetectionZone(engine::Collider& _collider);
    void Enter_FinishAndCloseFinishZones(engine::Collider& _collider);
    void Enter_Waypoint(engine::Collider& _collider);

    void Fields(engine::FieldVisitor& v) override;

private:
    bool Return_ManualBrakeMode() const;
    void DistanceScore_Step();
    void DangerArea_Step();
    void Brake_Step();
    bool ZoneBrake_Step();
    bool ManualBrake_Step();
    void Set_SpeedKeepingDirection(float kmh);

    // The set-up's element, which the danger-area warning shows.
    std::string element_;
    // The grid offset is taken once, on the first scored frame.
    bool startOffsetTaken_ = false;
};
