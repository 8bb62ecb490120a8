#pragma once
// The car effects' settings (effects template, wheel particle names, layers) as the race publishes them.
#include "car/visuals_effects/CarVisualsEffects_Config.h"

class RaceVisualsCarEffects_Config : public CarVisualsEffects_Config {};
