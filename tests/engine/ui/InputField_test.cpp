// The single-line text field: focus by a press, typing at the caret from the input layer, erasing,
// caret keys, Enter, the end of an edit, limits on what it takes, and its blinking caret.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using Kind = engine::TextEdit::Kind;

namespace {

// One field at (100, 100) and an image at (500, 400) to press when an edit should end. Keys are
// scripted: Type and Edit queue input, and the next RunFrame delivers it.
class Field : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ScriptKeys();
        field = MakeField("Viewpoint", {100, 100});
        PlaceImage(canvasObject, "Elsewhere", {500, 400}, {100, 40});
    }
    // A field of 200 × 40 pixels at `at` (lower-left): a background that takes the press, and a label.
    InputField* MakeField(const std::string& name, Vector2 at) {
        Image* back = PlaceImage(canvasObject, name, at, {200, 40});
        auto* f = back->gameObject()->AddComponent<InputField>();
        auto* label = Place(back->gameObject(), "Text", {5, 5}, {190, 30})->gameObject()->AddComponent<Text>();
        label->fontSize = 20;
        // The label lies over the background, so it must let the press through to the image that
        // carries the field.
        label->raycastTarget = false;
        f->SetTextComponent(label);
        f->SetTargetGraphic(back);
        // Every field made here reports to the same three lists, so with two fields they do not
        // tell which one raised an event.
        f->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        f->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
        f->onSubmit.Add([this](const std::string& s) { submitted.push_back(s); });
        return f;
    }
    // A press near the field's right end: the caret goes after the text.
    void Focus() { Tap({290, 120}); }

    InputField* field = nullptr;
    std::vector<std::string> changes, ended, submitted;
};

// One scripted key. `text` is used by Insert alone.
struct Edit {
    Kind kind;
    std::string text;
};

TEST_F(Field, TypingEditsTheTextAtTheCaret) {
    struct Case {
        const char* name;
        std::string start;
        InputField::ContentType type;
        // 0 means no limit.
        int limit;
        std::vector<Edit> edits;
        std::string text;
        int caret;
    };
    using T = InputField::ContentType;
    // In the number case "-1a2-" leaves "-12", as the letter and the second minus are refused. At
    // the start "-7" is refused whole, since neither character may stand before the minus. One
    // step right and a 7 then give "-712" with the caret at 2.
    const Case cases[] = {
        {"typed at the end", "", T::Standard, 0, {{Kind::Insert, "12"}, {Kind::Insert, "3"}}, "123", 3},
        {"backspace erases before the caret", "abc", T::Standard, 0, {{Kind::Backspace, ""}}, "ab", 2},
        {"typing goes where the caret was moved", "ac", T::Standard, 0, {{Kind::CaretLeft, ""}, {Kind::Insert, "b"}},
         "abc", 2},
        {"delete erases after the caret", "abc", T::Standard, 0, {{Kind::CaretHome, ""}, {Kind::Delete, ""}}, "bc", 0},
        {"nothing before the start or past the end", "ab", T::Standard, 0,
         {{Kind::CaretHome, ""}, {Kind::Backspace, ""}, {Kind::CaretLeft, ""}, {Kind::CaretEnd, ""},
          {Kind::Delete, ""}, {Kind::CaretRight, ""}},
         "ab", 2},
        {"a character of two bytes is erased whole", "", T::Standard, 0,
         {{Kind::Insert, "a\xc3\xa9"}, {Kind::Backspace, ""}, {Kind::Insert, "b"}}, "ab", 2},
        {"control characters and damaged bytes are dropped", "", T::Standard, 0,
         {{Kind::Insert, "a\tb\n\xc3"}, {Kind::Insert, "\xffz"}}, "abz", 3},
        {"a limit stops typing", "", T::Standard, 3, {{Kind::Insert, "12345"}}, "123", 3},
        {"numbers take digits and a leading minus", "", T::IntegerNumber, 0,
         {{Kind::Insert, "-1a2-"},
          {Kind::CaretHome, ""},
          {Kind::Insert, "-7"},  // nothing before the minus
          {Kind::CaretRight, ""},
          {Kind::Insert, "7"}},
         "-712", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Set while the field has no focus. The press that follows puts the caret after this text,
        // which is where each case's edits begin.
        field->SetTextWithoutNotify(c.start);
        Focus();
        ASSERT_TRUE(field->isFocused());
        // All edits are queued first and applied in order within the single frame below.
        for (const Edit& e : c.edits)
            e.kind == Kind::Insert ? keys->Type(e.text) : keys->Edit(e.kind);
        Engine::RunFrame();
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretPosition(), c.caret);
        EXPECT_EQ(field->textComponent()->text(), c.text) << "the label shows what was typed";
        // Ends the edit, so the next case can change type, limit and text on a field without
        // focus.
        Tap({550, 420});
        EXPECT_FALSE(field->isFocused());
    }
}

TEST_F(Field, APressFocusesAndAPressElsewhereEndsTheEdit) {
    // Typed before any field has focus. It must be dropped, not kept for later: `changes` below
    // holds the "3" alone.
    keys->Type("lost");
    Engine::RunFrame();
    EXPECT_EQ(field->text(), "") << "typing without focus reaches no field";
    EXPECT_FALSE(Input::textInputActive());
    Focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(keys->textInputActive()) << "a phone shows its keyboard";
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    keys->Type("3");
    Engine::RunFrame();
    EXPECT_EQ(changes, std::vector<std::string>{"3"});
    EXPECT_TRUE(ended.empty());
    Tap({550, 420});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(keys->textInputActive());
    EXPECT_EQ(ended, std::vector<std::string>{"3"});
    // Leaving the field ends the edit but does not submit it; only Enter does that.
    EXPECT_TRUE(submitted.empty());
    // The field keeps its text after the edit but takes no more typing.
    keys->Type("9");
    Engine::RunFrame();
    EXPECT_EQ(field->text(), "3");
}

TEST_F(Field, EnterSubmitsOnceAndEndsTheEdit) {
    Focus();
    keys->Type("2");
    keys->Edit(Kind::Submit);
    keys->Type("5");  // after Enter in the same frame
    Engine::RunFrame();
    // Submit ends the edit as soon as it is reached, so the "5" behind it finds no focused field.
    EXPECT_EQ(field->text(), "2");
    // Enter raises both onSubmit and onEndEdit, each once.
    EXPECT_EQ(submitted, std::vector<std::string>{"2"});
    EXPECT_EQ(ended, std::vector<std::string>{"2"});
    EXPECT_EQ(changes, std::vector<std::string>{"2"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(Field, PressingASecondFieldMovesTheFocus) {
    InputField* scene = MakeField("Scene", {100, 200});
    Focus();
    keys->Type("1");
    Engine::RunFrame();
    // Inside the second field, which covers x 100 to 300 and y 200 to 240.
    Tap({150, 220});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(scene->isFocused());
    // Focus passes from one field to the other in a single press. The first field's loss of focus
    // must not leave text input switched off for the second.
    EXPECT_TRUE(keys->textInputActive());
    keys->Type("Track");
    Engine::RunFrame();
    EXPECT_EQ(field->text(), "1");
    EXPECT_EQ(scene->text(), "Track");
}

TEST_F(Field, ASwitchedOffFieldTakesNoFocusAndADisabledOneDropsIt) {
    field->interactable = false;
    Focus();
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    Focus();
    ASSERT_TRUE(field->isFocused());
    // Focus, text input and the selection are checked without running a frame, so deactivating the
    // object has to release them at once.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(keys->textInputActive());
    EXPECT_TRUE(ended.empty()) << "a field that goes away confirms nothing";
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(Field, CaretFollowsTheTextAndBlinksWhileFocused) {
    Engine::RunFrame();
    ASSERT_TRUE(field->caret());
    // The caret object exists without focus; whether it shows is a matter of enabled() alone.
    EXPECT_FALSE(field->caret()->enabled()) << "no caret without focus";
    Focus();
    EXPECT_TRUE(field->caret()->enabled());
    // The caret's x with no text, used below as the zero point for measuring digits.
    const float empty = field->caret()->rectTransform()->anchoredPosition.x;
    keys->Type("444");
    Engine::RunFrame();
    const float typed = field->caret()->rectTransform()->anchoredPosition.x;
    EXPECT_GT(typed - empty, 20) << "three digits of 20 pixels";
    keys->Edit(Kind::CaretLeft);
    Engine::RunFrame();
    const float moved = field->caret()->rectTransform()->anchoredPosition.x;
    // One digit back from the end still leaves two digits before the caret, so it must stand
    // strictly between the two earlier positions.
    EXPECT_LT(moved, typed);
    EXPECT_GT(moved, empty);
    // Hidden for the second half of each blink, shown again by the next key.
    const int frames = static_cast<int>(field->caretBlinkRate / Time::virtualFrameTime()) + 2;
    // The count takes caretBlinkRate as the seconds the caret stays visible: 0.5 at 0.125 a frame
    // would be 4 + 2 = 6 frames. The extra two make up for rounding down and get past the moment
    // of change.
    Engine::RunFrames(frames);
    EXPECT_FALSE(field->caret()->enabled());
    // Any caret key restarts the blink in its visible half, so the caret can be seen while it
    // moves.
    keys->Edit(Kind::CaretEnd);
    Engine::RunFrame();
    EXPECT_TRUE(field->caret()->enabled());
    // A press just past the second of four digits puts the caret after it.
    field->SetTextWithoutNotify("4444");
    Engine::RunFrame();
    // Relies on the caret standing after the fourth digit, so its distance from the zero point is
    // four digit widths.
    const float digit = (field->caret()->rectTransform()->anchoredPosition.x - empty) / 4;
    // 2.3 digits in is within the third digit but nearer its left edge, so the caret goes to 2,
    // not 3.
    Tap({105 + empty + 2.3f * digit, 120});  // the label's lower-left is at (105, 105)
    EXPECT_EQ(field->caretPosition(), 2);
}

}  // namespace
