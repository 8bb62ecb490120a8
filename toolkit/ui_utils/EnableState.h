#pragma once
// Mirrors its own activation onto a list of objects and announces it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class EnableState : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> gameObjects;
    engine::Event<> onEnableAction;
    engine::Event<> onDisableAction;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};
