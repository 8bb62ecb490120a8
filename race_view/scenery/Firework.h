#pragma once
// A firework of the finish scenery that goes off at random intervals between two bounds.
#include "engine/core/Component.h"

namespace engine {
class VisualEffect;
}

class Firework : public engine::Component {
public:
    engine::Handle<engine::VisualEffect> effect;
    float minTime = 5;
    float maxTime = 10;
    float timer = 0;

    void Start() override;
    void Update() override;
    void RandomizeTimer();
    void Play();
    void Fields(engine::FieldVisitor& v) override;
};
