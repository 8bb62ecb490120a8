#pragma once
// A numeric keypad panel for entering a value by touch: digits and one decimal comma, cleared on opening,
// hidden again when the value is set, which hands the number to the callback given at opening.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class Debug_Keypad : public engine::Component {
public:
    std::string keyCode;
    engine::Handle<engine::ui::Text> resutlText;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    std::function<void(float)> onSetValue;

    // Clears, shows the panel and keeps the callback.
    void Open(std::function<void(float)> _onSetValue);
    void Call_Clear();
    // A digit or ",": a second comma is ignored, a comma typed first gets a "0" before it.
    void Call_Add(const std::string& _key);
    // Hides the panel, then hands the value on.
    void Call_SetValue();
    void UpdateKeyCode();
    void TransformToNumeric();

    // The number typed: "a,b" is a + b / 10^(digits of b), "a," is a; none when nothing was typed or the
    // text is no number.
    static std::optional<float> Return_Value(const std::string& _keyCode);

    void Fields(engine::FieldVisitor& v) override;

private:
    void SetShown(bool _shown);
};
