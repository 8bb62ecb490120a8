/*
 * Swaps a renderer's shared material for a private copy on the first call and finds that copy
 * again on later ones.
 */
#include "race_view/actions/OwnMaterial.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

engine::Material* OwnMaterial(engine::Renderer& renderer, int index,
                              std::vector<std::unique_ptr<engine::Material>>& store) {
    auto materials = renderer.GetSharedMaterials();
    if (index < 0 || index >= static_cast<int>(materials.size()) || !materials[index]) return nullptr;
    engine::Material* current = materials[index];
    // Copies are recognised by address, so the same store must be passed each time and must
    // outlive the renderer's use of them.
    const bool owned = std::any_of(store.begin(), store.end(), [&](auto& m) { return m.get() == current; });
    if (owned) return current;
    store.push_back(std::make_unique<engine::Material>(*current));
    materials[index] = store.back().get();
    // The edit was made to a local list and reaches the renderer only here.
    renderer.SetSharedMaterials(materials);
    return materials[index];
}
