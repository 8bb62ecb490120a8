/*
 * Declares the calls that feed one car's state and events to its sound rig. All of them are pure
 * virtual, so a rig class must implement each one before it can be created. Because rigs are
 * pooled, one object can serve different cars in turn, with Initialize naming the car and
 * Deactivate ending the loan.
 */
#pragma once
// One car's pooled sound rig: engine, gears, throttle, collisions, slipstream, respawn, braking and nitro,
// with its four wheels.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "toolkit/pool/GameObjectPool_Entity.h"

namespace engine {
class Collision;
}
class IRaceAudioCar_Wheel;

class IRaceAudioCar_Controller : public GameObjectPool_Entity {
public:
    engine::Handle<IRaceAudioCar_Wheel> frontLeftWheel;
    engine::Handle<IRaceAudioCar_Wheel> frontRightWheel;
    engine::Handle<IRaceAudioCar_Wheel> rearLeftWheel;
    engine::Handle<IRaceAudioCar_Wheel> rearRightWheel;

    // Brake torque and top rpm are neighbouring floats, so swapping them still compiles.
    virtual void Initialize(const std::string& carModel, float carBrakeTorque, float maxEngineRpm,
                            bool useAudioListener, const std::string& engineAudio, bool user) = 0;
    // Silences the rig and gives it back to the pool.
    virtual void Deactivate() = 0;

    virtual void StepCoordinates(engine::Vector3 position, engine::Vector3 euler) = 0;
    virtual void Engine_Start_PlaySFX() = 0;
    virtual void Set_EngineRunning(bool running) = 0;
    virtual void Set_CurrentSpeed(int speed) = 0;
    virtual void Set_RPM(float rpm) = 0;
    // Both gears arrive, so 2 then 3 reads as a shift up without remembering the last gear.
    virtual void OnGearChange(int oldGear, int newGear) = 0;
    virtual void OnGearChangeEnd() = 0;
    virtual void Set_ThrottleInputs(float throttle) = 0;
    virtual void CollisionEnter(const engine::Collision& collision, float force, const std::string& side) = 0;
    // Carries no force or side, unlike CollisionEnter.
    virtual void CollisionExit(const engine::Collision& collision) = 0;
    virtual void Destroy() = 0;
    virtual void OnActivateDraft(uint8_t draftType) = 0;
    // Carries no draft type, so a rig that needs it must keep the one from OnActivateDraft.
    virtual void OnStopDraft() = 0;
    virtual void OnRespawn() = 0;
    virtual void OnBraking(bool braking) = 0;
    virtual void OnNitro(bool on) = 0;
    virtual void OnHeavyNitro(bool on) = 0;
};
