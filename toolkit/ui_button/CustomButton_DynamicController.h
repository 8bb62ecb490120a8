#pragma once
// A button whose label cycles through a list of texts each time it is told to.

#include <string>
#include <vector>

#include "toolkit/ui_button/CustomButton_Controller.h"

namespace engine::ui {
class Text;
}

class CustomButton_DynamicController : public CustomButton_Controller {
public:
    struct PointerData {
        std::vector<std::string> textsInfo;
        std::vector<engine::Event<>> pointerEvents;
        void Fields(engine::FieldVisitor& v) { v("textsInfo", textsInfo); }
    };

    engine::Handle<engine::ui::Text> buttonText;
    PointerData pointerClickEvents, pointerDownEvents, pointerExitEvents;
    int pointerClinkIndex = 0;

    void Fields(engine::FieldVisitor& v) override;
    // Advances the label: wraps to 0 after the position equal to the number of click events.
    void Call_ChangePointerClickFunctionality();
};
