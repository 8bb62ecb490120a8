#pragma once
// One climate of a track scene: its baked-lighting data (whose ambient name is the set's name and whose
// profile dresses the scene's local volume), the main light's rotation, intensity and colour, the tunnel
// lights' colours and the climate's stage effects.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "toolkit/lighting/BakedLightData.h"

struct LightSet {
    engine::Handle<BakedLightData> lightData;
    engine::Handle<engine::Transform> mainLightTransform;
    float mainLightIntensity = 1;
    engine::Color mainLightColor{1, 1, 1, 1};
    engine::Color tunnelDeadLightColor{1, 1, 1, 1};
    engine::Color finalTunnelDeadLightColor{1, 1, 1, 1};
    std::vector<std::string> specialEffects;

    std::string Name() const { return lightData ? lightData->ambient : std::string(); }
    void Fields(engine::FieldVisitor& v) {
        v("lightData", lightData);
        v("mainLightTransform", mainLightTransform);
        v("mainLightIntensity", mainLightIntensity);
        v("mainLightColor", mainLightColor);
        v("tunnelDeadLightColor", tunnelDeadLightColor);
        v("finalTunnelDeadLightColor", finalTunnelDeadLightColor);
        v("specialEffects", specialEffects);
    }
};
