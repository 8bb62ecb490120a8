/*
 * Registers the mesh-holding component under the name "MeshFilter".
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER_AS(engine::Component, engine::MeshFilter, "MeshFilter")
