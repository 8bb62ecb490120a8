/*
 * Counts a delay down on the game's clock and moves the index by indexBonus each time it runs out,
 * at most once per Step.
 */
#include "toolkit/ui_utils/SpriteLoop.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void SpriteLoop::Fields(engine::FieldVisitor& v) {
    v("spriteRenderer", spriteRenderer);
    v("sprites", sprites);
    v("spriteChangeDelay", spriteChangeDelay);
    v("indexBonus", indexBonus);
}

void SpriteLoop::Start() {
    currentSprite = 0;
    timer = spriteChangeDelay;
    UpdateSprite();
}

void SpriteLoop::Step() {
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    timer = spriteChangeDelay;
    currentSprite += indexBonus;
    // An index off either end restarts at 0 and carries no remainder: five sprites with a bonus of
    // 2 show 0, 2, 4, 0. This keeps the lookup in UpdateSprite in range.
    if (currentSprite >= static_cast<int>(sprites.size()) || currentSprite < 0) currentSprite = 0;
    UpdateSprite();
}

void SpriteLoop::UpdateSprite() {
    // Without sprites there is nothing to show; the renderer keeps what it had.
    if (!spriteRenderer || sprites.empty()) return;
    spriteRenderer->SetSprite(sprites[currentSprite].get());
}

ENGINE_REGISTER_AS(engine::Component, SpriteLoop, "SpriteLoop")
