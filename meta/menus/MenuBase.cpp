/*
 * Switches a screen's root object and canvas together. `Show` ends in the `ShowComplete` hook for
 * derived screens, while `Call_Back` goes through the manager so that its stack changes along with
 * the visible screen.
 */
#include "meta/menus/MenuBase.h"

#include "engine/core/TypeRegistry.h"
#include "meta/menus/MenuBase_Manager.h"

void MenuBase::Show() {
    if (mainGO) mainGO->SetActive(true);
    if (canvas) canvas->SetEnabled(true);
    ShowComplete();
}

void MenuBase::Hide() { HideWait(); }

void MenuBase::HideWait() {
    if (mainGO) mainGO->SetActive(false);
    if (canvas) canvas->SetEnabled(false);
}

void MenuBase::Call_Back() {
    if (MenuBase_Manager* manager = MenuBase_Manager::instance.get()) manager->GoBack();
}

void MenuBase::Fields(engine::FieldVisitor& v) {
    v("mainGO", mainGO);
    v("canvas", canvas);
    v("menuName", menuName);
}

ENGINE_REGISTER(engine::Component, MenuBase)
