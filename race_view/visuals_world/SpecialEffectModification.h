#pragma once
// Base of the scenery pieces that look different under different climates: the scene's light environment
// calls each one whenever a light set is applied, the quality changes or the effect list changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class SpecialEffectModification : public engine::Component {
public:
    virtual void Initialize() {}
    // `lightSet`: the light set's name; `specialEffect`: its stage-effect names; `ultra`: quality 2 or 3.
    virtual void OnApplyEffect(const std::string& lightSet, const std::vector<std::string>& specialEffect,
                               bool ultra) {}
    virtual void GetRefs() {}

protected:
    static bool Contains(const std::vector<std::string>& names, const std::string& name);
};
