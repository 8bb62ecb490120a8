#pragma once
// Fits a rectangle to the screen's safe area once, when it is created.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class SafeAreaFitter : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> rect;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};
