#pragma once
// Hides another interface while the free debug camera is on.

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

class GodCameraCanvas : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasgroup;
    bool subscribed = false;

    void CanvasState(bool state);
    void Fields(engine::FieldVisitor& v) override { v("canvasgroup", canvasgroup); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};
