#pragma once
// Marks an object as one of a guide line's points.
#include "engine/core/Component.h"

class TrackLinePoint : public engine::Component {};
