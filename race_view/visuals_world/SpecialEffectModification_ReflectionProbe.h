#pragma once
// Gives a reflection probe the cube of the light set in use (by the set's name), else the first listed.
#include <vector>

#include "engine/render/ReflectionProbe.h"
#include "race_view/visuals_world/SEM_Cubemap_Data.h"
#include "race_view/visuals_world/SpecialEffectModification.h"

class SpecialEffectModification_ReflectionProbe : public SpecialEffectModification {
public:
    engine::Handle<engine::ReflectionProbe> reflectionProbe;
    std::vector<SEM_Cubemap_Data> cubemaps;

    std::vector<SEM_Cubemap_Data>& Cubemaps() { return cubemaps; }
    void OnApplyEffect(const std::string& lightSet, const std::vector<std::string>& specialEffect,
                       bool ultra) override;
    void Fields(engine::FieldVisitor& v) override;
};
