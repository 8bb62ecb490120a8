#pragma once
// Joins a knock-down prop's looks in a visual scene to the prop itself in the gameplay scene: when the looks
// wake (the gameplay scene is loaded before the visual scenes), the prop is found by its path there and
// handed to the prop hub beside the looks, whose start then follows the prop's hit and reset events.
#include <string>

#include "engine/core/Component.h"

class ColProp;

class PropVisualsLink : public engine::Component {
public:
    // "<root object>/<child>/..." of the prop in the loaded scenes (the gameplay scene's track roots).
    std::string gameplayProp;
    engine::Handle<ColProp> colProp;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};
