/*
 * Rotation and scalar helpers that take and return degrees but work in radians. `EulerAngles` and
 * `EulerYaw` share the matrix helpers, which rely on the multiplication order in `Euler`; changing
 * one means changing the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion Euler(const Vector3& d) {
    Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Right());
    Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Up());
    Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Forward());
    return qy * qx * qz;
}

static float Wrap360(float a) {
    // `fmod` keeps the sign, so -30 stays -30 and needs the added turn to become 330.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

namespace {
// Inverse of Euler(): rotation matrix R = Ry * Rx * Rz, column-major (m[col][row]).
float SinPitch(const glm::mat3& m) { return std::clamp(-m[2][1], -1.0f, 1.0f); }
// Straight up or down, yaw and roll turn about the same axis: all of it is read as yaw.
bool Gimbal(float sinPitch) { return !(std::fabs(sinPitch) < 0.99999f); }
float YawRadians(const glm::mat3& m, float sinPitch) {
    // Near straight up or down both `m[2][0]` and `m[2][2]` shrink towards zero, so yaw is taken
    // from the first column.
    return Gimbal(sinPitch) ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(q);
    float sx = SinPitch(m);
    float x = std::asin(sx);
    float y = YawRadians(m, sx);
    float z = Gimbal(sx) ? 0 : std::atan2(m[0][1], m[1][1]);
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

float EulerYaw(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(q);
    return Wrap360(YawRadians(m, SinPitch(m)) * kRad2Deg);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // `up` parallel to `forward` gives a zero cross product, which cannot be normalised.
    if (glm::dot(r, r) < 1e-12f) r = Right();
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Vector3& from, const Vector3& to) {
    float d = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (d < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return std::acos(std::clamp(glm::dot(from, to) / d, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // From Forward to Right about Up the cross product is +y, so the result is +90.
    return s < 0 ? -a : a;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
    // Prevents overshoot: from 9 towards 10 with a step of 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine::math
