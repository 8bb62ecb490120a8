#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("options", options);
    v("value", value_);
    v("captionText", captionText_);
}

int Dropdown::Clamp(int value) const {
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    value = Clamp(value);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText();
    if (!caption) return;
    caption->SetText(options.empty() ? std::string() : options[Clamp(value_)].text);
}

void Dropdown::Show() {
    if (IsInteractable()) expanded_ = true;
}
void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Choose(int index) {
    if (!expanded_) return;
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (expanded_) Hide();
    else Show();
}

ENGINE_REGISTER_AS(engine::Component, Dropdown, "Dropdown")

}  // namespace engine::ui
