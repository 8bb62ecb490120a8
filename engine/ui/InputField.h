#pragma once
// A single-line text field: a press gives it focus, the window's typing edits its text at the caret
// (Backspace, Delete, the arrows, Home and End move or erase), Enter submits, a press elsewhere ends the
// edit. Its label shows the text, a blinking caret shows where typing goes, a placeholder shows while empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Image;
class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    // Most characters the text takes; 0 for no limit.
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // seconds shown, then as long hidden
    int caretWidth = 2;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};

    // Raised after every change by typing, with the new text.
    Event<const std::string&> onValueChanged;
    // Raised when the edit ends: Enter, or focus lost.
    Event<const std::string&> onEndEdit;
    // Raised when the player presses Enter, before the edit ends.
    Event<const std::string&> onSubmit;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    const std::string& text() const { return text_; }
    // Sets the text as the game's own (no change event); the caret goes to its end.
    void SetTextWithoutNotify(std::string text);
    void SetText(std::string text);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* label);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = Handle<Graphic>(g); }
    // The caret drawn in the label; made with the label.
    Image* caret() const { return caret_.get(); }

    bool isFocused() const { return focused_; }
    // Where typing goes, in characters from the start.
    int caretPosition() const { return caretPosition_; }
    void SetCaretPosition(int position);

    // Takes or ends focus through the event system's selection (directly when there is none).
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

private:
    void Focus();
    void Unfocus(bool endEdit);
    bool Insert(const std::string& typed);
    bool Erase(int from);
    void Show();
    void MakeCaret();
    // The caret's place before character `index` of the label, in the label's local space.
    float CaretX(int index) const;
    void PlaceCaret();

    std::string text_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<Image> caret_;
    bool focused_ = false;
    int caretPosition_ = 0;
    float blinkStart_ = 0;
};

}  // namespace engine::ui
