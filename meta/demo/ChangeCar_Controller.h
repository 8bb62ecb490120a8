#pragma once
// The stand-alone menu's car-change buttons and the chosen car's name. The buttons ask the menu for the
// next car left or right; in "Multi" display mode the first and the last car of the catalogue each hide
// the button that would walk off that end.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

class ChangeCar_Controller : public engine::Component {
public:
    static constexpr const char* kMultiDisplay = "Multi";

    engine::Handle<CustomButton_Controller> changeCarLeftButton, changeCarRightButton;
    engine::Handle<engine::Transform> changeCarButtonContainer;
    engine::Handle<Text_Controller> carModelText;
    engine::Handle<engine::ui::Text> carTier;
    bool wasExtremeWaypoint = false;
    std::string garageCarDisplayMode;

    static inline engine::Event<bool> onCarChangeButtonPressAction;
    static inline engine::Event<> carChangeButtons_UpdateUI, invertCarSwapButtons, updateSelectedCarText;

    void Call_ChangeCar(bool _right);
    void CarChangeButtons_UpdateUI();
    void UpdateSelectedCarText();
    void InvertCarSwapButtons();

    static void Garage_CarChangeButtons_UpdateUI();
    static void Garage_InvertCarSwapButtons();
    static void Garage_UpdateSelectedCarText(const std::string& _car);

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool _on);
    static void Shown(CustomButton_Controller* _button, bool _shown);
};
