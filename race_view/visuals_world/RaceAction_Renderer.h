#pragma once
// A set of scenery meshes shown while the player is in its zone: the unit of trigger culling.
#include "race/presentation/IRaceAction_Renderer.h"

class RaceAction_Renderer : public IRaceAction_Renderer {
public:
    // Initialisation leaves this set as the scene gave it.
    bool dontInitialize = false;

    void PlayerState(bool state, engine::Transform* target) override;
    // Unless `dontInitialize`, the set takes its initial visibility.
    void Initialize();
    void Fields(engine::FieldVisitor& v) override;
};
