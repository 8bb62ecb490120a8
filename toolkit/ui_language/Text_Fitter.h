#pragma once
// Rebuilds the parent's layout at once whenever its label's text changes.

#include "engine/core/Component.h"

class Text_Controller;

class Text_Fitter : public engine::Component {
public:
    engine::Handle<Text_Controller> text;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
};
