#pragma once
// Keys of the windowed car showcase: the cars roll along the road, and the free debug camera flies around
// them (Space toggles it; W/S/A/D and Q/E move it, the arrows turn it, 1-4 jump to the viewpoints). While
// a field of its panel has focus the keys type into the field instead.

#include "engine/core/Component.h"

class CarShowcase;

class ShowcaseControls : public engine::Component {
public:
    CarShowcase* showcase = nullptr;  // borrowed: the program keeps the showcase for the whole run
    float metresPerSecond = 12;
    void Update() override;

private:
    bool freeCamera_ = false;
};
