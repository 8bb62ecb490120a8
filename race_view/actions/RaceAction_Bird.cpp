/*
 * Shows and hides birds together with their flight actions, then works through the animations by a
 * countdown. Entry resets the countdown, each player step counts frames towards the next
 * animation, and an empty countdown clears playerState. That end leaves renderers and flights as
 * they are.
 */
#include "race_view/actions/RaceAction_Bird.h"

#include "engine/anim/Animation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(engine::Component, RaceAction_Bird)

void RaceAction_Bird::Restart() {
    counter = 0;
    animationsLeft = static_cast<int>(animations.size());
}

void RaceAction_Bird::OnRaceStart() {
    RaceAction::OnRaceStart();
    if (playerState) Restart();
    for (auto& r : renderers)
        if (r) r->SetEnabled(playerState);
}

void RaceAction_Bird::PlayerState(bool state, engine::Transform* target) {
    if (state) Restart();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i]) renderers[i]->SetEnabled(state);
        // Renderers and flights pair up by index; a flight beyond the last renderer is not
        // reached.
        RaceAction* flight = i < movementActions.size() ? movementActions[i].get() : nullptr;
        if (!flight) continue;
        flight->playerState = state;
        flight->PlayerState(state, target);
    }
}

void RaceAction_Bird::Player_Step() {
    if (animationsLeft < 1) {
        playerState = false;
        return;
    }
    // The counter stops at the delay, so a delay of 0 plays one animation every step.
    if (counter < 255) ++counter;
    // With a delay of 3, the counter goes 1, 2, 3 and the animation plays on the third step.
    if (counter < framesAnimationsDelay) return;
    // Decremented first, the count doubles as the index: four animations play as 3, 2, 1, 0.
    --animationsLeft;
    if (animationsLeft < static_cast<int>(animations.size()) && animations[animationsLeft])
        animations[animationsLeft]->Play();
    counter = 0;
}

void RaceAction_Bird::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("renderers", renderers);
    v("animations", animations);
    v("movementActions", movementActions);
    v("framesAnimationsDelay", framesAnimationsDelay);
    v("counter", counter);
    v("animationsLeft", animationsLeft);
}
