#pragma once
// Makes the low-poly model of a car from its shape: five body detail levels, nitro shell, shadow-only body,
// blob shadow, high and low wheels in the shared numbering (0 rear right, 1 rear left, 2 front right,
// 3 front left), light and nitro anchor points, all wired to the car-model components; and packs it with
// its named slot materials into the car's bundle "car - " + name.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/cars/CarListSource.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// One asset of a bundle: its name, class and bytes.
struct BundleAssetBytes {
    std::string name, className, bytes;
};

struct CarModelAssets {
    std::unique_ptr<engine::GameObject> root;
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
};

class CarModelBuilder {
public:
    // Screen heights of the five body levels.
    static constexpr float kLodHeights[5] = {0.6f, 0.3f, 0.15f, 0.07f, 0.02f};
    // Slots of a body renderer and of a wheel renderer, in sub-mesh order.
    static const std::vector<std::string>& BodySlots();
    static const std::vector<std::string>& WheelSlots();

    // The model template, named after the car (detached, for Instantiate); the race and the garage find it
    // by the car's name in the car's bundle, and its pool takes the same name.
    static CarModelAssets Build(const std::string& carName, const CarShape& shape);
    // Every slot material the models use, plus the shared looks ("Car - Blocked", "Car - Burnt",
    // "Car - Damage", "Car - Lights - Cosmetic"), as the bundle material format.
    static std::vector<std::pair<std::string, engine::Json>> SlotMaterialSources();
    // The same, made into materials (tests and scenes that do without bundles).
    static std::vector<std::unique_ptr<engine::Material>> MakeSlotMaterials();
    // The assets of the car's bundle: the template, its meshes, the slot materials and the car's maps.
    static std::vector<BundleAssetBytes> CarBundleAssets(const CarListEntry& car);
    static engine::BundleWriter CarBundle(const CarListEntry& car);
    static std::string BundleName(const std::string& carName) { return "car - " + carName; }
    static std::string TemplateName(const std::string& carName) { return carName; }
};
