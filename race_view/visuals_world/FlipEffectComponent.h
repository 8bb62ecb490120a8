#pragma once
// The screen-flip effect of a post-processing profile (listed as "Dalvo/FlipScreen"): its switch tells
// the custom post-processing pass to mirror the screen.
#include "engine/render/VolumeComponent.h"

class FlipEffectComponent : public engine::VolumeComponentOf<FlipEffectComponent> {
public:
    static constexpr const char* kMenuPath = "Dalvo/FlipScreen";
    FlipEffectComponent() : VolumeComponentOf("FlipEffectComponent") {}

    bool mirror = false;

    bool IsActive() const override { return mirror; }
    bool IsTileCompatible() const { return true; }
    void Fields(engine::FieldVisitor& v) override {
        VolumeComponent::Fields(v);
        v("mirror", mirror);
    }
};
