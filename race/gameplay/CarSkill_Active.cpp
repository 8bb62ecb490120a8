/*
 * Turns the held state of one button into press and release edges and holds both back while a
 * cooldown runs. A press starts the next cooldown.
 */
#include "race/gameplay/CarSkill_Active.h"

#include "engine/core/Time.h"

void CarSkill_Active::Step(bool _inputPressed) {
    if (useCooldown && cooldownTimer > 0) {
        cooldownTimer -= engine::Time::deltaTime();
        if (cooldownTimer <= 0) {
            cooldownTimer = 0;
            onCooldownStateAction.Invoke(true);
        }
    }
    // With a cooldown in use the press has just restarted the timer, so the release is noticed
    // only after the timer has run out.
    if (cooldownTimer > 0) return;
    if (_inputPressed && !pressed)
        OnButtonPress();
    else if (!_inputPressed && pressed)
        OnButtonExit();
    if (pressed) pressedTime += engine::Time::deltaTime();
    wasPressing = false;
}

void CarSkill_Active::ForceAction() {
    if (useCooldown) onCooldownStateAction.Invoke(cooldownTimer == 0);
}

void CarSkill_Active::OnButtonPress() {
    pressed = true;
    firstFrame = true;
    if (useCooldown) {
        cooldownTimer = cooldownDuration;
        onCooldownStateAction.Invoke(false);
    }
}

void CarSkill_Active::OnButtonExit() {
    pressed = false;
    pressedTime = 0;
    wasPressing = true;
}

void CarSkill_Active::UseCooldown(float _cooldown) {
    cooldownDuration = _cooldown;
    useCooldown = true;
    cooldownTimer = _cooldown;
    onCooldownStateAction.Invoke(false);
}
