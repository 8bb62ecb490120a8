#pragma once
// One entry of an open dropdown list: its label, and a tap chooses its option.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Dropdown;
class Text;

class DropdownItem : public Component, public IPointerClickHandler {
public:
    int index = 0;

    void Fields(FieldVisitor& v) override;
    Text* label() const { return label_.get(); }
    void SetLabel(Text* text);
    void SetDropdown(Dropdown* d);
    void OnPointerClick(PointerEventData& data) override;

private:
    Handle<Text> label_;
    Handle<Dropdown> dropdown_;
};

}  // namespace engine::ui
