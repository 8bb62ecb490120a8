/*
 * Holds the chosen index, mirrors its text in the caption and builds the open list from a
 * template. A click toggles between Show and Hide; Show copies the template and fills one entry
 * per option, and Choose closes that list before setting the value. Disabling the dropdown closes
 * it too.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("options", options);
    v("value", value_);
    v("captionText", captionText_);
    v("template", template_);
}

int Dropdown::Clamp(int value) const {
    // The empty case is split off because std::clamp needs its upper bound not below the lower.
    // With 3 options, 7 becomes 2.
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    value = Clamp(value);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    // Raised last, so listeners see the new value and caption.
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
    // Resets the value without raising `onValueChanged`.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText();
    if (!caption) return;
    // Clamped again because `options` is public and can shrink without `value_` being adjusted.
    caption->SetText(options.empty() ? std::string() : options[Clamp(value_)].text);
}

void Dropdown::Show() {
    if (!IsInteractable() || expanded_) return;
    expanded_ = true;
    BuildList();
}

void Dropdown::Hide() {
    expanded_ = false;
    if (list_) Destroy(list_.get());
    list_.reset();
}

void Dropdown::BuildList() {
    GameObject* t = listTemplate();
    if (!t) return;  // without a template the list is a state only (tools choose through Choose)
    GameObject* list = Instantiate(*t, t->transform()->parent());
    list->SetName("Dropdown List");
    // Stored before the item lookup, so Hide can destroy even a list without an item.
    list_ = Handle<GameObject>(list);
    // `true` includes inactive objects, needed as the template is kept inactive.
    DropdownItem* item = list->GetComponentInChildren<DropdownItem>(true);
    if (!item) return;
    Transform* holder = item->transform()->parent();
    for (size_t i = 0; i < options.size(); ++i) {
        // The template's own item becomes the first entry; the others are copies of it.
        DropdownItem* entry = i == 0 ? item : Instantiate(*item->gameObject(), holder)->GetComponent<DropdownItem>();
        entry->index = static_cast<int>(i);
        entry->SetDropdown(this);
        entry->gameObject()->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        if (Text* label = entry->label()) label->SetText(options[i].text);
    }
    // With no options the template's item was never filled, so it is hidden.
    if (options.empty()) item->gameObject()->SetActive(false);
    list->SetActive(true);
}

void Dropdown::Choose(int index) {
    if (!expanded_) return;
    // Closed first, so `onValueChanged` listeners find the dropdown collapsed.
    Hide();
    SetValue(index);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (expanded_) Hide();
    else Show();
}

ENGINE_REGISTER_AS(engine::Component, Dropdown, "Dropdown")

}  // namespace engine::ui
