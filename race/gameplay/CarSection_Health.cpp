/*
 * Decides what a contact does to this car and keeps health and carDead in step. CollisionEnter
 * drops contacts that don't count, shoves the other car, then filters by force, team, drafting and
 * angle before working out damage. Health changes go through Set_Health, which calls OnDeath when
 * a living car reaches 0. Stamp also records the time, which holds off further contacts for
 * DAMAGE_RATE seconds.
 */
#include "race/gameplay/CarSection_Health.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_Config.h"

using engine::Vector3;

namespace {
constexpr float kSidePushImpulse = 5000;
constexpr int kRamDamage = 1000;

bool NitroBurns(const CarSkill_Active* skill) {
    // The cast yields null for an empty slot or another kind of skill, and both count as not
    // burning.
    auto* nitro = dynamic_cast<const CarSkill_Active_Nitro*>(skill);
    return nitro && nitro->Return_NitroState();
}

Vector3 FlatDirection(const Vector3& v) {
    float len = glm::length(v);
    // The length is divided out before y is dropped, so a sloped vector comes back shorter than 1:
    // (3, 4, 0) gives (0.6, 0, 0). Use the result for angles only.
    Vector3 d = len > 0 ? v / len : Vector3(0);
    d.y = 0;
    return d;
}
}  // namespace

float CarSection_Health::MIN_DAMAGE_FORCE_CAR() {
    return RaceGameplay_Config::Current().crashDamage_Car_MinForce;
}

float CarSection_Health::MIN_DAMAGE_FORCE_WORLD() {
    return RaceGameplay_Config::Current().crashDamage_World_MinForce;
}

void CarSection_Health::Initialize(bool _tutorial, float _maxHealth, float _currentHealthPercent,
                                   float _assistanceMultiplier) {
    // The default rounding mode rounds halves to even.
    maxHealth = static_cast<int>(std::nearbyint(_maxHealth));
    startHealthPercent = _currentHealthPercent;
    // Needs maxHealth from above: 50 percent of 25 is 12.5, which rounds to 12.
    Set_Health(static_cast<int>(std::nearbyint(_currentHealthPercent / 100 * static_cast<float>(maxHealth))));
}

void CarSection_Health::Set_Health(int _temp) {
    const bool wasDead = carDead;
    // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow.
    currentHealth = std::clamp(_temp, 0, std::max(0, maxHealth));
    // Derived on each change, so raising health above 0 also revives the car; the respawn relies
    // on this.
    carDead = currentHealth == 0;
    onHealthChangeAction.Invoke(currentHealth, maxHealth);
    if (!wasDead && carDead) OnDeath();
}

void CarSection_Health::Stamp(int damage) {
    time = engine::Time::simulationTime();
    Set_Health(currentHealth - damage);
}

void CarSection_Health::CollisionEnter(const engine::Collision& _collision, float _hitForce,
                                       const std::string& _visualPos) {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    if (_collision.collider == car->col.get() || carDead || isImune || car->reachEnd) return;
    if (engine::Time::simulationTime() - time < DAMAGE_RATE) return;

    _hitCar = race_lookup::Return_GameplayCar_ByBodyCollider(_collision.collider);
    RaceGameplayCar_Controller* other = _hitCar;
    if (!other) {
        // A contact with anything but a car costs nothing, yet starts the pause, so a ram within
        // the next 0.5 s is ignored.
        Stamp(0);
        return;
    }
    engine::Rigidbody* mine = car->rigid.get();
    engine::Rigidbody* theirs = other->rigid.get();
    if (mine && theirs) {
        const Vector3 to = theirs->transform()->position() - mine->transform()->position();
        const float len = glm::length(to);
        const Vector3 dir = len > 0 ? to / len : Vector3(0);
        const float s = engine::math::SignedAngle(car->transform()->forward(), dir, car->transform()->up());
        const Vector3 right = other->transform()->right();
        // The push comes before the damage filters, so team mates and drafting cars shove each
        // other too. Contacts rejected below start no pause.
        theirs->AddForce((s > 0 ? right : -right) * kSidePushImpulse, engine::ForceMode::Impulse);
    }

    if (_hitForce < 1 || _hitForce < MIN_DAMAGE_FORCE_CAR() || car->playerTeam == other->playerTeam ||
        car->carSectionDraft.Return_IsDrafting())
        return;
    if (!Return_CanBeHurt(_collision, *other)) return;

    const int damage =
        NitroBurns(other->skillActiveA.get()) || NitroBurns(other->skillActiveB.get()) ? kRamDamage : 0;
    // With 1200 health a nitro ram leaves 200 and ends here; with 1000 or less it destroys the
    // car. Zero damage ends here too.
    if (damage <= 0 || currentHealth - damage > 0) {
        other->ImpactEnemyCar();
        Stamp(damage);
        return;
    }
    other->DestroyedEnemyCar();
    if (engine::BoxCollider* box = car->carSectionDraft.draftCol.get()) {
        // The ramming car leaves this car's slipstream before its own boost is stopped.
        other->carSectionDraft.Exit_DraftZone(*box);
        other->carSectionDraft.Remove_Draft(box);
    }
    other->carSectionDraft.ActivateDraft(false);
    other->carSectionDraft.StopDraft();
    // Raised before the damage is taken, so listeners still see this car alive; onCarDeathActionA
    // follows from OnDeath, inside Stamp.
    onCarDeathActionB.Invoke(car, other);
    onCarDeathActionC.Invoke(_collision, _hitForce);
    RaceGameplayCar_Controller* player = race_lookup::Return_PlayerGameplayCar();
    onCarDeathActionD.Invoke(car->transform(), other->transform(), car->orderScore,
                             player ? player->orderScore : 0);
    Stamp(damage);
}

bool CarSection_Health::Return_CanBeHurt(const engine::Collision& _collision,
                                         const RaceGameplayCar_Controller& other) const {
    RaceGameplayCar_Controller* car = gameplayCar;
    engine::Rigidbody* mine = car->rigid.get();
    const Vector3 origin = mine ? mine->transform()->position() : car->transform()->position();
    const Vector3 point =
        _collision.contacts.empty() ? other.transform()->position() : _collision.contacts.front().point;
    const Vector3 forward = FlatDirection(car->transform()->forward());
    const Vector3 toContact = FlatDirection(point - origin);
    const Vector3 up = glm::normalize(car->transform()->up());
    const float a = engine::math::SignedAngle(forward, toContact, up);
    // Contacts within 65 degrees of the nose never hurt and those beyond 160 always do. Between
    // them the summed steering decides: at 100 degrees, inputs of 0.3 and -0.5 give -0.2 and hurt,
    // while 0.3 and 0.1 don't.
    if (std::fabs(a) < 65) return false;
    if (std::fabs(a) > 160) return true;
    const float steer = car->currentFramesInputs.steerInput + other.currentFramesInputs.steerInput;
    return (a > 0 && steer <= 0) || (a <= 0 && steer >= 0);
}

void CarSection_Health::OnDeath() {
    onCarDeathActionA.Invoke();
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    car->Apply_ForceUp_Value(30);
    if (engine::Rigidbody* rb = car->rigid.get()) rb->AddTorque({0, 0, 100000}, engine::ForceMode::Impulse);
}
