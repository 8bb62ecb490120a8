#include "toolkit/ui_language/Dropdown_Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "toolkit/language/Language_System.h"

void Dropdown_Controller::Fields(engine::FieldVisitor& v) {
    v("dropdown", dropdown);
    v("indexes", indexes);
}

void Dropdown_Controller::OnEnable() { Language_System::onLanguageChangeAction.Add(this, &Dropdown_Controller::UpdateDropdown); }
void Dropdown_Controller::OnDisable() {
    Language_System::onLanguageChangeAction.Remove(this, &Dropdown_Controller::UpdateDropdown);
}

void Dropdown_Controller::Set_Indexes(std::vector<std::string> codes) {
    indexes = std::move(codes);
    UpdateDropdown();
}

void Dropdown_Controller::UpdateDropdown() {
    if (!dropdown) dropdown = engine::Handle<engine::ui::Dropdown>(GetComponent<engine::ui::Dropdown>());
    engine::ui::Dropdown* d = dropdown.get();
    if (!d) return;
    int selected = d->value();
    d->ClearOptions();
    std::vector<std::string> texts;
    for (const std::string& code : indexes) texts.push_back(Language_System::Return_StringFromXmlWithCode(code));
    d->AddOptions(texts);
    // The same entry stays chosen: a language change is no new choice, so no change is announced.
    d->SetValueWithoutNotify(selected);
    // A position past the new list keeps the caption the dropdown shows for its last entry.
    if (selected >= 0 && selected < static_cast<int>(indexes.size()) && d->captionText())
        d->captionText()->SetText(Language_System::Return_StringFromXmlWithCode(indexes[selected]));
}

ENGINE_REGISTER_AS(engine::Component, Dropdown_Controller, "Dropdown_Controller")
