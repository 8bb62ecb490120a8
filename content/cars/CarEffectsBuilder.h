#pragma once
// Makes the car effects content: the effect templates of the bundle "car - $effects" (particles, flares,
// front lights, nitro, one wheel particle set per ground index with the rain indexes 7 and 8), the car
// effects template with its four wheel-effect controllers, and the race scene's skid-mark manager with one
// mark mesh per ground index.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/cars/CarModelBuilder.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/render/Material.h"

class CarVisualsEffects_Config;

struct CarEffectsAssets {
    // Every template of the bundle, by its asset name.
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    std::vector<std::unique_ptr<engine::Material>> materials;
    engine::GameObject* Find(const std::string& name) const;
};

class CarEffectsBuilder {
public:
    static constexpr int kGroundCount = 9;
    // Named like the race's effects pool, which takes its template's name.
    static constexpr const char* kEffectsTemplate = "Race.Visuals.Car.Effects";
    static constexpr const char* kSkidmarksTemplate = "Skidmarks Manager";

    // The wheel particle template of each ground index, in index order.
    static std::vector<std::string> WheelParticleNames();
    static CarEffectsAssets Build();
    // The configuration these templates go with (its effects template is left to whoever loads them).
    static std::unique_ptr<CarVisualsEffects_Config> MakeConfig();
    // The assets of the bundle "car - $effects": its materials and templates.
    static std::vector<BundleAssetBytes> EffectsBundleAssets();
    static engine::BundleWriter EffectsBundle();
};
