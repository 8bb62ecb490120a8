#pragma once
// A choice among text options: the caption shows the chosen one; a click opens the list (a copy of the
// template with one item per option), and choosing an entry sets the value and raises `onValueChanged`.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        void Fields(FieldVisitor& v) { v("text", text); }
    };

    std::vector<OptionData> options;
    Event<int> onValueChanged;

    void Fields(FieldVisitor& v) override;

    int value() const { return value_; }
    // Clamped to the options; raises the event when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Text* captionText() const { return captionText_.get(); }
    // The list shown while open: an inactive object holding one item (a `DropdownItem` with its label).
    GameObject* listTemplate() const { return template_.get(); }
    void SetTemplate(GameObject* t) { template_ = Handle<GameObject>(t); }
    // The open list, or none.
    GameObject* list() const { return list_.get(); }
    void SetCaptionText(Text* text) { captionText_ = Handle<Text>(text); }

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    bool isExpanded() const { return expanded_; }
    void Show();
    void Hide();
    // Picks an entry of the open list.
    void Choose(int index);

    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    int Clamp(int value) const;
    void BuildList();
    int value_ = 0;
    Handle<Text> captionText_;
    Handle<GameObject> template_;
    Handle<GameObject> list_;
    bool expanded_ = false;
};

}  // namespace engine::ui
