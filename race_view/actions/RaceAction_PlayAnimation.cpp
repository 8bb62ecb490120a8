/*
 * Plays the idle animation on its whole list at race start and switches the list to the named
 * animation when the player enters. Leaving changes nothing, so the named animation is not cut
 * short by it.
 */
#include "race_view/actions/RaceAction_PlayAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_PlayAnimation)

void RaceAction_PlayAnimation::Start() {
    myTransform = transform();
    startPos = myTransform->position();
}

void RaceAction_PlayAnimation::OnRaceStart() {
    // The object is put back at its stored place before the idle animation starts.
    transform()->SetPosition(startPos);
    for (auto& a : animations)
        if (a) a->Play(idleAnimation);
    RaceAction::OnRaceStart();
}

void RaceAction_PlayAnimation::PlayerState(bool state, engine::Transform*) {
    if (!state) return;
    for (auto& a : animations) {
        if (!a) continue;
        // Stopping first means that an entry begins from a stopped animation, even if the same one
        // is still running from an earlier entry.
        a->Stop();
        a->Play(animationName);
    }
}

void RaceAction_PlayAnimation::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("animations", animations);
    v("idleAnimation", idleAnimation);
    v("animationName", animationName);
}
