/*
 * Fans one call out to a list of race actions, skipping empty handles: enabling passes on the
 * given transform or the controller's own, while disabling passes the controller's own, not the
 * player's.
 */
#include "race_view/visuals_world/RaceActionController.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceActionController)

void RaceActionController::Call_Enable(engine::Transform* target) {
    for (auto& a : enableActions)
        if (a) a->ExecutePlayerEnter(target);
}

void RaceActionController::Call_Enable() {
    Call_Enable(transform());
}

void RaceActionController::Call_Disable() {
    for (auto& a : disableActions)
        if (a) a->ExecutePlayerExit(transform());
}

void RaceActionController::Fields(engine::FieldVisitor& v) {
    v("enableActions", enableActions);
    v("disableActions", disableActions);
}
