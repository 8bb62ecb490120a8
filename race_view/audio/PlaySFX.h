#pragma once
// Plays one sound piece when a control or an animation event of its template calls it.
#include <string>

#include "engine/core/Component.h"

class PlaySFX : public engine::Component {
public:
    std::string audioBox = "World (Race)";
    std::string audioClip;

    void Call_PlaySFX();
    void Fields(engine::FieldVisitor& v) override {
        v("audioBox", audioBox);
        v("audioClip", audioClip);
    }
};
