/*
 * Builds up a typed number as text, shows it as it grows, and turns it into a float for a
 * callback. Open stores the callback, Call_Clear and Call_Add edit keyCode and refresh the label,
 * and Call_SetValue closes the panel and runs the conversion. The text and the callback stay on
 * the component between these calls, so Open has to come before a value can reach its receiver.
 */
#include "shell/devtools/Debug_Keypad.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Debug_Keypad)

namespace {
// The digits as a whole number; none when a character is not a digit.
std::optional<double> Digits(const std::string& text) {
    // Empty text gives 0 rather than none, so a missing fraction counts as zero.
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

void Debug_Keypad::Fields(engine::FieldVisitor& v) {
    v("keyCode", keyCode);
    v("resutlText", resutlText);
    v("canvasGroup", canvasGroup);
}

void Debug_Keypad::SetShown(bool _shown) {
    if (!canvasGroup) return;
    canvasGroup->alpha = _shown ? 1.0f : 0.0f;
    canvasGroup->blocksRaycasts = _shown;
}

void Debug_Keypad::Open(std::function<void(float)> _onSetValue) {
    Call_Clear();
    SetShown(true);
    onSetValue = std::move(_onSetValue);
}

void Debug_Keypad::Call_Clear() {
    keyCode.clear();
    UpdateKeyCode();
}

void Debug_Keypad::Call_Add(const std::string& _key) {
    if (_key == ",") {
        if (keyCode.find(',') != std::string::npos) return;
        if (keyCode.empty()) keyCode = "0";
    }
    keyCode += _key;
    UpdateKeyCode();
}

void Debug_Keypad::Call_SetValue() {
    // Hiding comes first, so the panel closes even when the text is empty or unreadable and no
    // callback runs.
    SetShown(false);
    TransformToNumeric();
}

void Debug_Keypad::UpdateKeyCode() {
    if (resutlText) resutlText->SetText(keyCode);
}

std::optional<float> Debug_Keypad::Return_Value(const std::string& _keyCode) {
    if (_keyCode.empty()) return std::nullopt;
    const size_t comma = _keyCode.find(',');
    const std::string whole = _keyCode.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? std::string() : _keyCode.substr(comma + 1);
    // For "12,05" the parts are 12 and 5; dividing 5 by 10^2, from the two characters typed, keeps
    // the leading zero and gives 12.05.
    const std::optional<double> a = Digits(whole), b = Digits(fraction);
    if (!a || !b) return std::nullopt;
    // An empty part after the comma adds nothing: "3," is 3.
    return static_cast<float>(*a + *b / std::pow(10.0, static_cast<double>(fraction.size())));
}

void Debug_Keypad::TransformToNumeric() {
    if (keyCode.empty()) return;
    const std::optional<float> value = Return_Value(keyCode);
    if (!value) {
        engine::Log::Warning("Debug keypad: '" + keyCode + "' is no number");
        return;
    }
    if (onSetValue) onSetValue(*value);
}
