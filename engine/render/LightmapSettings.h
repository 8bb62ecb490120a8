#pragma once
// The baked lighting tables of the loaded scenes: lightmaps (colour and optional direction) that renderers
// index, and the baked light-probe values.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/LightProbes.h"

namespace engine {

class Texture2D;

struct LightmapData {
    Handle<Texture2D> lightmapColor;
    Handle<Texture2D> lightmapDir;
};

class LightmapSettings {
public:
    static inline std::vector<LightmapData> lightmaps;
    static inline LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    // None while no scene brings probes.
    static inline std::unique_ptr<LightProbes> lightProbes;

    static void Reset() {
        lightmaps.clear();
        lightmapsMode = LightmapsMode::NonDirectional;
        lightProbes.reset();
    }
};

}  // namespace engine
