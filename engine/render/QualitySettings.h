#pragma once
// Quality switches of the running game: level-of-detail bias, shadow distance and the render pipeline
// asset that overrides the default one (none: the default).

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RenderPipelineAsset;

class QualitySettings {
public:
    static inline float lodBias = 1;
    static inline float shadowDistance = 50;
    static inline int qualityLevel = 0;
    // The override of the default pipeline asset for the current quality level.
    static inline Handle<RenderPipelineAsset> renderPipeline;
    // The names of the quality levels, lowest first.
    static inline std::vector<std::string> names{"Low", "Medium", "High", "Ultra"};
};

}  // namespace engine
