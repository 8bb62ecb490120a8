#pragma once
// The baked light-probe values of the loaded scenes, with the positions they were baked at.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class LightProbes {
public:
    std::vector<Vector3> positions;
    std::vector<SphericalHarmonicsL2> bakedProbes;
    int count() const { return static_cast<int>(bakedProbes.size()); }
};

}  // namespace engine
