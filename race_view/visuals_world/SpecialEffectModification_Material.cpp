/*
 * Picks one material list from the climate's stage effects and the quality flag, then hands the
 * renderer fresh copies that this component owns.
 */
#include "race_view/visuals_world/SpecialEffectModification_Material.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, SpecialEffectModification_Material)

void SpecialEffectModification_Material::OnApplyEffect(const std::string&,
                                                       const std::vector<std::string>& specialEffect, bool ultra) {
    for (const SEM_M_Data& variation : variations)
        if (Contains(specialEffect, variation.specialEffect)) {
            // A match ends the search even if its list for this quality is empty; the mesh's own
            // materials are not a fallback then.
            GiveMats(ultra ? variation.matsUltra : variation.mats);
            return;
        }
    GiveMats(ultra ? matsUltra : mats);
}

void SpecialEffectModification_Material::GiveMats(const std::vector<engine::Handle<engine::Material>>& materials) {
    if (!meshRenderer) return;
    std::vector<std::unique_ptr<engine::Material>> copies;
    std::vector<engine::Material*> given;
    for (const auto& m : materials) {
        if (m) copies.push_back(std::make_unique<engine::Material>(*m));
        // An empty handle keeps its slot as null so later materials do not shift: {A, null, B}
        // leaves B's copy in slot 2.
        given.push_back(m ? copies.back().get() : nullptr);
    }
    meshRenderer->SetSharedMaterials(given);
    // The previous copies die here, after the renderer has received the new pointers; freeing them
    // earlier would leave it holding dangling ones. Moving the vector does not move the materials
    // themselves.
    instances_ = std::move(copies);
}

void SpecialEffectModification_Material::Fields(engine::FieldVisitor& v) {
    v("meshRenderer", meshRenderer);
    v("mats", mats);
    v("matsUltra", matsUltra);
    v("variations", variations);
}
