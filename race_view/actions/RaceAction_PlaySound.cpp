/*
 * Ties one audio source to the player's presence: entry plays it, leaving stops it.
 */
#include "race_view/actions/RaceAction_PlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_PlaySound)

void RaceAction_PlaySound::PlayerState(bool state, engine::Transform*) {
    if (!audioSource) return;
    if (state)
        audioSource->Play();
    else
        audioSource->Stop();
}

void RaceAction_PlaySound::OnRaceExit() {
    // The race can be left while the player is still near, when no leaving call has stopped the
    // sound.
    if (audioSource) audioSource->Stop();
}

void RaceAction_PlaySound::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("audioSource", audioSource);
}
