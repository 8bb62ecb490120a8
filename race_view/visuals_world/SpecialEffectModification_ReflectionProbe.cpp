/*
 * Matches the light set's name against the listed cubemaps and assigns the result to the probe,
 * with the first entry as the default.
 */
#include "race_view/visuals_world/SpecialEffectModification_ReflectionProbe.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, SpecialEffectModification_ReflectionProbe)

void SpecialEffectModification_ReflectionProbe::OnApplyEffect(const std::string& lightSet,
                                                              const std::vector<std::string>&, bool) {
    // The emptiness test has to come before front(), which is undefined on an empty vector; the
    // probe then keeps its texture.
    if (cubemaps.empty() || !reflectionProbe) return;
    const SEM_Cubemap_Data* chosen = &cubemaps.front();
    for (const SEM_Cubemap_Data& c : cubemaps)
        if (c.specialEffect == lightSet) {
            chosen = &c;
            break;
        }
    reflectionProbe->customBakedTexture = chosen->cubemap;
}

void SpecialEffectModification_ReflectionProbe::Fields(engine::FieldVisitor& v) {
    v("reflectionProbe", reflectionProbe);
    v("cubemaps", cubemaps);
}
