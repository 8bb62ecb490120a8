#pragma once
// The tunnel lights of a track scene: the mouth at the track's start end (index 0 in the normal direction)
// and the one at its other end, and the three tunnel-light materials they draw with.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "race_view/visuals_world/Tunnel_Container.h"

class VisualTunnel_Controller : public engine::Component {
public:
    std::vector<engine::Handle<Tunnel_Container>> deadLight_Containers;
    engine::Handle<engine::Material> deadLight;
    engine::Handle<engine::Material> deadLightAlways;
    engine::Handle<engine::Material> deadLightOff;

    void Initialize(engine::Material* light, engine::Material* lightAlways, engine::Material* lightOff);
    void Enable_DeadLights(int index, bool enableExit);
    void Disable_DeadLights(int index);
    // The lights meant to show take the always-on material.
    void ChangeTunnelMat();
    void Enable_Puddle();
    void Fields(engine::FieldVisitor& v) override;

private:
    Tunnel_Container* At(int index) const;
};
