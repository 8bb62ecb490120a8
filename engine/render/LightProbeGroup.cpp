/*
 * Cuts one probe's coefficients out of the group's flat array: with 27 per probe, probe 2 starts
 * at 54. Where the array ends early, the remaining coefficients keep their initial values.
 */
#include "engine/render/LightProbeGroup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::LightProbeGroup, "LightProbeGroup")

namespace engine {

SphericalHarmonicsL2 LightProbeGroup::Baked(size_t index) const {
    SphericalHarmonicsL2 sh;
    const size_t n = sh.coefficients.size(), from = index * n;
    for (size_t i = 0; i < n && from + i < bakedCoefficients.size(); ++i) sh.coefficients[i] = bakedCoefficients[from + i];
    return sh;
}

void LightProbeGroup::Fields(FieldVisitor& v) {
    v("probePositions", probePositions);
    v("bakedCoefficients", bakedCoefficients);
}

}  // namespace engine
