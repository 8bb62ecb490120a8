#pragma once
// Swaps a mesh's materials by climate: the first variation whose stage effect the climate carries wins,
// else the mesh's own materials; the ultra sets from quality 2 up.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race_view/visuals_world/SEM_M_Data.h"
#include "race_view/visuals_world/SpecialEffectModification.h"

class SpecialEffectModification_Material : public SpecialEffectModification {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Handle<engine::Material>> mats;
    std::vector<engine::Handle<engine::Material>> matsUltra;
    std::vector<SEM_M_Data> variations;

    void Initialize() override {}
    void OnApplyEffect(const std::string& lightSet, const std::vector<std::string>& specialEffect,
                       bool ultra) override;
    // The renderer draws private copies of `materials`, made anew at each call.
    void GiveMats(const std::vector<engine::Handle<engine::Material>>& materials);
    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<std::unique_ptr<engine::Material>> instances_;
};
