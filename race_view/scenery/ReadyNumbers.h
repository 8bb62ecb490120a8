#pragma once
// One number of the start scenery with its shadow, shown and hidden by the start scenery's animation.
#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

class ReadyNumbers : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> body;
    engine::Handle<engine::MeshRenderer> shadow;

    void ActiveNumber(bool active);
    void Fields(engine::FieldVisitor& v) override;
};
