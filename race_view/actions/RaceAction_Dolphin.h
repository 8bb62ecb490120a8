#pragma once
// A dolphin leaping along a spline: its spline action moves it, a speed curve over the spline sets its pace,
// and a splash plays once a quarter of the way along.
#include "engine/anim/AnimationCurve.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class BezierWalker;
class ParticleSystem;
class Renderer;
}  // namespace engine

class RaceAction_Dolphin : public RaceAction {
public:
    engine::Handle<RaceAction> bezierRaceAction;
    engine::Handle<engine::BezierWalker> bezierWalker;
    float speed = 17;
    engine::AnimationCurve speedCurve;
    engine::Handle<engine::Renderer> dolphinRenderer;
    engine::Handle<engine::ParticleSystem> waterParticle;
    bool particlePlayed = false;

    void PlayerState(bool state, engine::Transform* target) override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
