#pragma once
// The car models' looks and start-animation settings as the race publishes them.
#include "car/visuals_model/CarVisualsModel_Config.h"

class RaceVisualsCarModel_Config : public CarVisualsModel_Config {};
