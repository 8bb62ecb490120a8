#pragma once
// The options menu: the shell's options page, with the meta game's privacy block (hidden, but kept in the
// layout, during a race) and its button to open the advertising-consent form again.

#include <memory>

#include "meta/menus/MenuBase.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

class OptionsPage;

class MenuBase_Options : public MenuBase {
public:
    engine::Handle<engine::ui::CanvasGroup> privacyCanvasGroup;
    engine::Handle<engine::ui::RectTransform> privacyRectTransform;
    // The shell's options page shown in the menu (its sprites live with it).
    std::unique_ptr<OptionsPage> page;

    MenuBase_Options();
    ~MenuBase_Options() override;

    void RaceMode(bool _inRace);
    void Rebuild();
    void Call_ModifyConsent();

    void Fields(engine::FieldVisitor& v) override;
};
