/*
 * Writes the label once, in Start; without a label it does nothing.
 */
#include "toolkit/ui_utils/Text_Company.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

void Text_Company::Start() {
    if (text) text->SetText(engine::Application::companyName());
}

ENGINE_REGISTER_AS(engine::Component, Text_Company, "Text_Company")
