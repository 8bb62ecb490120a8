#include "engine/render/PostEffects.h"

#include "engine/core/TypeRegistry.h"

// The effects a profile asset names by type.
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::ColorAdjustments, "ColorAdjustments")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::Vignette, "Vignette")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::Bloom, "Bloom")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::LensDistortion, "LensDistortion")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::DepthOfField, "DepthOfField")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::RadialBlur, "RadialBlur")
ENGINE_REGISTER_AS(engine::VolumeComponent, engine::SunShafts, "Sunshafts")
