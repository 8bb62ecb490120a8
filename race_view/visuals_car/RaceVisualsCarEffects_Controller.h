#pragma once
// The effects object of a race car, lent by the race's effects pool: the car package's effects as the race
// knows them, so a pooled object is recognised as the race's own.
#include "car/visuals_effects/CarVisualsEffects_Controller.h"

class RaceVisualsCarEffects_Controller : public CarVisualsEffects_Controller {};
