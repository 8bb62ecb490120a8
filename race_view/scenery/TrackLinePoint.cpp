/*
 * Registers an empty component that serves purely as a tag.
 */
#include "race_view/scenery/TrackLinePoint.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, TrackLinePoint)
