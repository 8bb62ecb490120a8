/*
 * Looks up the text of a code in the current language and writes it to a label. Start and enable
 * both register and refresh; disable and destruction unregister. The last language and code are
 * remembered, so an unchanged pair costs no lookup.
 */
#include "toolkit/ui_language/Text_Controller.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/language/Language_System.h"

namespace {
using Handler = void (Text_Controller::*)();
// The declared type selects the overload without arguments; the bare name would be ambiguous.
constexpr Handler kOnLanguage = &Text_Controller::UpdateText;
}  // namespace

void Text_Controller::Fields(engine::FieldVisitor& v) {
    v("text", text);
    v("textCode", textCode);
}

void Text_Controller::Register() {
    if (!subscribed) {
        Language_System::onLanguageChangeAction.Add(this, kOnLanguage);
        subscribed = true;
    }
    UpdateText(textCode);
}

void Text_Controller::Unregister() {
    Language_System::onLanguageChangeAction.Remove(this, kOnLanguage);
    subscribed = false;
}

void Text_Controller::UpdateText() {
    if (!textCode.empty()) UpdateText(textCode);
}

void Text_Controller::UpdateText(const std::string& code) {
    _language = Language_System::Return_CurrentLanguage();
    // Clearing raises no change event, but the pair is still recorded so that a later real code
    // counts as new.
    if (_language.empty() || code.empty()) {
        if (text && !text->text().empty()) text->SetText("");
        currentLanguage = _language;
        currentTextCode = code;
        return;
    }
    if (_language == currentLanguage && code == currentTextCode) return;
    currentLanguage = _language;
    currentTextCode = code;
    _newTextString = Language_System::Return_StringFromXmlWithCode(code);
    if (text && text->text() != _newTextString) {
        text->SetText(_newTextString);
        // Listeners run after the label holds its new text, so they can measure or restyle it.
        onTextChangeAction.Invoke();
    }
}

ENGINE_REGISTER_AS(engine::Component, Text_Controller, "Text_Controller")
