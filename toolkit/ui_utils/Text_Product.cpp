/*
 * Sets the label's text a single time at start, if one is assigned.
 */
#include "toolkit/ui_utils/Text_Product.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

void Text_Product::Start() {
    if (text) text->SetText(engine::Application::productName());
}

ENGINE_REGISTER_AS(engine::Component, Text_Product, "Text_Product")
