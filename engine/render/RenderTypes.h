#pragma once
// Small value types shared by the rendering layer: boxes, rectangles, the spherical-harmonics probe and the
// enumerations of cameras, lights and renderers.

#include <array>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    // The box that holds this one after `m` is applied to it.
    Bounds Transformed(const Matrix4x4& m) const;
};

// A rectangle in pixels (or in viewport units for a camera's rect), origin at the bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Nine RGB coefficients of a baked light probe (order-2 spherical harmonics).
struct SphericalHarmonicsL2 {
    std::array<float, 27> coefficients{};
    bool operator==(const SphericalHarmonicsL2&) const = default;
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class LightmapsMode { NonDirectional, CombinedDirectional };

inline constexpr int kLayerCount = 32;

// Colour arithmetic used by material tuning.
inline Color operator*(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
inline Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Vector4 ToVector4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace engine
