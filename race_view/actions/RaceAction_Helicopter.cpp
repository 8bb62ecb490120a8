/*
 * Starts a spline flight and a rotor sound when the player enters, and ignores the player leaving.
 * The flight action gets both its flag and its call from here, while the rotor action is only ever
 * switched off from here, by the stop that the race finish also uses.
 */
#include "race_view/actions/RaceAction_Helicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/actions/RaceAction_BezierCurve.h"

ENGINE_REGISTER(engine::Component, RaceAction_Helicopter)

void RaceAction_Helicopter::PlayerState(bool state, engine::Transform* target) {
    if (!state) return;
    if (RaceAction_BezierCurve* flight = bezierCurve.get()) {
        // The flag is set before the call so that the driven action already reads as on while it
        // handles the entry.
        flight->playerState = true;
        flight->PlayerState(true, target);
    }
    if (audioSource) audioSource->Play();
}

void RaceAction_Helicopter::Call_Stop() {
    // The flight is left alone here: only the sound and the rotor stop.
    if (audioSource) audioSource->Stop();
    if (RaceAction* rotor = helixRotation.get()) {
        rotor->playerState = false;
        rotor->PlayerState(false, nullptr);
    }
}

void RaceAction_Helicopter::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("bezierCurve", bezierCurve);
    v("helixRotation", helixRotation);
    v("audioSource", audioSource);
}
