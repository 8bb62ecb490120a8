#pragma once
// A frame-rate label, smoothed over recent frames; it rewrites its text only when the whole frames per
// second change.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Text_FPS : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    bool showMs = true;
    float deltaTime = 0, msec = 0, fps = 0;
    int targetFps = 0, oldFps = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};
