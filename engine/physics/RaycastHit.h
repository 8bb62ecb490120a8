#pragma once
// One ray cast result: where the ray touched which collider, the surface normal there and the distance
// from the ray's origin.

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;  // borrowed: valid until that collider goes
};

}  // namespace engine
