#pragma once
// One named screen of the meta game: its root object and canvas are switched on and off together.
// Screens derive from it and add their own per-frame step (`Update`) and show behaviour.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class MenuBase : public engine::Component {
public:
    engine::Handle<engine::GameObject> mainGO;
    engine::Handle<engine::ui::Canvas> canvas;
    std::string menuName;

    const std::string& MenuName() const { return menuName; }

    virtual void Show();
    virtual void ShowComplete() {}
    virtual void Hide();
    void ShowWait() { ShowComplete(); }
    void HideWait();
    // The back button of a screen.
    void Call_Back();

    void Fields(engine::FieldVisitor& v) override;
};
