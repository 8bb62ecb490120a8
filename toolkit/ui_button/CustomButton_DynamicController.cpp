#include "toolkit/ui_button/CustomButton_DynamicController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void CustomButton_DynamicController::Fields(engine::FieldVisitor& v) {
    CustomButton_Controller::Fields(v);
    v("buttonText", buttonText);
    v("pointerClickEvents", pointerClickEvents);
    v("pointerDownEvents", pointerDownEvents);
    v("pointerExitEvents", pointerExitEvents);
    v("pointerClinkIndex", pointerClinkIndex);
}

void CustomButton_DynamicController::Call_ChangePointerClickFunctionality() {
    int count = static_cast<int>(pointerClickEvents.pointerEvents.size());
    // A position past the events (a hand-edited scene) starts over instead of counting up without end.
    pointerClinkIndex = pointerClinkIndex >= count || pointerClinkIndex < 0 ? 0 : pointerClinkIndex + 1;
    const auto& texts = pointerClickEvents.textsInfo;
    if (pointerClinkIndex < 0 || pointerClinkIndex >= static_cast<int>(texts.size())) {
        // The texts should hold one entry more than the events; a shorter list keeps the label as it is.
        engine::Log::Warning("CustomButton_DynamicController: no label for position " + std::to_string(pointerClinkIndex));
        return;
    }
    if (buttonText) buttonText->SetText(texts[pointerClinkIndex]);
}

ENGINE_REGISTER_AS(engine::Component, CustomButton_DynamicController, "CustomButton_DynamicController")
