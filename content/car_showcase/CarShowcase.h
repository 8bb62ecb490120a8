#pragma once
// A car of the default list standing on a track of a default world, with its effects, the track's road and
// walls, a sun, fog, a chase camera and the free debug camera with viewpoints around the car: the scene the
// game opens to show a car, and the scene the picture tests and the frame-time benchmark draw.

#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarEffectsBuilder.h"
#include "content/cars/CarModelBuilder.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class CarVisualsModel_Config;
class CarVisualsEffects_Config;
class CarVisualsModel_Controller;
class CarVisualsEffects_Controller;
class GodCamera;

struct ShowcaseCar {
    CarVisualsModel_Controller* model = nullptr;
    CarVisualsEffects_Controller* effects = nullptr;
};

class CarShowcase {
public:
    ~CarShowcase();

    // Builds the scene into `scene` (the active scene when none): the track `trackIndex` of `world`
    // (content/worlds/<world>.json under `sourceFolder`) and `cars` cars of the list, the first being
    // `carName`, on the start grid. None, with the reason, when the world or the car is not found.
    static std::unique_ptr<CarShowcase> Build(const std::string& sourceFolder, const std::string& world,
                                              const std::string& carName, int cars, std::string& error,
                                              engine::Scene* scene = nullptr, int trackIndex = 0);

    // Moves the cars a step along the road (they follow the centre line, the first one drifting) and
    // steps their models and effects as a race frame would.
    void Step(float metres);

    std::vector<ShowcaseCar> cars;
    engine::Camera* camera = nullptr;
    GodCamera* godCamera = nullptr;
    // Road, walls and ground.
    std::vector<engine::Material*> trackMaterials;
    float distance = 0;

private:
    CarShowcase() = default;
    void Place(size_t i);

    std::vector<std::unique_ptr<engine::Mesh>> meshes_;
    std::vector<std::unique_ptr<engine::Material>> materials_;
    std::vector<CarModelAssets> models_;
    CarEffectsAssets effects_;
    std::unique_ptr<CarVisualsModel_Config> modelConfig_;
    std::unique_ptr<CarVisualsEffects_Config> effectsConfig_;
    std::vector<std::unique_ptr<engine::Material>> slotMaterials_;
    struct Path;
    std::unique_ptr<Path> path_;
    bool registeredGeneral_ = false, registeredEffects_ = false;
};
