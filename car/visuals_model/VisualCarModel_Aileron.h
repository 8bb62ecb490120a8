#pragma once
// Marks a car model's spoiler in authored templates; it carries nothing and does nothing.
#include "engine/core/Component.h"

class VisualCarModel_Aileron : public engine::Component {};
