#pragma once
// Marks a viewpoint of the free debug camera while it is enabled.

#include "engine/core/Component.h"

class GodCameraPivot : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    bool registered_ = false;
};
