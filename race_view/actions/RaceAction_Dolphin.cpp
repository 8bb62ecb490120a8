/*
 * Layers a pace and a splash on top of another action that does the actual moving. Player state
 * changes are passed on to that action, while each step here only rewrites the walker's speed from
 * its current position.
 */
#include "race_view/actions/RaceAction_Dolphin.h"

#include "engine/anim/BezierWalker.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(engine::Component, RaceAction_Dolphin)

void RaceAction_Dolphin::PlayerState(bool state, engine::Transform* target) {
    if (state) particlePlayed = false;
    if (RaceAction* move = bezierRaceAction.get()) {
        move->playerState = state;
        move->PlayerState(state, target);
    }
    if (dolphinRenderer) dolphinRenderer->SetEnabled(state);
}

void RaceAction_Dolphin::Player_Step() {
    engine::BezierWalker* walker = bezierWalker.get();
    if (!walker) return;
    // The curve scales the base speed: a value of 0.5 at the default 17 gives 8.5.
    walker->speed = speedCurve.Evaluate(walker->NormalizedT) * speed;
    // Progress moves in steps and may jump from 0.24 to 0.27, hence the threshold; the flag limits
    // the splash to one per entry.
    if (walker->NormalizedT >= 0.25f && !particlePlayed) {
        if (waterParticle) waterParticle->Play();
        particlePlayed = true;
    }
}

void RaceAction_Dolphin::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("bezierRaceAction", bezierRaceAction);
    v("bezierWalker", bezierWalker);
    v("speed", speed);
    v("speedCurve", speedCurve);
    v("dolphinRenderer", dolphinRenderer);
    v("waterParticle", waterParticle);
    v("particlePlayed", particlePlayed);
}
