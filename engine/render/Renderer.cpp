/*
 * Holds the material slots shared by all renderers and turns a mesh into draw parts. Slot i
 * belongs to sub-mesh i, and CollectMesh pairs them for derived classes that draw meshes. Enabling
 * and disabling the component adds it to and removes it from the render system's list.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : materials_) out.push_back(m.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.clear();
    for (Material* m : materials) materials_.emplace_back(m);
}

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0].get();
}

// Replaces slot 0 only; materials in later slots stay as they are.
void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty())
        materials_.emplace_back(material);
    else
        materials_[0] = Handle<Material>(material);
}

// A box of zero size at the object's position, for renderers that don't override it.
Bounds Renderer::worldBounds() const {
    return Bounds{transform()->position(), {0, 0, 0}};
}

void Renderer::CollectMesh(const Mesh* mesh, std::vector<RenderPart>& out) const {
    if (!mesh) return;
    Matrix4x4 model = transform()->localToWorldMatrix();
    // Sub-meshes without a slot and slots without a sub-mesh are left out: 3 sub-meshes with 2
    // materials give parts 0 and 1.
    int n = std::min(mesh->subMeshCount(), materialCount());
    for (int i = 0; i < n; ++i) {
        // An empty slot draws nothing.
        if (Material* m = materials_[i].get()) out.push_back({mesh, i, m, model});
    }
}

void Renderer::Fields(FieldVisitor& v) {
    v("materials", materials_);
    v("receiveShadows", receiveShadows);
    v("lightmapIndex", lightmapIndex);
    v("lightmapScaleOffset", lightmapScaleOffset);
    v("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
    RenderSystem::Register(this);
}
void Renderer::OnDisable() {
    // Reset here so that a disabled renderer doesn't go on reporting the visibility of its last
    // drawn frame.
    visible_ = false;
    RenderSystem::Unregister(this);
}

}  // namespace engine
