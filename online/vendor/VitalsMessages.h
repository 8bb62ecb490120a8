#pragma once
// The game's own telemetry messages (proto3): the annotation that tags frame times with the world scene
// shown, and the fidelity parameters.

#include <cstdint>
#include <string>

// Field 1 of the annotation.
enum class SceneName : int32_t {
    Invalid = 0,
    VisualCoast0 = 1,
    VisualCoast1 = 2,
    VisualCoast2 = 3,
    VisualCoast3 = 4,
    VisualDesert1 = 5,
    VisualDesert2 = 6,
    VisualDesert3 = 7,
    VisualTropical1 = 8,
    VisualTropical2 = 9,
    VisualTropical3 = 10,
    VisualSnowy1 = 11,
    VisualSnowy2 = 12,
    VisualSnowy3 = 13,
    VisualCity1 = 14,
    VisualCity2 = 15,
    VisualCity3 = 16,
};

// Field 2 of the annotation, named after the boot scene and the always-included demo scene.
enum class Scene : int32_t {
    Invalid = 0,
    AssetsRaceMetaScenesMeta = 1,
    AssetsRaceDemoAlwaysIncludeAlwaysinclude = 2
};

struct Annotation {
    int32_t sceneName = 0;
    int32_t scene = 0;
    std::string Encode() const;
};

struct FidelityParams {
    int32_t level = 0;
    std::string Encode() const;
};
