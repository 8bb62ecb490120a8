#pragma once
// A clickable link: a tap opens its address in the browser; `SetURLAndText` writes anchor markup.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

class Link : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    std::string url;
    engine::Handle<engine::ui::Graphic> graphic;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void SetURLAndText(const std::string& text, const std::string& link);
    void OnPointerClick(engine::ui::PointerEventData& data) override;
};
