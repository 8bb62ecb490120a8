#pragma once
// Dims (or restores) the scene's main light as the player passes, for the shade under bridges and trees:
// dimming and restoring are two actions with different `enableLight`.
#include "race/presentation/RaceAction.h"

class LightEnviroment_Manager;

class RaceAction_CarShadow : public RaceAction {
public:
    engine::Handle<LightEnviroment_Manager> lightEnviroment;
    bool enableLight = false;

    void PlayerState(bool state, engine::Transform* target) override;
    void Fields(engine::FieldVisitor& v) override;
};
