#pragma once
// Switches off the button on its object outside the authoring editor, showing a feedback object instead.

#include "engine/core/Component.h"

class CustomButton_Controller;

class CustomButton_Blocker : public engine::Component {
public:
    engine::Handle<CustomButton_Controller> button;
    engine::Handle<engine::GameObject> feedBack;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};
