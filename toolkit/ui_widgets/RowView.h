#pragma once
// A list row (also its template): a label and a background image whose colour is set from `baseColor`.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RowView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> textLabel;
    engine::Color color{1, 1, 1, 1};
    engine::Color baseColor{1, 1, 1, 1};
    engine::Handle<engine::ui::Image> bgImage;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};
