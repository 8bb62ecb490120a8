#pragma once
// Vector, rotation and colour types of the engine, on GLM, with the few helpers the game uses everywhere.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace math {
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

// Axes: +x right, +y up, +z forward. Positive yaw turns right seen from above.
inline Vector3 Forward() { return {0, 0, 1}; }
inline Vector3 Up() { return {0, 1, 0}; }
inline Vector3 Right() { return {1, 0, 0}; }

// Rotation from angles in degrees applied z, then x, then y (roll, pitch, yaw).
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);
// EulerAngles(q).y alone, to the same bit.
float EulerYaw(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
float Angle(const Vector3& from, const Vector3& to);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
}  // namespace math
}  // namespace engine
