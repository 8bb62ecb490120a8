#pragma once
// Plays a click effect (by container and piece) whenever its custom button is clicked.

#include <string>

#include "engine/core/Component.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

class CustomButton_Audio : public engine::Component {
public:
    engine::Handle<CustomButton_Controller> customButton;
    std::string clickSoundAudioPack = "UI (Menu)";
    std::string clickSound = "Click";

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayClick();
    engine::Handle<CustomButton_Controller> connected_;
};
