/*
 * Opening or closing a page here does no more than raise its event, so a derived page that
 * overrides either must call the base for handlers to run.
 */
#include "shell/general/Menu_Page.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Menu_Page)

void Menu_Page::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("graphicRaycaster", graphicRaycaster);
    v("blockCamera", blockCamera);
}

engine::ui::GraphicRaycaster* Menu_Page::GraphicRaycaster() {
    // A reference already set wins; while none is found, each call searches again.
    if (!graphicRaycaster) graphicRaycaster = gameObject()->GetComponent<engine::ui::GraphicRaycaster>();
    return graphicRaycaster.get();
}

void Menu_Page::OpenPage() {
    if (onOpenPage.HasHandlers()) onOpenPage.Invoke();
}

void Menu_Page::ClosePage() {
    if (onClosePage.HasHandlers()) onClosePage.Invoke();
}
