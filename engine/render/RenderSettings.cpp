/*
 * Puts the scene-wide look back to the values its header initialises, which are repeated here, so
 * a changed default must be changed in both places.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogStartDistance = 0;
    fogEndDistance = 300;
    fogDensity = 0.01f;
    ambientLight = {0.4f, 0.4f, 0.45f, 1};
    skybox.reset();
    customReflection.reset();
    reflectionIntensity = 1;
    sun.reset();
}

}  // namespace engine
