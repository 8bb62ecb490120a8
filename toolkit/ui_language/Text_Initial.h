#pragma once
// Styles a label's first letter larger and in its own colour, and the rest upper-cased in another colour,
// each time the label's text changes.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Text_Controller;

class Text_Initial : public engine::Component {
public:
    engine::Handle<Text_Controller> controller;
    engine::Handle<engine::ui::Text> text;
    std::string initialColorHex;
    std::string restColorHex = "FFFFFF";
    float initialSizeMultiplier = 1.35f;
    bool subscribed = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { Register(); }
    void Start() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override;
    void FixInitial();

    // The markup for `text` at font size `size`.
    std::string Styled(const std::string& text, int size) const;

private:
    void Register();
};
