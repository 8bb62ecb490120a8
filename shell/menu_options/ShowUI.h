#pragma once
// Shows or hides a branch of the interface with the show-interface setting, following every change.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class CanvasGroup;
}

class ShowUI : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    // Alpha 1 when shown, 0 when hidden; input is left as it is.
    void UpdateUIState(bool _state);

private:
    engine::Delegate<void(bool)> listener_{this, &ShowUI::UpdateUIState};
    bool listening_ = false;
};
