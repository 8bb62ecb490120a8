#pragma once
// The light flares of a car: front, rear sides, rear centre and nitro sets placed on the model's light
// points and lit by the front-light, brake and nitro states.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

class CarEffects_Flares : public engine::Component {
public:
    using Set = std::vector<engine::Handle<engine::Renderer>>;
    engine::Handle<engine::Transform> frontFlaresContainer;
    Set frontFlares;
    engine::Handle<engine::Transform> rearSidesFlaresContainer;
    Set rearSidesFlares;
    engine::Handle<engine::Transform> rearCenterFlaresContainer;
    Set rearCenterFlares;
    engine::Handle<engine::Transform> nitroFlaresContainer;
    Set nitroFlares;
    bool flareActive = false;
    engine::Handle<engine::Material> frontLightsFlareMaterial, rearSideLightsFlareMaterial,
        rearCenterLightsFlareMaterial;
    bool brakesOn = false, frontOn = false;

    void Initialize(engine::Transform* _frontLightsFlareContainer,
                    engine::Transform* _rearSideLightsFlareContainer,
                    engine::Transform* _rearCenterLightsFlareContainer,
                    engine::Transform* _nitroFlaresContainer, bool _flareActive);
    void RendererState(const Set& _renderers, bool _state);
    void UpdateFlares();
    void OnCarFrontLights(bool _temp);
    void OnCarBrakeLights(bool _brake);
    void OnNitro(bool _temp) { RendererState(nitroFlares, _temp); }
    void Clear();
    void Deactivate() { Clear(); }

    void Fields(engine::FieldVisitor& v) override;
};
