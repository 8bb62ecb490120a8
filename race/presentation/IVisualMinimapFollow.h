#pragma once
// One car's icon on the minimap; the minimap moves it, the race only hands it to the car's hub.
#include "engine/core/Component.h"

class IVisualMinimapFollow : public engine::Component {};
