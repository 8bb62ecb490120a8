/*
 * Fills the label in Start and does not refresh it afterwards; a null label is skipped.
 */
#include "toolkit/ui_utils/Text_Version.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

void Text_Version::Start() {
    if (text) text->SetText("V: " + engine::Application::version());
}

ENGINE_REGISTER_AS(engine::Component, Text_Version, "Text_Version")
