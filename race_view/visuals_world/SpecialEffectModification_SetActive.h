#pragma once
// Shows its object only under a climate that carries one of its stage effects, and, when marked ultra,
// only from quality 2 up.
#include <string>
#include <vector>

#include "race_view/visuals_world/SpecialEffectModification.h"

class SpecialEffectModification_SetActive : public SpecialEffectModification {
public:
    std::vector<std::string> specialEffects;
    bool ultra = false;

    void OnApplyEffect(const std::string& lightSet, const std::vector<std::string>& specialEffect,
                       bool ultraQuality) override;
    void Fields(engine::FieldVisitor& v) override;
};
