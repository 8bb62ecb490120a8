#pragma once
// Rain around the player's car.

#include "car/visuals_effects/CarParticles_Weather.h"

class CarParticles_Rain : public CarParticles_Weather {};
