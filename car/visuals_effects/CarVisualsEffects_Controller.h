#pragma once
// The effects object of one car: built once from the effects bundle when its pool makes it, initialised
// per car, it follows the car and turns the car's events (collisions, slipstream, death, respawn, nitro,
// braking, teleport, lights, detail level, weather) into particles, flares, lights and skid marks.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "toolkit/pool/GameObjectPool_Entity.h"

namespace engine {
class Collision;
class Transform;
}  // namespace engine
class CarParticles_Draft;
class CarParticles_WallSpark;
class CarParticles_Destroy;
class CarParticles_Impact;
class CarParticles_Brake;
class CarEffects_Flares;
class CarEffects_Lights;
class CarParticles_Rain;
class CarParticles_Snow;
class CarParticles_WheelsContainer;
class CarParticles_Nitro;
class CarVisualsEffectsWheel_Controller;

class CarVisualsEffects_Controller : public GameObjectPool_Entity {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "car - $effects";
    static constexpr float SPARK_HIT_FORCE = 0;
    static constexpr float IMPACT_HIT_FORCE = 3;

    template <class T>
    using H = engine::Handle<T>;
    H<CarParticles_Draft> carParticles_Draft;
    H<CarParticles_WallSpark> carParticles_WallSpark;
    H<CarParticles_Destroy> carParticles_Destroy;
    H<CarParticles_Impact> carParticles_Impact;
    H<CarParticles_Brake> carParticles_Brake;
    H<CarEffects_Flares> carEffects_Flares;
    H<CarEffects_Lights> carEffects_Lights;
    H<CarParticles_Rain> carParticles_Rain;
    H<CarParticles_Snow> carParticles_Snow;
    H<CarParticles_WheelsContainer> carParticles_WheelsContainer;
    H<CarParticles_Nitro> carParticles_Nitro;
    H<engine::Transform> pivot;
    H<CarVisualsEffectsWheel_Controller> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    H<engine::Transform> carEffectsContainer;
    bool isPlayer = false;
    bool rain = false, snow = false;
    // The object whose contact started the wall sparks.
    H<engine::Object> currentWallCollision;
    int currentLODLevel = 0;
    engine::Func<bool()> return_IsDoingFakeDrift;
    bool loopEffects = false;

    engine::Task<void> SpawnAsync() override;
    // The build of SpawnAsync without its one-frame wait: false (with an error line) when the bundle or a
    // template is missing; what was built before stays.
    bool BuildEffects();
    void Initialize(bool _isPlayer, engine::Transform* _frontLightsFlareContainer,
                    engine::Transform* _rearSideLightsFlareContainer,
                    engine::Transform* _rearCenterLightsFlareContainer,
                    engine::Transform* _nitroFlaresContainer,
                    const std::vector<engine::Transform*>& _nitroFlamesPivot, bool _flareActive,
                    bool _lightsActive, bool _rainMods);
    void Deactivate();
    void Step();
    void FixedStep();
    void StepCoordinates(engine::Vector3 _position, engine::Vector3 _eulerAngles);
    void Set_CoordinatesPivot(engine::Vector3 _position, engine::Vector3 _eulerAngles);
    void CollisionEnter(const engine::Collision& collision, float _hitForce, const std::string& _visualPos);
    void CollisionExit(const engine::Collision& collision);
    void OnCarDeathC(const engine::Collision& collision, float _hitForce);
    void OnActivateDraft(uint8_t _draftType);
    void OnStopDraft();
    void OnCarDeathA();
    void OnRespawn();
    void OnNitro(bool _temp);
    void OnHeavyNitro(bool _temp);
    void OnBraking(bool _temp);
    void OnTeleport(engine::Vector3 teleportPos);
    void OnCarFrontLights(bool _temp);
    void OnCarBrakeLights(bool _temp);
    void OnLODChange(int lodLevel) { currentLODLevel = lodLevel; }
    void OnSpecialEffect(const std::vector<std::string>& _specialEffects);
    void PlayEffects();
    void StopEffects();
    engine::Transform* Return_WheelHigh(uint8_t _wheelType) const;
    engine::Vector3 Return_WheelPosition(uint8_t _wheelType) const;

    void Fields(engine::FieldVisitor& v) override;

private:
    // The wheel of a type (0 rear right, 1 rear left, 2 front right, 3 front left), or null.
    CarVisualsEffectsWheel_Controller* WheelOf(int type) const;
    // Calls `f` on every present wheel, in the given order of types; nothing is allocated, as the
    // fixed step walks the wheels of every car.
    template <class F>
    void ForEachWheel(std::initializer_list<int> order, F f) const;
    engine::Task<void> EffectsLoop();
};
