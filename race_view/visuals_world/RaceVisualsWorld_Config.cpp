/*
 * Hands the configuration's curves and material handles to the field visitor under their members'
 * exact names, `DeadLight_Off` included; a field left out here would stay unseen by the visitor.
 */
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, RaceVisualsWorld_Config)

void RaceVisualsWorld_Config::Fields(engine::FieldVisitor& v) {
    v("depthOfFieldStart", depthOfFieldStart);
    v("depthOfFieldEnd", depthOfFieldEnd);
    v("deathPP_PostExposure", deathPP_PostExposure);
    v("deathPP_Saturation", deathPP_Saturation);
    v("deadLightAlwaysMat", deadLightAlwaysMat);
    v("deadLightMat", deadLightMat);
    v("DeadLight_Off", DeadLight_Off);
    v("lerpDeadLightMat", lerpDeadLightMat);
    v("lerpDeadLightAlpha", lerpDeadLightAlpha);
}
