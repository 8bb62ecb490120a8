/*
 * Registers the post-processing materials asset and exposes its material reference to the field
 * visitor.
 */
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, CustomPostProcessingMaterials)

void CustomPostProcessingMaterials::Fields(engine::FieldVisitor& v) {
    v("customEffect", customEffect);
}
