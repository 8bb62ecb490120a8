#pragma once
// Swaps baked lighting at run time: writes a set's lightmaps into the last lightmap slots of the loaded
// scenes, overwrites the tail of their light probes, applies a climate's sky, reflection and fog (blending
// the fog over three seconds after the first climate) and announces the climate's ambient name.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/LightmapSettings.h"
#include "toolkit/lighting/BakedLightData.h"

class BakedLight_System {
public:
    static constexpr int kFogSteps = 150;
    static constexpr int kFogStepMs = 20;

    static inline std::vector<engine::LightmapData> lightMapsData;
    static inline std::vector<engine::SphericalHarmonicsL2> lightProbesData;
    static inline engine::Handle<BakedLightData> currentBakeLightData;
    static inline engine::Event<const std::string&> onSetEnviroment;

    static void Set_LightEnviroment(BakedLightData* baseBakedData, BakedLightData* climateData,
                                    bool updateLightProbes);
    static void Set_LightEnviroment(const std::vector<BakedLightData*>* baseBakedData,
                                    BakedLightData* climateData);

    static void ReplaceLightmaps(BakedLightData& set);
    static void AssignLightProbesSegment(const BakedLightData& set);
    static void Set_RenderSettings(BakedLightData& climate);
    static void ApplyFog(const BakedLightData& climate);
    // Holds the probes of every set of a multi-set call.
    static BakedLightData& tempBakedLightData();
    // Back to the state of a fresh run.
    static void Reset();

private:
    static void ApplyClimate(BakedLightData* climate);
    static engine::Task<void> LerpFog(engine::Handle<BakedLightData> climate);
    static inline std::unique_ptr<BakedLightData> temp_;
};
