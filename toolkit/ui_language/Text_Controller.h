#pragma once
// A label that shows the text of a code in the current language and follows language changes; menus
// also show codes of their own through it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

class Text_Controller : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    std::string textCode;
    bool subscribed = false;
    std::string currentLanguage, currentTextCode;
    std::string _language;
    std::string _newTextString;
    engine::Event<> onTextChangeAction;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }

    // Shows `textCode` when it is set; also the language-change handler.
    void UpdateText();
    // Shows the text of `code`, leaving `textCode` as it is.
    void UpdateText(const std::string& code);

private:
    void Register();
    void Unregister();
};
