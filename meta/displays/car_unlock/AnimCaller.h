#pragma once
// Events of the unlock animation: the door and engine sounds (the engine by star count, a waste car's own
// sound for a star quality of 0) and the end that completes the showing.

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AnimCaller : public engine::Component {
public:
    static constexpr const char* SOUND_CONTAINER = "UI (Meta)";
    engine::Handle<engine::Animator> animator;

    void Call_OpenDoor();
    void Call_Engine();
    void Call_Complete();

    void Fields(engine::FieldVisitor& v) override { v("animator", animator); }
};
