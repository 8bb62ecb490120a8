/*
 * Steps each sprite loop in its list once per player step, passing over empty handles.
 */
#include "race_view/actions/RaceAction_SpriteLoop.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_utils/SpriteLoop.h"

ENGINE_REGISTER(engine::Component, RaceAction_SpriteLoop)

void RaceAction_SpriteLoop::Player_Step() {
    for (auto& loop : spriteloops)
        if (loop) loop->Step();
}

void RaceAction_SpriteLoop::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("spriteloops", spriteloops);
}
