#pragma once
// Gives a camera one far cull distance per render layer (0: the camera's own far plane), applied when it
// starts and again whenever the race camera replaces the distances.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"

class CameraCullingLayer : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    std::vector<float> farClippingDistances = std::vector<float>(engine::kLayerCount, 0.0f);

    void ApplyCullingDistances();

    void Fields(engine::FieldVisitor& v) override {
        v("cam", cam);
        v("farClippingDistances", farClippingDistances);
    }
    void Start() override { ApplyCullingDistances(); }
};
