/*
 * Takes the angle's size from a dot product and its sign from a cross product, ignoring height.
 */
#include "car/general/SideCheck.h"

#include <algorithm>
#include <cmath>

float SideCheck::Return_AngleY(const engine::Vector3& _myPos, const engine::Vector3& _myDir,
                               const engine::Vector3& _targetPos) {
    engine::Vector3 v = _targetPos - _myPos;
    v.y = 0;
    float lv = glm::length(v);
    v = lv > 0.00001f ? v / lv : engine::Vector3(0);
    engine::Vector3 d = _myDir;
    d.y = 0;
    float denom = glm::length(d) * glm::length(v);
    float angle = 0;
    if (denom >= 1e-15f)
        angle = std::acos(std::clamp(glm::dot(d, v) / denom, -1.0f, 1.0f)) * engine::math::kRad2Deg;
    // Heading +z with the target toward +x gives +1, hence +90. A target directly above gives 0.
    return d.z * v.x - d.x * v.z < 0 ? -angle : angle;
}
