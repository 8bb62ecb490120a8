#pragma once
// Snow around the player's car.

#include "car/visuals_effects/CarParticles_Weather.h"

class CarParticles_Snow : public CarParticles_Weather {};
