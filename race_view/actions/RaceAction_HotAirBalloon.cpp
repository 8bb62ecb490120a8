/*
 * Passes its own on/off state and target straight to two other actions, movement first and then
 * rotation.
 */
#include "race_view/actions/RaceAction_HotAirBalloon.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_HotAirBalloon)

void RaceAction_HotAirBalloon::PlayerState(bool state, engine::Transform* target) {
    for (RaceAction* a : {movement.get(), rotation.get()}) {
        if (!a) continue;
        // Either handle may be empty without holding up the other; the flag goes first so that it
        // agrees with the call that follows.
        a->playerState = state;
        a->PlayerState(state, target);
    }
}

void RaceAction_HotAirBalloon::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("movement", movement);
    v("rotation", rotation);
}
