/*
 * Ties a race car's sections and skills together and keeps its laps, target waypoint, distance
 * score and zone braking. CreateSections makes the skills, Initialize then sets up the sections,
 * the skills and the per-lap score arrays, and Step drives them through the race. Trigger
 * callbacks move the target waypoint, which the score, the detection and the lap closing read.
 * AddLap is the one place where a lap is added and the finish is announced, whether it is reached
 * through a finish waypoint or a teleport. currentLap counts from 1 and ends one past totalLaps,
 * so track and score indices are derived from it with care.
 */
#include "race/gameplay/RaceGameplayCar_Controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/RCC_DetectionZoneContainer.h"
#include "race/gameplay_track/RCC_WaypointContainer.h"
#include "race/general/RaceInputFeedbackData.h"

ENGINE_REGISTER(engine::Component, RaceGameplayCar_Controller)

using engine::Vector3;
using engine::math::Clamp01;

namespace {
constexpr int kWallLayer = 14;
constexpr float kManualBrakeRate = 200;  // km/h per second
constexpr float kDangerNear = 2, kDangerFar = 14.5f;

// The skill class of a slot, found by its design name; none for a missing record or an unknown name.
std::unique_ptr<CarSkill> MakeSkill(const RaceInitializeData_Car_Skill* record, const char* kind) {
    if (!record || record->skillName.empty()) return nullptr;
    // The design name completes the registered class name: kind "Active" with skill name "Nitro"
    // asks for "Game.Race.Gameplay.CarSkill_Active_Nitro", the name under which the nitro skill
    // registers itself. The registered names must therefore keep this pattern.
    std::unique_ptr<CarSkill> skill = engine::TypeRegistry::Create<CarSkill>(
        "Game.Race.Gameplay.CarSkill_" + std::string(kind) + "_" + record->skillName);
    if (skill) skill->PreInitialize(record->skillKey, record->skillName);
    return skill;
}

// Hands the skill over to a pointer of the slot's own type. The old pointer lets go only after the
// cast has succeeded, so a skill of the wrong kind is still owned, and freed, when the exception
// leaves. An empty skill gives an empty slot.
template <class Slot>
std::unique_ptr<Slot> IntoSlot(std::unique_ptr<CarSkill> skill) {
    if (!skill) return nullptr;
    auto* typed = dynamic_cast<Slot*>(skill.get());
    if (!typed) throw std::invalid_argument("skill '" + skill->skillName + "' does not fit its slot");
    skill.release();
    return std::unique_ptr<Slot>(typed);
}

std::string KeyOf(const CarSkill* s) {
    return s ? s->skillKey : std::string();
}
std::string NameOf(const CarSkill* s) {
    return s ? s->skillName : std::string();
}
}  // namespace

// The sections are part of the car and reach back to it through these pointers, so they are set
// before any section can be initialised or stepped.
RaceGameplayCar_Controller::RaceGameplayCar_Controller() {
    carSectionDraft.gameplayCar = this;
    carSectionRespawn.gameplayCar = this;
    carSectionHealth.gameplayCar = this;
    carSectionFinalDrift.gameplayCar = this;
}

RaceGameplayCar_Controller::~RaceGameplayCar_Controller() {
    // Skills unhook themselves from the sections, which must still be alive for it.
    skillPassive.reset();
    skillActiveA.reset();
    skillActiveB.reset();
}

void RaceGameplayCar_Controller::Fields(engine::FieldVisitor& v) {
    CarGameplay_Controller::Fields(v);
    v("kestrixDetector", kestrixDetector);
    v("carSectionDraft", carSectionDraft);
}

void RaceGameplayCar_Controller::Set_OrderScore(int v) {
    orderScore = v;
    onOrderScoreAction.Invoke(v);
}

void RaceGameplayCar_Controller::Set_TotalLaps(int v) {
    totalLaps = v;
    onTotalLapsAction.Invoke(v);
}

void RaceGameplayCar_Controller::Set_CurrentLap(int v) {
    currentLap = v;
    onCurrentLapAction.Invoke(v);
}

// The minimum keeps a finished car on its last track: with 3 laps, lap 1 gives index 0 and lap 4,
// after the finish, still gives 2. With no laps the result is -1, so it must not be used as an
// index unchecked.
int RaceGameplayCar_Controller::Return_CurrentTrackIndex() const {
    return std::min(currentLap, totalLaps) - 1;
}

// With 8 cars, order score 1 earns 8 points and order score 8 earns 1.
int RaceGameplayCar_Controller::Return_PointsScore() const {
    return race_lookup::Return_GameplayCarCount() - orderScore + 1;
}

std::string RaceGameplayCar_Controller::Return_SkillPasiveKey() const {
    return KeyOf(skillPassive.get());
}
std::string RaceGameplayCar_Controller::Return_SkillPasiveName() const {
    return NameOf(skillPassive.get());
}
std::string RaceGameplayCar_Controller::Return_SkillActiveAKey() const {
    return KeyOf(skillActiveA.get());
}
std::string RaceGameplayCar_Controller::Return_SkillActiveAName() const {
    return NameOf(skillActiveA.get());
}
std::string RaceGameplayCar_Controller::Return_SkillActiveBKey() const {
    return KeyOf(skillActiveB.get());
}
std::string RaceGameplayCar_Controller::Return_SkillActiveBName() const {
    return NameOf(skillActiveB.get());
}

// Must run before Initialize, which gives level, car and evolved flag only to skills that exist by
// then. Missing or unknown records leave their slot empty, and the rest of the class checks for
// that.
void RaceGameplayCar_Controller::CreateSections(const RaceInitializeData_Car_Skill* _passiveSkill,
                                                const RaceInitializeData_Car_Skill* _activeSkillA,
                                                const RaceInitializeData_Car_Skill* _activeSkillB) {
    skillPassive = IntoSlot<CarSkill_Passive>(MakeSkill(_passiveSkill, "Passive"));
    skillActiveA = IntoSlot<CarSkill_Active>(MakeSkill(_activeSkillA, "Active"));
    skillActiveB = IntoSlot<CarSkill_Active>(MakeSkill(_activeSkillB, "Active"));
}

void RaceGameplayCar_Controller::Initialize(bool _tutorial, const RaceInitializeData_Car& data,
                                            int _spawnPoint, int _startPos, int loopLaps,
                                            float _assistanceMultiplier) {
    CarGameplay_Controller::Initialize(data.carName, data.statMaxSpeed, data.statAcceleration,
                                       data.statHandling, data.statHandlingDrift, _assistanceMultiplier);
    spawnPoint = _spawnPoint;
    car = data.carName;
    isPlayer = data.player;
    playerTeam = data.playerTeam;
    targetPos = data.targetPos;
    power = data.power;
    startPos = _startPos;
    maxHealth = data.statMaxHealth;
    element_ = data.element;

    carSectionDraft.Initialize(data.statMaxSpeed);
    carSectionRespawn.Initialize(_tutorial, isPlayer);
    carSectionHealth.Initialize(false, maxHealth, data.curremtHealthPercent, _assistanceMultiplier);
    carSectionFinalDrift.Initialize();
    // The seed follows from the spawn point, so cars on different spawn points get different seeds
    // and the same spawn point repeats its own: point 0 gives 1, point 2 gives 15839.
    carSectionFinalDrift.Seed(static_cast<unsigned>(_spawnPoint) * 7919u + 1u);

    auto initSkill = [&](CarSkill* skill, const RaceInitializeData_Car_Skill& record) {
        if (skill) skill->Initialize(record.skillLevel, this, record.evo);
    };
    initSkill(skillPassive.get(), data.passiveSkill);
    initSkill(skillActiveA.get(), data.activeSkillA);
    initSkill(skillActiveB.get(), data.activeSkillB);

    // A negative lap count becomes 0, which leaves the score arrays empty instead of asking for an
    // impossible size. The four arrays have one entry per lap and are indexed together.
    const int laps = std::max(loopLaps, 0);
    distanceScore_Current.assign(laps, 0);
    Set_CurrentLap(1);
    Set_TotalLaps(laps);

    // Start toward the nearest waypoint of the first track that still lies ahead.
    targetWaypoint = 0;
    const int count = race_lookup::Return_WaypointCount(0);
    const Vector3 at = transform()->position();
    float best = 0;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        RCC_Waypoint* w = race_lookup::Return_Waypoint(0, i);
        if (!w) continue;
        const Vector3 toCar = at - w->transform()->position();
        // The vector runs from the waypoint to the car, so an angle above 90 degrees means the car
        // is still behind the waypoint. With a waypoint at z 10 facing +z and a car at z 0, the
        // angle is 180 and the waypoint counts as ahead. The negated test also drops an angle that
        // is not a number.
        if (!(engine::math::Angle(w->transform()->forward(), toCar) > 90)) continue;
        const float d = glm::length(toCar);
        if (!found || d < best) {
            best = d;
            targetWaypoint = i;
            found = true;
        }
    }

    distanceScore_ReduceBoth.assign(laps, 0);
    distanceScore_ReducePlayable.assign(laps, 0);
    distanceScore_Playable.assign(laps, 0);
    startOffsetTaken_ = false;
    // The last waypoint carries the distance along the track up to itself, which serves as the
    // track's length.
    auto wholeLength = [](int slot) {
        RCC_Waypoint* last = race_lookup::Return_Waypoint(slot, race_lookup::Return_WaypointCount(slot) - 1);
        return last ? last->distanceToThisWaypoint : 0.0f;
    };
    // Adds up the stretches between waypoints, on request only up to the finish: with stretches of
    // 10, 20 and 30 and the finish on the third waypoint, the sum is 30, because the stretch after
    // the finish is not driven.
    auto sumToNext = [](int slot, bool stopAtFinish) {
        float sum = 0;
        for (int i = 0; i < race_lookup::Return_WaypointCount(slot); ++i) {
            RCC_Waypoint* w = race_lookup::Return_Waypoint(slot, i);
            if (!w) continue;
            if (stopAtFinish && w->finishRaceWaypoint) break;
            sum += w->distanceToNextWaypoint;
        }
        return sum;
    };
    for (int i = 0; i < laps; ++i) {
        // The first track counts in full here even when it is also the last one. In a one-lap race
        // DistanceScore_Step later takes off the part behind the finish through
        // distanceScore_ReducePlayable.
        if (i == 0)
            distanceScore_Playable[i] = wholeLength(0);
        else
            distanceScore_Playable[i] = sumToNext(i, i == laps - 1);
    }

    forcedEnd = reachEnd = raceEnded = false;
    teleport = std::make_unique<RaceGameplay_Teleport>(rigid.get());
    // If several waypoints of the first track are marked as finish, the last one wins. If none is,
    // finishRaceWaypoint keeps its earlier value.
    for (int i = 0; i < count; ++i)
        if (RCC_Waypoint* w = race_lookup::Return_Waypoint(0, i); w && w->finishRaceWaypoint)
            finishRaceWaypoint = i;
    UnCancel();
}

// The skills step before the brakes, so a nitro that starts or ends in this frame has already
// switched canKestrixBrake when Brake_Step reads it. Skills wait for the race start, while
// waypoint detection and respawn checks do not. Brake_Step runs even when stopBehaviour is set.
void RaceGameplayCar_Controller::Step() {
    CarGameplay_Controller::Step();
    if (!stopBehaviour) {
        stepTargetWaypointAction.Invoke(targetWaypoint);
        carSectionDetection.Step(targetWaypoint, transform()->position(), currentSpeed);
        carSectionRespawn.Step();
        carSectionDraft.Step(currentSpeed);
        RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
        if (runtime && runtime->raceStarted) {
            if (skillPassive) skillPassive->Step();
            if (skillActiveA) skillActiveA->Step(currentFramesInputs.skillAInput);
            if (skillActiveB) skillActiveB->Step(currentFramesInputs.skillBInput);
        }
    }
    DistanceScore_Step();
    DangerArea_Step();
    Brake_Step();
}

void RaceGameplayCar_Controller::DistanceScore_Step() {
    if (stopBehaviour || currentLap > totalLaps || distanceScore_Current.empty()) return;
    const int L = currentLap - 1;
    const int slot = Return_CurrentTrackIndex();
    if (L < 0 || L >= static_cast<int>(distanceScore_Current.size())) return;
    // The score is measured from the waypoint behind the car, the one before the target. With
    // target 0 there is none, and the lap's score is 0.
    RCC_Waypoint* w = targetWaypoint > 0 ? race_lookup::Return_Waypoint(slot, targetWaypoint - 1) : nullptr;
    if (!w) {
        distanceScore_Current[L] = 0;
    } else {
        const Vector3 offset = transform()->position() - w->transform()->position();
        // Projecting the offset onto the waypoint's forward direction ignores sideways movement: 5
        // m further along from a waypoint at 200 m scores 205, wherever the car is across the
        // road.
        distanceScore_Current[L] = glm::dot(w->transform()->forward(), offset) + w->distanceToThisWaypoint;
        // The first measured score is the car's head start from its grid place. It is remembered
        // once and later subtracted, so progress begins at 0 and not at the grid distance.
        if (!startOffsetTaken_) {
            startOffsetTaken_ = true;
            distanceScore_ReduceBoth[0] = distanceScore_Current[L];
            if (totalLaps == 1) {
                const int count = race_lookup::Return_WaypointCount(slot);
                bool pastFinish = false;
                // Sums the stretches from the finish waypoint onwards: with stretches 10, 20 and
                // 30 before the last of four waypoints and the finish on the second, 20 + 30 = 50
                // is taken off the playable length.
                for (int i = 0; i < count - 1; ++i) {
                    RCC_Waypoint* p = race_lookup::Return_Waypoint(slot, i);
                    if (!p) continue;
                    pastFinish = pastFinish || p->finishRaceWaypoint;
                    if (pastFinish) distanceScore_ReducePlayable[0] += p->distanceToNextWaypoint;
                }
            }
        }
    }
    // The progress and the lead over the player are worked out only for listeners.
    if (onRaceProgresAction.HasHandlers())
        onRaceProgresAction.Invoke(static_cast<int>(Return_TrackProgress()));
    if (stepDistanceScoreAction.HasHandlers()) {
        RaceGameplayCar_Controller* player = race_lookup::Return_PlayerGameplayCar();
        // Positive when this car is ahead of the player, negative when it is behind, and 0 for the
        // player's own car.
        stepDistanceScoreAction.Invoke(Return_FullTrackScore() -
                                       (player ? player->Return_FullTrackScore() : 0));
    }
}

float RaceGameplayCar_Controller::Return_TrackProgress() const {
    float playable = 0, covered = 0;
    for (size_t i = 0; i < distanceScore_Current.size(); ++i) {
        // The head start comes off both sums, so a car at the finish can still reach 100 %. With a
        // track of 1000, a head start of 50 and a score of 525, the progress is 475 / 950 = 50 %.
        playable += distanceScore_Playable[i] - distanceScore_ReduceBoth[i] - distanceScore_ReducePlayable[i];
        covered += distanceScore_Current[i] - distanceScore_ReduceBoth[i];
    }
    // Guards the division: without laps or waypoints the playable length is not positive, and the
    // progress reads 0.
    if (!(playable > 0)) return 0;
    return std::clamp(covered / playable * 100, 0.0f, 100.0f);
}

// The head starts stay in this sum, so cars from different grid places compare by where they are
// on the track, not by how far they have driven.
float RaceGameplayCar_Controller::Return_FullTrackScore() const {
    float sum = 0;
    for (float s : distanceScore_Current) sum += s;
    return sum;
}

float RaceGameplayCar_Controller::Return_CurrentTrackScore() const {
    if (distanceScore_Current.empty()) return 0;
    // After the finish currentLap is one past the array, and the clamp then returns the last lap's
    // score.
    const int i = std::clamp(currentLap - 1, 0, static_cast<int>(distanceScore_Current.size()) - 1);
    return distanceScore_Current[i];
}

void RaceGameplayCar_Controller::TryToAddLap() {
    if (currentLap == totalLaps) AddLap();
}

void RaceGameplayCar_Controller::AddLap() {
    // In an endless race nothing below happens: the lap number stays, and the finish is not
    // announced.
    if (RaceGameplay_Config::Current().infiniteLoop) return;
    const int L = currentLap - 1;
    if (L >= 0 && L < static_cast<int>(distanceScore_Current.size())) {
        const int slot = Return_CurrentTrackIndex();
        const int count = race_lookup::Return_WaypointCount(slot);
        // A finished lap is credited up to the track's last waypoint. In a one-lap race the finish
        // may lie before the track's end, so the car's target waypoint is used instead, clamped to
        // the list.
        const int index = totalLaps == 1 ? std::clamp(targetWaypoint, 0, std::max(count - 1, 0)) : count - 1;
        if (RCC_Waypoint* w = race_lookup::Return_Waypoint(slot, index))
            distanceScore_Current[L] = w->distanceToThisWaypoint;
    }
    // The score must be closed before this line, because both the score slot and the track index
    // are derived from currentLap.
    Set_CurrentLap(currentLap + 1);
    // reachEnd lets the finish be announced once per Initialize, even if further laps are added
    // afterwards.
    if (currentLap > totalLaps && !reachEnd) {
        reachEnd = true;
        raceEnded = true;
        onReachFinishLineAction.Invoke(this);
        onReachFinishLine.Invoke();
        carSectionDraft.ActivateDraft(false);
        carSectionFinalDrift.TrackEndDrift();
    }
}

void RaceGameplayCar_Controller::Teleport(engine::Transform& from, engine::Transform& to,
                                          int teleportWaypoint) {
    // The lap is added while targetWaypoint still belongs to the old track, since AddLap may read
    // it to close the score. Only then does the target take an index of the new track.
    AddLap();
    targetWaypoint = teleportWaypoint;
    if (!teleport) teleport = std::make_unique<RaceGameplay_Teleport>(rigid.get());
    onTeleport.Invoke(teleport->TeleportCar(from, to));
}

bool RaceGameplayCar_Controller::TryToTeleport(engine::Transform& from, engine::Transform& to,
                                               int originTeleportWaypoint, int teleportWaypoint) {
    // Carries the car's lead or lag over the portal to the other side: with origin waypoint 40 and
    // destination waypoint 3, a car aiming at 42 goes on at 5 and one aiming at 38 goes on at 1. A
    // car aiming at 37 or lower is more than two short and is refused.
    const int d = targetWaypoint - originTeleportWaypoint;
    if (d < -2) return false;
    Teleport(from, to, teleportWaypoint + d);
    return true;
}

void RaceGameplayCar_Controller::OnRespawnCar(int newTargetWaypoint) {
    if (engine::Rigidbody* rb = rigid.get()) rb->SetDrag(TARGET_DRAG);
    targetWaypoint = newTargetWaypoint;
}

// Sends the present skill and health state to the listeners once more, for those that joined after
// the last change.
void RaceGameplayCar_Controller::ForceAction() {
    if (skillActiveA) skillActiveA->ForceAction();
    if (skillActiveB) skillActiveB->ForceAction();
    carSectionHealth.onHealthChangeAction.Invoke(carSectionHealth.Return_CurrentHealth(),
                                                 carSectionHealth.Return_MaxHealth());
}

void RaceGameplayCar_Controller::DestroyedEnemyCar() {
    if (skillActiveA) skillActiveA->OnDestroyedCar();
    if (skillActiveB) skillActiveB->OnDestroyedCar();
}

void RaceGameplayCar_Controller::ImpactEnemyCar() {
    if (skillActiveA) skillActiveA->OnImpactedCar();
    if (skillActiveB) skillActiveB->OnImpactedCar();
}

void RaceGameplayCar_Controller::OnRaceStart() {
    canKestrixBrake = true;
    nitroBoost = false;
    UnCancel();
    if (engine::Rigidbody* rb = rigid.get()) rb->SetDrag(TARGET_DRAG);
    onRaceStartAction.Invoke();
}

void RaceGameplayCar_Controller::OnDeath() {
    Set_ColliderLayer(LAYER_COLLIDER_CAR_DEAD);
    canControl = false;
    carSectionEngine.OnDeath();
    carSectionGear.OnDeath();
}

void RaceGameplayCar_Controller::CollisionEnter(const engine::Collision& _collision, float _hitForce,
                                                const std::string& _visualPos) {
    const bool wall = _collision.gameObject && _collision.gameObject->layer() == kWallLayer;
    if (wall) {
        touchingWall = true;
        if (_visualPos == "Ahead") {
            const RaceGameplay_Config& config = RaceGameplay_Config::Current();
            // Only the player's car loses speed on a frontal wall hit, but the steering stiffness
            // below applies to the other cars too.
            if (isPlayer) Apply_Force_Percent(-config.wallCrashSpeedReduce.Evaluate(_hitForce));
            if (_hitForce > config.crashStiffnessMinCrashForce)
                carSectionSteeringWheel.ApplyStiffness(config.crashStiffnessDuration,
                                                       config.crashStiffnessStrength);
        }
    }
    static const std::string kWall = "wall", kNone;
    onImpactAction.Invoke(wall ? kWall : kNone, _hitForce, _visualPos);
}

void RaceGameplayCar_Controller::CollisionExit(const engine::Collision& _collision) {
    if (_collision.gameObject && _collision.gameObject->layer() == kWallLayer) touchingWall = false;
}

void RaceGameplayCar_Controller::Enter_DetectionZone(engine::Collider& _collider) {
    // Works on a copy of the list, so handlers called in the loop can add or remove containers
    // without disturbing the iteration.
    const auto containers = RCC_DetectionZoneContainer::singletons;
    for (RCC_DetectionZoneContainer* c : containers) {
        RCC_DetectionZone* zone = c ? c->Return_DetectionZoneByCollider(&_collider) : nullptr;
        _detectionZone = zone;
        if (!zone) continue;
        if (zone->showFrontLights) onShowFrontLightsAction.Invoke(true);
        if ((zone->teleport || zone->teleportIA) && isPlayer) onStartPlayerTeleport.Invoke(this, zone);
        if (zone->teleportIA && !isPlayer) onStartTeleportAI.Invoke(this, zone->teleport);
        if (zone->swapMinimap && isPlayer) onSwapMinimap.Invoke(targetWaypoint, Return_CurrentTrackIndex());
        if (isPlayer) zone->enterEvent.Invoke(transform());
    }
}

void RaceGameplayCar_Controller::Exit_DetectionZone(engine::Collider& _collider) {
    const auto containers = RCC_DetectionZoneContainer::singletons;
    for (RCC_DetectionZoneContainer* c : containers) {
        RCC_DetectionZone* zone = c ? c->Return_DetectionZoneByCollider(&_collider) : nullptr;
        _detectionZone = zone;
        if (!zone) continue;
        if (zone->showFrontLights) onShowFrontLightsAction.Invoke(false);
        if (isPlayer) zone->exitEvent.Invoke(transform());
    }
}

void RaceGameplayCar_Controller::Enter_FinishAndCloseFinishZones(engine::Collider& _collider) {
    // A destroyed car that slides through the finish does not finish the race.
    if (carSectionHealth.Return_CarDead()) return;
    RCC_WaypointContainer* waypoints = race_lookup::Return_Waypoints(Return_CurrentTrackIndex());
    RCC_Waypoint* w = waypoints ? waypoints->Return_WaypointByCollider(&_collider) : nullptr;
    _waypoint = w;
    if (!w) return;
    if (w->finishRaceWaypoint) {
        // The finish counts only on the last lap, so driving over it on an earlier lap changes
        // nothing.
        if (currentLap == totalLaps) AddLap();
    } else if ((w->closeFinishEnterPoint || w->closeFinishExitPoint) && currentLap >= totalLaps) {
        // The player's car reports true at either close-finish point, other cars only at the exit
        // point.
        onReachFinishTriggerAction.Invoke(isPlayer ? true : w->closeFinishExitPoint);
    }
}

void RaceGameplayCar_Controller::Enter_Waypoint(engine::Collider& _collider) {
    RCC_WaypointContainer* waypoints = race_lookup::Return_Waypoints(Return_CurrentTrackIndex());
    RCC_Waypoint* w = waypoints ? waypoints->Return_WaypointByCollider(&_collider) : nullptr;
    _waypoint = w;
    if (!w) return;
    // The place among the siblings is used as the waypoint's index, so the scene order of the
    // waypoints must match their order in the container.
    const int s = w->transform()->GetSiblingIndex();
    const int n = static_cast<int>(waypoints->waypoints.size());
    const int t = targetWaypoint;
    if (!reachEnd) {
        // Entering a later waypoint than the target is accepted, so a missed one does not hold the
        // car up: with target 5, entering waypoint 7 of 20 makes 8 the next target.
        if (s >= t) {
            // Past the last waypoint the target stays on the last one: no index beyond the list.
            targetWaypoint = (t == n - 1 || t < 0) ? 0 : std::min(s + 1, n - 1);
            carSectionRespawn.Set_GoingBackwards(false);
        } else if (isPlayer) {
            carSectionRespawn.Set_GoingBackwards(true);
        }
    } else if (s == targetWaypoint) {
        carSectionFinalDrift.Set_FinishTargetReached(true);
    }
    inCurve = w->curveRoad;
    inStraight = w->straightRoad;
}

void RaceGameplayCar_Controller::Set_KestrixZone_Brake(Kestrix_Zone_Data* zone) {
    // The entry speed is taken only when no brake zone was active. Moving straight from one zone
    // into the next keeps the first speed, which ZoneBrake_Step blends from.
    if (!brakeKestrixZone && zone) startSpeed = currentSpeed;
    brakeKestrixZone = zone;
}

bool RaceGameplayCar_Controller::Return_InNoThrottleZone() const {
    const Kestrix_Zone_Data* z = noThrottleKestrixZone.get();
    return z && currentSpeed > z->minSpeedForNoThrottle;
}

float RaceGameplayCar_Controller::Return_InputValue_Brake() const {
    const Kestrix_Zone_Data* z = brakeKestrixZone.get();
    return z && currentSpeed > z->minSpeedForBrake ? z->brakeStrength : 0.0f;
}

float RaceGameplayCar_Controller::Return_ZoneWeight() const {
    const RaceGameplay_Config& config = RaceGameplay_Config::Current();
    return Clamp01(nitroBoost ? config.kestrixBrakeWeight : config.kestrixBrakeWeightNitro);
}

bool RaceGameplayCar_Controller::Return_ManualBrakeMode() const {
    return isPlayer && !RaceInputFeedbackData::automaticBrake;
}

// The order of the steps matters: scraping a wall cuts only the car's own top speed, skill bonuses
// and inputsMaxSpeed come on top uncut, and the zone then blends the whole sum towards its limit.
// With 200 km/h, a limit of 120 and a weight of 0.5, the result is 160.
float RaceGameplayCar_Controller::Return_RuntimeMaxSpeed() {
    float m = statMaxSpeed;
    if (touchingWall) m -= m * RaceGameplay_Config::Current().wallScrapeSpeedReductionPercent / 100;
    if (skillActiveA) m += skillActiveA->Return_BonusMaxSpeed();
    if (skillActiveB) m += skillActiveB->Return_BonusMaxSpeed();
    m += inputsMaxSpeed;
    if (const Kestrix_Zone_Data* z = maxVelocityZone.get(); z && canKestrixBrake && !Return_ManualBrakeMode())
        m += (z->maxVelocity - m) * Return_ZoneWeight();
    return m;
}

bool RaceGameplayCar_Controller::Return_HandlingMode() {
    if ((skillActiveA && skillActiveA->Return_HandlingMode()) ||
        (skillActiveB && skillActiveB->Return_HandlingMode()))
        return true;
    return static_cast<bool>(maxVelocityZone);
}

void RaceGameplayCar_Controller::Brake_Step() {
    const bool acted = Return_ManualBrakeMode() ? ManualBrake_Step() : ZoneBrake_Step();
    onBrakingAction.Invoke(acted);
}

// Changes the length of the velocity but not its direction, turning km/h into m/s: 90 becomes 25.
// A car that is almost at rest has no usable direction, so it gets zero velocity instead of a
// division by nearly nothing.
void RaceGameplayCar_Controller::Set_SpeedKeepingDirection(float kmh) {
    engine::Rigidbody* rb = rigid.get();
    if (!rb) return;
    const Vector3 v = rb->velocity();
    const float len = glm::length(v);
    rb->SetVelocity(len < 0.00001f ? Vector3(0) : v / len * (kmh / 3.6f));
}

// Lowers the speed by position in the zone, not by time. With an entry speed of 200, a zone
// minimum of 100 and a weight of 0.5, the end speed is 150, and halfway through the zone the car
// is held to 175. It stops acting as soon as the car is down to the zone's minimum.
bool RaceGameplayCar_Controller::ZoneBrake_Step() {
    const Kestrix_Zone_Data* z = brakeKestrixZone.get();
    if (!z || !canKestrixBrake || !(currentSpeed > z->minSpeedForBrake)) return false;
    const Vector3 zonePos = z->transform()->position();
    const engine::Transform* end = z->brakeZoneEndPivot.get();
    const float length = end ? glm::length(end->position() - zonePos) : 0;
    // Without an end pivot, or with one on the zone's own position, there is no length to divide
    // by, and the end speed applies at once.
    const float t =
        length > 0 ? Clamp01(glm::dot(z->transform()->forward(), transform()->position() - zonePos) / length)
                   : 1;
    const float e = startSpeed + (z->minSpeedForBrake - startSpeed) * Return_ZoneWeight();
    const float v = startSpeed + t * (e - startSpeed);
    // A brake never speeds a car up: a car already slower than the blend keeps its speed.
    engine::Rigidbody* rb = rigid.get();
    if (!rb || v >= glm::length(rb->velocity()) * 3.6f) return false;
    Set_SpeedKeepingDirection(v);
    return true;
}

bool RaceGameplayCar_Controller::ManualBrake_Step() {
    // Inputs up to 0.05 are ignored. Above that the brake acts at its full rate, however hard it
    // is pressed: a frame of 0.02 s takes off 200 * 0.02 = 4 km/h.
    if (!(currentFramesInputs.brakeInput > 0.05f) || !(currentSpeed > 0)) return false;
    Set_SpeedKeepingDirection(
        engine::math::MoveTowards(currentSpeed, 0, kManualBrakeRate * engine::Time::deltaTime()));
    return true;
}

// Looks for the nearest car behind this one that is not on the player's team, between 2 and 14.5 m
// away, and reports each step either that car or that there is none.
void RaceGameplayCar_Controller::DangerArea_Step() {
    if (stopBehaviour || !checkDangerArea) return;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    const Vector3 at = transform()->position();
    const Vector3 back = -transform()->forward();
    const RaceGameplayCar_Controller* nearest = nullptr;
    float nearestDistance = 0, offset = 0;
    for (RaceGameplayCar_Controller* other :
         refs ? refs->allGameplayCars : std::vector<RaceGameplayCar_Controller*>{}) {
        if (!other || other == this || other->playerTeam) continue;
        const Vector3 to = other->transform()->position() - at;
        const float d = glm::length(to);
        // The lower limit also keeps the distance above zero for the division further down.
        if (d < kDangerNear || d > kDangerFar) continue;
        const float angle = engine::math::SignedAngle(back, to, transform()->up());
        // The angle is measured from the backward direction, so up to 90 degrees to either side
        // means the other car is behind.
        if (std::fabs(angle) > 90 || (nearest && d >= nearestDistance)) continue;
        nearest = other;
        nearestDistance = d;
        // Side of the other car as a value from -1, directly left, to 1, directly right; 0 means
        // straight behind.
        offset = std::clamp(glm::dot(to / d, transform()->right()), -1.0f, 1.0f);
    }
    if (nearest)
        onCarInDangerArea.Invoke(offset, nearest->element_);
    else
        onNoCarsInDangerArea.Invoke();
}
