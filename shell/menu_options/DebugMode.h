#pragma once
// A developer's canvas, shown only when the settings' debug flag is set.

#include "engine/core/Component.h"

class CanvasController;

class DebugMode : public engine::Component {
public:
    engine::Handle<CanvasController> canvasController;
    bool debugMode = true;

    void OnEnable() override;
    void UpdateUIState(bool _state);
};
