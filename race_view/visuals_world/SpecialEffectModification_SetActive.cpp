/*
 * Recomputes its object's active state at each applied effect, from the overlap of two name lists
 * and the quality flag.
 */
#include "race_view/visuals_world/SpecialEffectModification_SetActive.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, SpecialEffectModification_SetActive)

void SpecialEffectModification_SetActive::OnApplyEffect(const std::string&,
                                                        const std::vector<std::string>& specialEffect,
                                                        bool ultraQuality) {
    bool present = false;
    // With no names listed this stays false, so the object is hidden under every climate.
    for (const std::string& name : specialEffects) present = present || Contains(specialEffect, name);
    // For a matching effect at lower quality, an object marked ultra gives (false || false) and
    // hides, an unmarked one (false || true) and shows.
    gameObject()->SetActive(present && (ultraQuality || !ultra));
}

void SpecialEffectModification_SetActive::Fields(engine::FieldVisitor& v) {
    v("specialEffects", specialEffects);
    v("ultra", ultra);
}
