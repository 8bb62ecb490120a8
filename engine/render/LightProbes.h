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

    // Rebuilds the engine's probe set (`LightmapSettings::lightProbes`) from the active probe groups of
    // every loaded scene, in scene order: none when no scene brings probes. Run after scenes come or go.
    static void Tetrahedralize();
    // The light at `position`, blended from the nearest probes by inverse distance (a probe's own light at
    // its place); false, leaving `out` alone, when the set has no probes.
    bool GetInterpolatedProbe(const Vector3& position, SphericalHarmonicsL2& out) const;
    // The light a probe gives from all around: its constant band (coefficient 0 of each colour channel).
    static Color Ambient(const SphericalHarmonicsL2& probe);
};

}  // namespace engine
