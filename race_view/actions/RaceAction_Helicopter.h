#pragma once
// A helicopter: entry starts its spline flight and its rotor sound; the race finish (or a scene call) stops
// the sound and the rotor. The rotor itself is started by its own action's start flag or a trigger.
#include "race/presentation/RaceAction.h"

namespace engine {
class AudioSource;
}
class RaceAction_BezierCurve;

class RaceAction_Helicopter : public RaceAction {
public:
    engine::Handle<RaceAction_BezierCurve> bezierCurve;
    engine::Handle<RaceAction> helixRotation;
    engine::Handle<engine::AudioSource> audioSource;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceFinish() override { Call_Stop(); }
    void Call_Stop();
    void Fields(engine::FieldVisitor& v) override;
};
