#pragma once
// The post effects the renderer draws, as components of a post-processing profile: colour adjustments,
// vignette, bloom, lens distortion, Gaussian depth of field, radial blur and sun shafts. The null renderer
// keeps their values; the OpenGL one draws them in its full-screen pass.

#include "engine/core/Math.h"
#include "engine/render/VolumeComponent.h"

namespace engine {

struct ColorAdjustments : VolumeComponentOf<ColorAdjustments> {
    ColorAdjustments() : VolumeComponentOf("ColorAdjustments") {}
    float postExposure = 0;  // stops
    float contrast = 0;      // -100..100
    float saturation = 0;    // -100..100
    Color colorFilter{1, 1, 1, 1};
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("postExposure", postExposure);
        v("contrast", contrast);
        v("saturation", saturation);
        v("colorFilter", colorFilter);
    }
};

struct Vignette : VolumeComponentOf<Vignette> {
    Vignette() : VolumeComponentOf("Vignette") {}
    float intensity = 0;  // 0..1
    Color color{0, 0, 0, 1};
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("intensity", intensity);
        v("color", color);
    }
};

struct Bloom : VolumeComponentOf<Bloom> {
    Bloom() : VolumeComponentOf("Bloom") {}
    float intensity = 0;
    float threshold = 0.9f;
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("intensity", intensity);
        v("threshold", threshold);
    }
};

// Barrel (negative) or pincushion (positive) distortion around the centre of the frame.
struct LensDistortion : VolumeComponentOf<LensDistortion> {
    LensDistortion() : VolumeComponentOf("LensDistortion") {}
    float intensity = 0;  // -1..1
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("intensity", intensity);
    }
};

// Blurs what lies between `gaussianStart` and `gaussianEnd` metres from the camera, more the further.
struct DepthOfField : VolumeComponentOf<DepthOfField> {
    DepthOfField() : VolumeComponentOf("DepthOfField") {}
    float gaussianStart = 10;
    float gaussianEnd = 30;
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("gaussianStart", gaussianStart);
        v("gaussianEnd", gaussianEnd);
    }
};

// Streaks from the centre of the frame outwards. Its amount is only applied once marked overridden.
struct RadialBlur : VolumeComponentOf<RadialBlur> {
    RadialBlur() : VolumeComponentOf("RadialBlur") {}
    float amount = 0;  // clamped to 0..1
    bool amountOverride = false;
    void SetAmount(float a) { amount = a < 0 ? 0 : (a > 1 ? 1 : a); }
    float Applied() const { return amountOverride ? amount : 0; }
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("amount", amount);
        v("amountOverride", amountOverride);
    }
};

// Light shafts from the bright parts of the frame around a point on screen.
struct SunShafts : VolumeComponentOf<SunShafts> {
    SunShafts() : VolumeComponentOf("Sunshafts") {}
    float intensity = 0.5f;
    Vector2 center{0.5f, 0.8f};  // in the frame, 0..1
    void Fields(FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("intensity", intensity);
        v("center", center);
    }
};

}  // namespace engine
