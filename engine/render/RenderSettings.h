#pragma once
// Scene-wide look: ambient light, linear fog, the sky material and the reflection texture.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material;
class Texture;
class Light;

class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.4f, 0.4f, 0.45f, 1};
    static inline Handle<Material> skybox;
    static inline Handle<Texture> customReflection;
    static inline float reflectionIntensity = 1;
    static inline Handle<Light> sun;

    // Back to the start-up look.
    static void Reset();
};

}  // namespace engine
