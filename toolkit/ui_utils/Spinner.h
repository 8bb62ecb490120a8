#pragma once
// Turns its object about its local z axis at a steady speed when its owner steps it.

#include "engine/core/Component.h"

class Spinner : public engine::Component {
public:
    float speed = 30;  // degrees per second
    bool unscaledDeltaTime = false;

    void Fields(engine::FieldVisitor& v) override;
    void Step_Rotate();
};
