#pragma once
// The visible car of a race and of the garage display: the car package's model as the race knows it, so a
// car bundle's template is recognised as fit for racing.
#include "car/visuals_model/CarVisualsModel_Controller.h"

class RaceVisualsCarModel_Controller : public CarVisualsModel_Controller {};
