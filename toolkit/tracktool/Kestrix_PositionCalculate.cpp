/*
 * Registers the midpoint component under engine::Component; its behaviour is inline in the header.
 */
#include "toolkit/tracktool/Kestrix_PositionCalculate.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Kestrix_PositionCalculate)
