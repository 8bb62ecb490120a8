#pragma once
// A light source: directional (the sun), point or spot, with colour, intensity and range.

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    int cullingMask = ~0;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
