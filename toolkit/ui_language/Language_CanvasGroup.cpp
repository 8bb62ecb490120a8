#include "toolkit/ui_language/Language_CanvasGroup.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/language/Language_System.h"

void Language_CanvasGroup::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("targetLanguage", targetLanguage);
    v("alpha", alpha);
    v("blocksRaycasts", blocksRaycasts);
    v("interactable", interactable);
}

// Registered at start and at every enable, unregistered once per disable and once at destruction: it
// stays registered while disabled, and a destroyed group leaves nothing behind.
void Language_CanvasGroup::Register() {
    Language_System::onLanguageChangeAction.Add(this, &Language_CanvasGroup::UpdateValue);
    UpdateValue();
}

void Language_CanvasGroup::Unregister() {
    Language_System::onLanguageChangeAction.Remove(this, &Language_CanvasGroup::UpdateValue);
}

void Language_CanvasGroup::UpdateValue() {
    _language = Language_System::Return_CurrentLanguage();
    engine::ui::CanvasGroup* g = canvasGroup.get();
    if (!g) return;
    bool match = _language == targetLanguage;
    g->alpha = match ? alpha : 0;
    g->blocksRaycasts = match && blocksRaycasts;
    g->interactable = match && interactable;
}

ENGINE_REGISTER_AS(engine::Component, Language_CanvasGroup, "Language_CanvasGroup")
