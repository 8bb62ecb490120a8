/*
 * Registers the configuration type and names its two prefab handles.
 */
#include "race/race/Race_Config.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, Race_Config)

void Race_Config::Fields(engine::FieldVisitor& v) {
    v("carPrefab", carPrefab);
    v("carHudPrefab", carHudPrefab);
}
