#pragma once
// The looks of a knock-down prop: a hit plays its effect and hides its meshes until the prop is reset.
#include <vector>

#include "race/presentation/IVisualsColProp_Controller.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class VisualsColProp_Controller : public IVisualsColProp_Controller {
public:
    engine::Handle<engine::ParticleSystem> effect;
    std::vector<engine::Handle<engine::MeshRenderer>> deactivateRenderers;

    void PlayVFX() override;
    void OnReset() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ShowRenderers(bool on);
};
