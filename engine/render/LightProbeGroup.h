#pragma once
// A scene's light probes: places around the object, each with the light baked there. The engine's probe
// set is rebuilt from the groups of every loaded scene by `LightProbes::Tetrahedralize`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class LightProbeGroup : public Component {
public:
    // Local to the group's object.
    std::vector<Vector3> probePositions;
    // The nine RGB coefficients of each position in turn, 27 a probe; positions past its end are unlit.
    std::vector<float> bakedCoefficients;

    // The baked light of probe `index`.
    SphericalHarmonicsL2 Baked(size_t index) const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
