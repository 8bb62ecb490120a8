/*
 * Turns named events of the unlock animation into sounds and into the completion call on the
 * unlock manager.
 */
#include "meta/displays/car_unlock/AnimCaller.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, AnimCaller, "AnimCaller")
ENGINE_MESSAGE(AnimCaller, Call_OpenDoor)
ENGINE_MESSAGE(AnimCaller, Call_Engine)
ENGINE_MESSAGE(AnimCaller, Call_Complete)

void AnimCaller::Call_OpenDoor() { Audio_System::PlaySfx(SOUND_CONTAINER, "Creation - OpenDoor"); }

void AnimCaller::Call_Engine() {
    if (!animator) return;
    // Both integers are parameters that CarUnlock_Manager::UpdateStars writes under the same
    // names. Quality 1 with 3 stars plays "Creation - Engine - 3"; quality 0 ignores the star
    // number.
    if (animator->GetInteger("StarsQuality") == 0)
        Audio_System::PlaySfx(SOUND_CONTAINER, "Creation - Waste");
    else
        Audio_System::PlaySfx(SOUND_CONTAINER, "Creation - Engine - " + std::to_string(animator->GetInteger("StarsNumber")));
}

void AnimCaller::Call_Complete() {
    if (CarUnlock_Manager::instance) CarUnlock_Manager::instance->Complete();
}
