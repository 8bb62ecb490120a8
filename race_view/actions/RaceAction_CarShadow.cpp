/*
 * Passes the preset enableLight to the light manager on any player state change, entry or exit
 * alike, and does nothing when no manager is set.
 */
#include "race_view/actions/RaceAction_CarShadow.h"

#include "engine/core/TypeRegistry.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"

ENGINE_REGISTER(engine::Component, RaceAction_CarShadow)

void RaceAction_CarShadow::PlayerState(bool, engine::Transform*) {
    if (lightEnviroment) lightEnviroment->Lerp_LightIntensity(enableLight);
}

void RaceAction_CarShadow::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("lightEnviroment", lightEnviroment);
    v("enableLight", enableLight);
}
