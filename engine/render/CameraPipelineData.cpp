#include "engine/render/CameraPipelineData.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, engine::CameraPipelineData)
