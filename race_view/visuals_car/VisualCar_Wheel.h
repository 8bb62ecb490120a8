#pragma once
// Marks a wheel object of a visual car in authored templates; it carries nothing.
#include "engine/core/Component.h"

class VisualCar_Wheel : public engine::Component {};
