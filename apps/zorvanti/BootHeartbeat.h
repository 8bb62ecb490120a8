#pragma once
// Counts the frames the boot scene has run, so the program can say what it did.

#include <string>

#include "engine/core/Component.h"

class BootHeartbeat : public engine::Component {
public:
    std::string label;
    int frames = 0;
    void Fields(engine::FieldVisitor& v) override { v("label", label); }
    void Update() override { ++frames; }
};
