#pragma once
// The health of a race car: car-to-car contacts push the other car aside and, past a set of filters, hurt
// this one; a ram by a car whose nitro burns destroys it. Destruction flips the car and raises the death
// events the race rules and the presentation react to. Walls and other objects do no damage.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

class RaceGameplayCar_Controller;

class CarSection_Health {
public:
    RaceGameplayCar_Controller* gameplayCar = nullptr;
    static constexpr float DAMAGE_RATE = 0.5f;
    int maxHealth = 0;
    bool isImune = false;
    float time = 0;
    int currentHealth = 0;
    float startHealthPercent = 0;
    bool carDead = false;
    RaceGameplayCar_Controller* _hitCar = nullptr;
    engine::Event<int, int> onHealthChangeAction;
    engine::Event<> onCarDeathActionA;
    engine::Event<RaceGameplayCar_Controller*, RaceGameplayCar_Controller*> onCarDeathActionB;
    engine::Event<const engine::Collision&, float> onCarDeathActionC;
    engine::Event<engine::Transform*, engine::Transform*, int, int> onCarDeathActionD;

    static float MIN_DAMAGE_FORCE_CAR();
    static float MIN_DAMAGE_FORCE_WORLD();

    void Initialize(bool _tutorial, float _maxHealth, float _currentHealthPercent,
                    float _assistanceMultiplier);
    void Set_Health(int _temp);
    void Remove_Health(int _temp) { Set_Health(currentHealth - _temp); }
    void Add_Health(int _temp) { Set_Health(currentHealth + _temp); }
    void Reset_Health() { Set_Health(maxHealth); }
    int Return_MaxHealth() const { return maxHealth; }
    int Return_CurrentHealth() const { return currentHealth; }
    bool Return_CarDead() const { return carDead; }
    void Set_Inmune() { isImune = true; }
    void CollisionEnter(const engine::Collision& _collision, float _hitForce, const std::string& _visualPos);
    void OnDeath();
    void Step() {}

private:
    // A counted contact: the 0.5 s pause starts and the damage is taken (0 included).
    void Stamp(int damage);
    // Whether the contact passes the angle filter: rams from behind and side hits against the steering.
    bool Return_CanBeHurt(const engine::Collision& _collision, const RaceGameplayCar_Controller& other) const;
};
