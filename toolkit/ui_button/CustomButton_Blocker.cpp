/*
 * Decides once, in Start, from the editor flag alone: the button gets that state and the feedback
 * object gets its opposite.
 */
#include "toolkit/ui_button/CustomButton_Blocker.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

void CustomButton_Blocker::Fields(engine::FieldVisitor& v) { v("feedBack", feedBack); }

void CustomButton_Blocker::Start() {
    button = engine::Handle<CustomButton_Controller>(GetComponent<CustomButton_Controller>());
    bool editor = engine::Application::isEditor();
    // Both targets are optional; a missing controller or feedBack is simply skipped.
    if (button) button->Set_EnabledState(editor);
    if (feedBack) feedBack->SetActive(!editor);
}

ENGINE_REGISTER_AS(engine::Component, CustomButton_Blocker, "CustomButton_Blocker")
