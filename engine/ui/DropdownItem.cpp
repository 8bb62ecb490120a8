/*
 * Passes a tap on the entry to its dropdown as Choose(index); without a dropdown the tap does
 * nothing, and Fields visits the label but not the dropdown or index.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void DropdownItem::Fields(FieldVisitor& v) { v("label", label_); }
void DropdownItem::SetLabel(Text* text) { label_ = Handle<Text>(text); }
void DropdownItem::SetDropdown(Dropdown* d) { dropdown_ = Handle<Dropdown>(d); }

void DropdownItem::OnPointerClick(PointerEventData&) {
    if (dropdown_) dropdown_->Choose(index);
}

ENGINE_REGISTER_AS(engine::Component, DropdownItem, "DropdownItem")

}  // namespace engine::ui
