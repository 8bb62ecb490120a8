/*
 * Switches its own object on or off by comparing the current language with the target, at start
 * and on each language change.
 */
#include "toolkit/ui_language/Language_GameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/language/Language_System.h"

void Language_GameObject::Start() {
    if (!registered_) {
        Language_System::onLanguageChangeAction.Add(this, &Language_GameObject::UpdateValue);
        registered_ = true;
    }
    UpdateValue();
}

void Language_GameObject::OnDestroy() {
    if (registered_) Language_System::onLanguageChangeAction.Remove(this, &Language_GameObject::UpdateValue);
    registered_ = false;
}

void Language_GameObject::UpdateValue() {
    _language = Language_System::Return_CurrentLanguage();
    // This can deactivate the object itself, so the handler stays registered until destruction;
    // dropping it on disable would leave nothing to switch the object back on.
    gameObject()->SetActive(_language == targetLanguage);
}

ENGINE_REGISTER_AS(engine::Component, Language_GameObject, "Language_GameObject")
