#pragma once
// The two front light sources of a car, placed on the model's front light points.

#include "engine/core/Component.h"
#include "engine/render/Light.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

class CarEffects_Lights : public engine::Component {
public:
    engine::Handle<engine::Light> frontLeftLight, frontRearLight;

    void Initialize(engine::Transform* _frontLightsFlareContainer, bool _lightsActive);
    void OnCarFrontLights(bool enable);
    void OnRespawn() {}
    void Deactivate() {}

    void Fields(engine::FieldVisitor& v) override {
        v("frontLeftLight", frontLeftLight);
        v("frontRearLight", frontRearLight);
    }
};
