/*
 * Exposes the two lists to the engine's field visitor, so their references are visited by name.
 */
#include "shell/devtools/ShaderVariants.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, ShaderVariants)

void ShaderVariants::Fields(engine::FieldVisitor& v) {
    v("alwaysIncludeMaterials", alwaysIncludeMaterials);
    v("alwaysIncludeShaders", alwaysIncludeShaders);
}
