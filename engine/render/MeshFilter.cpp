#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER(engine::Component, engine::MeshFilter)
