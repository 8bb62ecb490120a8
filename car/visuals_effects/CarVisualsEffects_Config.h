#pragma once
// Settings of the car effects: the effects template of the race pool, the wheel particle templates by
// ground index in the bundle "car - $effects", and the layers of walls, cars and ground.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

class CarVisualsEffects_Controller;

class CarVisualsEffects_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "CarVisualsEffects_Config";
    static inline engine::Handle<CarVisualsEffects_Config> instance;

    engine::Handle<CarVisualsEffects_Controller> visualCarEffectsPrefab;
    std::vector<std::string> carParticlesWheelsPrefabs;
    int wallLayerMaskIndex = 14;
    int carLayerMaskIndex = 7;
    int groundLayerMaskIndex = 6;
    int groundLayerMask = 1 << 6;

    void Fields(engine::FieldVisitor& v) {
        v("visualCarEffectsPrefab", visualCarEffectsPrefab);
        v("carParticlesWheelsPrefabs", carParticlesWheelsPrefabs);
        v("wallLayerMaskIndex", wallLayerMaskIndex);
        v("carLayerMaskIndex", carLayerMaskIndex);
        v("groundLayerMaskIndex", groundLayerMaskIndex);
        v("groundLayerMask", groundLayerMask);
    }
};
