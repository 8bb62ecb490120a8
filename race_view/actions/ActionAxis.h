#pragma once
// One of an object's own axes, as the moving and turning actions name it.
#include "engine/core/Math.h"

enum class Axis { X = 0, Y = 1, Z = 2 };

// The unit vector of the axis; Z for a value out of range.
inline engine::Vector3 AxisVector(Axis a) {
    switch (a) {
        case Axis::X: return {1, 0, 0};
        case Axis::Y: return {0, 1, 0};
        default: return {0, 0, 1};
    }
}
