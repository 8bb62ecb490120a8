/*
 * Keeps the address for clicks and, when the object's graphic is a text, shows it as a link.
 */
#include "toolkit/ui_utils/Link.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void Link::Fields(engine::FieldVisitor& v) { v("url", url); }

void Link::Awake() { graphic = engine::Handle<engine::ui::Graphic>(GetComponent<engine::ui::Graphic>()); }

void Link::SetURLAndText(const std::string& text, const std::string& link) {
    url = link;
    // The cast gives null for a missing or non-text graphic; the address is still updated for
    // clicks.
    if (auto* label = dynamic_cast<engine::ui::Text*>(graphic.get()))
        label->SetText("<a href=\"" + link + "\">" + text + "</a>");
}

void Link::OnPointerClick(engine::ui::PointerEventData&) { engine::Application::OpenURL(url); }

ENGINE_REGISTER_AS(engine::Component, Link, "Link")
