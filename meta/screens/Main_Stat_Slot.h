#pragma once
// One level marker of a stat: filled, open, or filled on a completed stat; hidden markers leave the layout.

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class LayoutElement;
}  // namespace engine::ui

class Main_Stat_Slot : public engine::Component {
public:
    engine::Handle<engine::ui::LayoutElement> layoutElement;
    engine::Handle<engine::ui::CanvasGroup> unlockedCanvasGroup, maxCanvasGroup, lockedCanvasGroup;

    void Unlocked();
    void Locked();
    void Max();
    void Hide();

    void Fields(engine::FieldVisitor& v) override;

private:
    void Face(engine::ui::CanvasGroup* shown, bool inLayout);
};
