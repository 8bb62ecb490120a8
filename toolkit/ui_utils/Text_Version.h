#pragma once
// A label that shows "V: " and the application's version when it starts.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Text_Version : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;

    void Fields(engine::FieldVisitor& v) override { v("text", text); }
    void Start() override;
};
