/*
 * Connects the menu's car-change buttons and car name to static events. A tap goes out as an event
 * carrying the direction; requests to refresh the buttons, the name or the layout come in through
 * the static Garage_ methods, which raise events that the enabled component handles. What is shown
 * is read from the car catalogue and the demo record at that moment, so both must be up to date
 * before a refresh is raised.
 */
#include "meta/demo/ChangeCar_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"

ENGINE_REGISTER(engine::Component, ChangeCar_Controller)

void ChangeCar_Controller::Fields(engine::FieldVisitor& v) {
    v("changeCarLeftButton", changeCarLeftButton);
    v("changeCarRightButton", changeCarRightButton);
    v("changeCarButtonContainer", changeCarButtonContainer);
    v("carModelText", carModelText);
    v("carTier", carTier);
    v("wasExtremeWaypoint", wasExtremeWaypoint);
    v("garageCarDisplayMode", garageCarDisplayMode);
}

void ChangeCar_Controller::Subscribe(bool _on) {
    carChangeButtons_UpdateUI.Connect(_on, {this, &ChangeCar_Controller::CarChangeButtons_UpdateUI});
    invertCarSwapButtons.Connect(_on, {this, &ChangeCar_Controller::InvertCarSwapButtons});
    updateSelectedCarText.Connect(_on, {this, &ChangeCar_Controller::UpdateSelectedCarText});
}

void ChangeCar_Controller::OnEnable() {
    // Disconnecting first keeps a repeated enable from leaving two connections, which would handle
    // each event twice.
    Subscribe(false);
    Subscribe(true);
}
void ChangeCar_Controller::OnDisable() { Subscribe(false); }
void ChangeCar_Controller::OnDestroy() { Subscribe(false); }

void ChangeCar_Controller::Call_ChangeCar(bool _right) { onCarChangeButtonPressAction.Invoke(_right); }

void ChangeCar_Controller::Shown(CustomButton_Controller* _button, bool _shown) {
    if (_button) _button->gameObject()->SetActive(_shown);
}

// In "Multi" mode with 5 cars, index 0 shows only the left button and index 4 only the right.
// Moving from 0 to 1 brings both back and clears the flag; going on to 2 then touches nothing.
void ChangeCar_Controller::CarChangeButtons_UpdateUI() {
    const CarList_Config* list = CarList_Config::instance.get();
    const int n = list ? static_cast<int>(list->vehicles.size()) : 0;
    const int index = DemoData::instance ? DemoData::instance->Return_SelectedCarIndexInGarage() : 0;
    // A single car is both first and last, so this case must come before the tests for the ends.
    if (n == 1) {
        Shown(changeCarLeftButton.get(), false);
        Shown(changeCarRightButton.get(), false);
    } else if (garageCarDisplayMode != kMultiDisplay) {
        Shown(changeCarLeftButton.get(), true);
        Shown(changeCarRightButton.get(), true);
    } else if (index == 0) {
        Shown(changeCarLeftButton.get(), true);
        Shown(changeCarRightButton.get(), false);
        wasExtremeWaypoint = true;
    } else if (index == n - 1) {
        Shown(changeCarLeftButton.get(), false);
        Shown(changeCarRightButton.get(), true);
        // Both buttons need showing again only after an end has hidden one of them.
        wasExtremeWaypoint = true;
    } else if (wasExtremeWaypoint) {
        Shown(changeCarLeftButton.get(), true);
        Shown(changeCarRightButton.get(), true);
        wasExtremeWaypoint = false;
    }
}

void ChangeCar_Controller::UpdateSelectedCarText() {
    if (carModelText && DemoData::instance) carModelText->UpdateText(DemoData::instance->playerCar);
}

void ChangeCar_Controller::InvertCarSwapButtons() {
    if (changeCarButtonContainer) changeCarButtonContainer->Rotate({0, 0, 180});
}

void ChangeCar_Controller::Garage_CarChangeButtons_UpdateUI() { carChangeButtons_UpdateUI.Invoke(); }
void ChangeCar_Controller::Garage_InvertCarSwapButtons() { invertCarSwapButtons.Invoke(); }
// The name passed in is ignored: the handler shows the demo record's playerCar, which must
// therefore be set before this call.
void ChangeCar_Controller::Garage_UpdateSelectedCarText(const std::string&) { updateSelectedCarText.Invoke(); }
