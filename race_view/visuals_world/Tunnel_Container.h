#pragma once
// One tunnel mouth's lights: the exit and entry lights (one of them meant to show), the dark cover of the
// tunnel and its puddle.
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class Tunnel_Container : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> exit;
    engine::Handle<engine::MeshRenderer> entry;
    engine::Handle<engine::MeshRenderer> hideTunnel;
    engine::Handle<engine::MeshRenderer> puddle;
    bool isExitEnable = false;
    bool isEntryEnable = false;

    // Shows the exit light (`enableExit`) or the entry light, and remembers which.
    void Enable_DeadLights(bool enableExit);
    // Hides both lights; which one was meant to show is kept.
    void Disable_DeadLights();
    void Enable_Puddle();
    void Fields(engine::FieldVisitor& v) override;
};
