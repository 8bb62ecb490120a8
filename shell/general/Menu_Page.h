#pragma once
// The base of the stand-alone menu's pages: its canvas controller, whether the garage camera must stay
// still while it is open, and the events of opening and closing it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/GraphicRaycaster.h"
#include "toolkit/ui_utils/CanvasController.h"

class Menu_Page : public engine::Component {
public:
    engine::Handle<CanvasController> canvasController;
    engine::Handle<engine::ui::GraphicRaycaster> graphicRaycaster;
    bool blockCamera = true;
    engine::Event<> onOpenPage;
    engine::Event<> onClosePage;

    // The raycaster on the page's object, looked up once.
    engine::ui::GraphicRaycaster* GraphicRaycaster();
    virtual void OpenPage();
    virtual void ClosePage();

    void Fields(engine::FieldVisitor& v) override;
};
