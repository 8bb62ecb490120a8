/*
 * Edits one line of UTF-8 text from the frame's typed input and keeps a label, a placeholder and a
 * blinking caret in step with it. Focus follows selection: OnSelect and OnDeselect lead to Focus
 * and Unfocus, and OnUpdateSelected applies typing only while focused_ is set. The caret position
 * counts characters while text_ is stored in bytes, so each edit converts through ByteOffset. Show
 * passes text changes to the label, and PlaceCaret, run again in LateUpdate, draws the caret from
 * the current state.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx.
bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Bytes of the UTF-8 sequence starting at `s[i]`, or 0 when it is damaged.
size_t SequenceLength(const std::string& s, size_t i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the string counts as damaged too.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!Continuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return n;
}

int CodePoints(const std::string& s) {
    int n = 0;
    // Counts the bytes that start a character, so a two-byte letter such as é adds one.
    for (unsigned char b : s) n += !Continuation(b);
    return n;
}

// Byte offset of character `index` (clamped to the end).
size_t ByteOffset(const std::string& s, int index) {
    size_t i = 0;
    // In "aé", three bytes long, index 1 gives offset 1, index 2 gives 3, and larger indexes also
    // give 3.
    for (int n = 0; i < s.size() && n < index; ++n) {
        ++i;
        while (i < s.size() && Continuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("contentType", contentType);
    v("characterLimit", characterLimit);
    v("caretBlinkRate", caretBlinkRate);
    v("caretWidth", caretWidth);
    v("caretColor", caretColor);
    v("text", text_);
    v("textComponent", textComponent_);
    v("placeholder", placeholder_);
}

// Fields can fill in the text and the label without updating what is shown, so the display is
// brought up to date here.
void InputField::Awake() {
    MakeCaret();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field that goes away mid-edit drops its focus without ending the edit: nothing was confirmed.
    Unfocus(false);
    // Focus is already dropped at this point, so a deselect caused by this call finds focused_
    // false and raises no onEndEdit. Clearing the selection first could end the edit as if it were
    // confirmed.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    caretPosition_ = CodePoints(text_);
    Show();
}

// Unlike SetTextWithoutNotify this raises onValueChanged, though not for identical text. Neither
// applies characterLimit or contentType, which are checked in Insert.
void InputField::SetText(std::string text) {
    if (text == text_) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* label) {
    textComponent_ = Handle<Text>(label);
    MakeCaret();
    Show();
}

void InputField::SetCaretPosition(int position) {
    caretPosition_ = std::clamp(position, 0, CodePoints(text_));
    // Restarting the blink makes the caret visible right after it moves.
    blinkStart_ = Time::unscaledTime();
}

void InputField::ActivateInputField() {
    if (EventSystem* es = EventSystem::current())
        es->SetSelectedGameObject(gameObject());
    else
        Focus();
}

void InputField::DeactivateInputField() {
    EventSystem* es = EventSystem::current();
    // When this object is selected, focus ends through OnDeselect. Otherwise it is ended directly,
    // which does nothing if the field has no focus.
    if (es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    else
        Unfocus(true);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Selected while it could not take typing (switched off then), it takes focus at the next press.
    Focus();
    Text* label = textComponent_.get();
    RectTransform* rt = label ? label->rectTransform() : nullptr;
    // Focus refuses a field that is disabled or not interactable, so a press there must not move
    // the caret.
    if (!focused_ || !rt) return;
    // The caret goes to the gap between characters nearest to the press.
    const float x = rt->WorldToLocal(data.position).x;
    const int count = CodePoints(text_);
    // A press beyond the last midpoint lands at the end. With character edges at 0, 10 and 20, x =
    // 4 gives position 0, x = 12 gives 1 and x = 18 gives 2.
    int best = count;
    for (int i = 0; i < count; ++i)
        if (x < (CaretX(i) + CaretX(i + 1)) / 2) {
            best = i;
            break;
        }
    SetCaretPosition(best);
}

void InputField::OnSelect() { Focus(); }

void InputField::OnDeselect() { Unfocus(true); }

void InputField::Focus() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
    // Set before PlaceCaret, which shows the caret only when focused_ is true.
    focused_ = true;
    SetCaretPosition(CodePoints(text_));
    Input::SetTextInput(true);
    PlaceCaret();
}

void InputField::Unfocus(bool endEdit) {
    if (!focused_) return;
    // Cleared before the event goes out, so a handler that deactivates the field again returns at
    // the check above and onEndEdit is not raised twice.
    focused_ = false;
    Input::SetTextInput(false);
    PlaceCaret();
    if (endEdit) onEndEdit.Invoke(text_);
}

void InputField::OnUpdateSelected() {
    // An object can be selected without having focus, for example when it was not interactable at
    // that moment.
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    using Kind = TextEdit::Kind;
    const std::vector<TextEdit> typed = Input::typed();
    bool changed = false;
    for (const TextEdit& e : typed) {
        const int caret = caretPosition_;
        switch (e.kind) {
            case Kind::Insert:
                // The |= form runs the edit even when changed is already true; a short-circuiting
                // || would skip it.
                changed |= Insert(e.text);
                break;
            case Kind::Backspace:
                // Erase leaves the caret alone, so Backspace steps it back itself. Insert moves
                // the caret on its own.
                if (caret > 0 && Erase(caret - 1)) {
                    caretPosition_ = caret - 1;
                    changed = true;
                }
                break;
            case Kind::Delete:
                changed |= Erase(caret);
                break;
            case Kind::CaretLeft:
                caretPosition_ = std::max(0, caret - 1);
                break;
            case Kind::CaretRight:
                caretPosition_ = std::min(CodePoints(text_), caret + 1);
                break;
            case Kind::CaretHome:
                caretPosition_ = 0;
                break;
            case Kind::CaretEnd:
                caretPosition_ = CodePoints(text_);
                break;
            case Kind::Submit:
                Show();
                // Enter raises onValueChanged for edits made earlier in the same frame, then
                // onSubmit, and onEndEdit last through the deactivation.
                if (changed) onValueChanged.Invoke(text_);
                onSubmit.Invoke(text_);
                // Typing after Enter in the same frame no longer reaches the field.
                DeactivateInputField();
                return;
        }
    }
    // With no input the blink must run on undisturbed. Any typed entry, even a bare arrow key,
    // restarts it through SetCaretPosition.
    if (typed.empty()) return;
    SetCaretPosition(caretPosition_);
    if (!changed) return;
    Show();
    // Several edits in one frame give a single event, raised once the label already shows the
    // result.
    onValueChanged.Invoke(text_);
}

bool InputField::Insert(const std::string& typed) {
    bool changed = false;
    for (size_t i = 0; i < typed.size();) {
        const size_t n = SequenceLength(typed, i);
        if (n == 0) {
            ++i;  // a damaged byte is dropped, the rest still typed
            continue;
        }
        const std::string ch = typed.substr(i, n);
        i += n;
        const unsigned char first = static_cast<unsigned char>(ch[0]);
        if (n == 1 && (first < 0x20 || first == 0x7F)) continue;  // a single line holds no control characters
        // The limit counts characters, not bytes. With a limit of 3 and the text "ab", typing "cd"
        // leaves "abc".
        if (characterLimit > 0 && CodePoints(text_) >= characterLimit) break;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = first >= '0' && first <= '9' && n == 1;
            // A minus is taken only at the very start and only once, so typing "1-2" into an empty
            // field gives "12".
            const bool sign = ch == "-" && caretPosition_ == 0 && (text_.empty() || text_[0] != '-');
            if (!digit && !sign) continue;
            // Keeps digits from landing in front of an existing minus: with "-5" and the caret at
            // 0, a typed 3 is dropped.
            if (digit && caretPosition_ == 0 && !text_.empty() && text_[0] == '-') continue;
        }
        text_.insert(ByteOffset(text_, caretPosition_), ch);
        ++caretPosition_;
        changed = true;
    }
    return changed;
}

bool InputField::Erase(int from) {
    // Removes the whole character at index `from`, whatever its byte length. At or past the end
    // there is nothing to remove, and false tells the caller the text did not change.
    const size_t begin = ByteOffset(text_, from);
    if (begin >= text_.size()) return false;
    text_.erase(begin, ByteOffset(text_, from + 1) - begin);
    return true;
}

void InputField::Show() {
    if (Text* label = textComponent_.get()) label->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::MakeCaret() {
    Text* label = textComponent_.get();
    if (!label) return;
    // What the player types is shown as typed, on one line.
    label->supportRichText = false;
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    // The label settings above are applied on each call, but the caret object is created only
    // while there is none.
    if (caret_) return;
    auto* go = GameObject::Create("Caret", label->transform());
    go->AddComponent<RectTransform>();
    Image* image = go->AddComponent<Image>();
    image->raycastTarget = false;
    image->SetEnabled(false);
    caret_ = Handle<Image>(image);
}

// The label must not be null; both callers check it first. The character index is used directly as
// an index into the laid-out glyphs.
float InputField::CaretX(int index) const {
    Text* label = textComponent_.get();
    const std::vector<Text::PlacedGlyph> glyphs = label->Layout();
    if (index < static_cast<int>(glyphs.size())) return glyphs[index].pen.x;
    if (!glyphs.empty()) {
        const Text::PlacedGlyph& last = glyphs.back();
        Font* f = label->font();
        // After the last character the caret stands one advance beyond that glyph's pen position.
        return last.pen.x + (f ? f->GetGlyph(last.codepoint, last.size).advance : 0);
    }
    const Rect r = label->rectTransform() ? label->rectTransform()->rect() : Rect{};
    // With no glyphs, the alignment alone decides where the first character would go.
    return r.xMin() + AnchorX(label->alignment) * r.width;
}

void InputField::PlaceCaret() {
    Image* image = caret_.get();
    Text* label = textComponent_.get();
    if (!image || !label || !label->rectTransform()) return;
    const float since = Time::unscaledTime() - blinkStart_;
    // At a rate of 0.85 the cycle lasts 1.7 seconds: 2.0 seconds in, the remainder is 0.3 and the
    // caret shows. A rate of zero or less keeps it steady and also keeps fmod from dividing by
    // zero.
    const bool shown =
        focused_ && isActiveAndEnabled() && (caretBlinkRate <= 0 || std::fmod(since, 2 * caretBlinkRate) < caretBlinkRate);
    image->SetEnabled(shown);
    if (!shown) return;
    RectTransform* labelRect = label->rectTransform();
    const Rect r = labelRect->rect();
    Font* f = label->font();
    const float line = f ? f->lineHeight(label->fontSize) : static_cast<float>(label->fontSize);
    // The space left over by one line is split by the vertical alignment. In a label 40 high with
    // a line of 20, spacing 1 and an anchor of 0.5, the line starts 10 below the top edge.
    const float top = r.yMax() - AnchorY(label->alignment) * (r.height - line * label->lineSpacing);
    RectTransform* rt = image->rectTransform();
    // Anchored at the label's pivot, so positions are in the label's own space.
    rt->anchorMin = rt->anchorMax = labelRect->pivot;
    // The pivot is at the bottom centre, so the position below is the line's lower edge and the
    // caret grows upwards from it.
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {CaretX(caretPosition_), top - line * label->lineSpacing};
    rt->sizeDelta = {static_cast<float>(caretWidth), line};
    rt->Apply();
    image->color = caretColor;
}

// Typing and caret moves do not place the caret themselves, so this call makes them visible and
// also advances the blink.
void InputField::LateUpdate() { PlaceCaret(); }

ENGINE_REGISTER_AS(engine::Component, InputField, "InputField")

}  // namespace engine::ui
