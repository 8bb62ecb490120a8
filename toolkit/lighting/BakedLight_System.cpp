/*
 * Applies baked lighting by writing to the engine's global lightmap, probe and render settings.
 * Both entry points handle the base sets first and the climate last, and a null for either leaves
 * that part as it is. The ambient name is announced after the sky and reflection are set, while a
 * fog blend may still be running.
 */
#include "toolkit/lighting/BakedLight_System.h"

#include "engine/render/LightProbes.h"
#include "engine/render/RenderSettings.h"

BakedLightData& BakedLight_System::tempBakedLightData() {
    if (!temp_) temp_ = std::make_unique<BakedLightData>();
    return *temp_;
}

void BakedLight_System::Reset() {
    lightMapsData.clear();
    lightProbesData.clear();
    currentBakeLightData.reset();
    onSetEnviroment.Clear();
    temp_.reset();
}

void BakedLight_System::Set_LightEnviroment(BakedLightData* base, BakedLightData* climate,
                                            bool updateLightProbes) {
    if (base) {
        ReplaceLightmaps(*base);
        if (updateLightProbes) AssignLightProbesSegment(*base);
    }
    ApplyClimate(climate);
}

void BakedLight_System::Set_LightEnviroment(const std::vector<BakedLightData*>* bases,
                                            BakedLightData* climate) {
    if (bases) {
        // Only the first set supplies lightmaps, but the probes of all the sets are joined in list
        // order. Sets of 10 and 20 probes thus overwrite the last 30 probes of the scene, the
        // first set's ten leading.
        if (!bases->empty() && (*bases)[0]) ReplaceLightmaps(*(*bases)[0]);
        BakedLightData& all = tempBakedLightData();
        all.lightProbesData.clear();
        for (const BakedLightData* b : *bases)
            if (b)
                all.lightProbesData.insert(all.lightProbesData.end(), b->lightProbesData.begin(),
                                           b->lightProbesData.end());
        AssignLightProbesSegment(all);
    }
    ApplyClimate(climate);
}

void BakedLight_System::ApplyClimate(BakedLightData* climate) {
    if (!climate) return;
    // The fog blend takes its starting values from `currentBakeLightData`, so the new climate is
    // stored only after this call. Stored earlier, start and target would be the same.
    Set_RenderSettings(*climate);
    currentBakeLightData = climate;
    onSetEnviroment.Invoke(climate->ambient);
}

void BakedLight_System::ReplaceLightmaps(BakedLightData& set) {
    // The mode follows from the list, whatever the field held before. A list of empty handles
    // still counts as directional.
    set.useDirectionalMode = !set.l_Dir.empty();
    const std::vector<engine::LightmapData>& scene = engine::LightmapSettings::lightmaps;
    const size_t n = scene.size(), k = set.l_Light.size();
    // A set larger than the scene's list changes no lightmap, and the check keeps `n - k` below
    // from wrapping. With 5 slots and 2 lightmaps, slots 0 to 2 are kept and 3 and 4 replaced; the
    // size stays 5, so the next set of two lands in the same slots.
    if (k > n) return;
    std::vector<engine::LightmapData> maps(scene.begin(), scene.begin() + static_cast<long>(n - k));
    for (size_t i = 0; i < k; ++i) {
        engine::LightmapData d;
        d.lightmapColor = set.l_Light[i];
        if (set.useDirectionalMode && i < set.l_Dir.size()) d.lightmapDir = set.l_Dir[i];
        maps.push_back(d);
    }
    lightMapsData = maps;
    engine::LightmapSettings::lightmaps = std::move(maps);
}

void BakedLight_System::AssignLightProbesSegment(const BakedLightData& set) {
    engine::LightProbes* probes = engine::LightmapSettings::lightProbes.get();
    if (!probes) return;
    lightProbesData = probes->bakedProbes;
    const size_t n = lightProbesData.size(), m = set.lightProbesData.size();
    if (m > n) return;
    // With 100 scene probes and 30 in the set, indexes 70 to 99 are overwritten.
    for (size_t i = 0; i < m; ++i) lightProbesData[n - m + i] = set.lightProbesData[i];
    probes->bakedProbes = lightProbesData;
}

void BakedLight_System::Set_RenderSettings(BakedLightData& climate) {
    engine::RenderSettings::skybox = climate.skybox;
    // A climate without a reflection keeps the current one, whereas the sky above is replaced even
    // by an empty handle.
    if (climate.enviromentReflection) engine::RenderSettings::customReflection = climate.enviromentReflection;
    if (climate.skybox) climate.skybox->SetFloat("_Rotation", climate.skyboxRotation);
    if (climate.overrideFog) LerpFog(engine::Handle<BakedLightData>(&climate));
}

void BakedLight_System::ApplyFog(const BakedLightData& climate) {
    engine::RenderSettings::fogStartDistance = climate.fogStartDistance;
    engine::RenderSettings::fogEndDistance = climate.fogEndDistance;
    engine::RenderSettings::fogColor = climate.fogColor;
}

engine::Task<void> BakedLight_System::LerpFog(engine::Handle<BakedLightData> climate) {
    if (!currentBakeLightData) {
        ApplyFog(*climate);
        co_return;
    }
    // The previous fog is copied before the first wait, because `currentBakeLightData` moves on to
    // the new climate while the blend is suspended.
    const BakedLightData& previous = *currentBakeLightData;
    const float start = previous.fogStartDistance, end = previous.fogEndDistance;
    const engine::Color colour = previous.fogColor;
    for (int s = 1; s <= kFogSteps; ++s) {
        // A climate that went away mid-blend leaves the fog where it got to.
        if (!climate) co_return;
        // At step 75 `t` is 0.5, so an end distance going from 300 to 100 stands at 200; step 150
        // gives exactly 1.
        const float t = static_cast<float>(s) / kFogSteps;
        engine::RenderSettings::fogStartDistance = start + (climate->fogStartDistance - start) * t;
        engine::RenderSettings::fogEndDistance = end + (climate->fogEndDistance - end) * t;
        engine::RenderSettings::fogColor = colour + (climate->fogColor - colour) * t;
        co_await engine::Delay(kFogStepMs);
    }
}
