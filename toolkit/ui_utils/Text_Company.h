#pragma once
// A label that shows the application's company name when it starts.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Text_Company : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;

    void Fields(engine::FieldVisitor& v) override { v("text", text); }
    void Start() override;
};
