#pragma once
// Hooks its custom button's click for a haptic answer; the hook does nothing yet (no screen asks for it).

#include "engine/core/Component.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

class CustomButton_Vibration : public engine::Component {
public:
    engine::Handle<CustomButton_Controller> customButton;

    void Fields(engine::FieldVisitor& v) override { v("customButton", customButton); }
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick() {}
    engine::Handle<CustomButton_Controller> connected_;
};
