/*
 * Looks up the neighbouring MeshFilter on each call instead of caching it, so a swapped mesh shows
 * at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

ENGINE_REGISTER_AS(engine::Component, engine::MeshRenderer, "MeshRenderer")

namespace engine {

Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->mesh() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    Mesh* m = mesh();
    if (!m) return Renderer::worldBounds();
    // The mesh's bounds are in object space and as fresh as its last recalculation, so they are
    // moved to world space here.
    return m->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::CollectParts(const Vector3&, std::vector<RenderPart>& out) {
    CollectMesh(mesh(), out);
}

}  // namespace engine
