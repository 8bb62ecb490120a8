#pragma once
// Marks one start place of a track's grid.

#include "engine/core/Component.h"

class RCC_SpawnPoint : public engine::Component {};
