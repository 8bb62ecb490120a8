/*
 * Registers the per-camera pipeline settings as a component under the name "CameraPipelineData".
 */
#include "engine/render/CameraPipelineData.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::CameraPipelineData, "CameraPipelineData")
