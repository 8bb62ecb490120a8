/*
 * Rebuilds a mesh as tinted, shifted copies followed by the original. ModifyMesh asks for one
 * copy; AddCopiesBeneath takes any number of offsets, so derived effects can reuse it.
 */
#include "engine/ui/UiShadow.h"

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void UiShadow::Fields(FieldVisitor& v) {
    v("effectColor", effectColor);
    v("effectDistance", effectDistance);
    v("useGraphicAlpha", useGraphicAlpha);
}

void UiShadow::AddCopiesBeneath(UiMesh& mesh, const UiMesh& source, const Vector2* offsets, int count) const {
    UiMesh out;
    for (int k = 0; k < count; ++k) {
        // Indices are relative to their own copy and need shifting: for a quad with one shadow,
        // the shadow uses vertices 0..3 and the element 4..7.
        const auto base = static_cast<uint32_t>(out.vertices.size());
        for (UiVertex v : source.vertices) {
            v.position = v.position + offsets[k];
            v.color = {effectColor.r, effectColor.g, effectColor.b,
                       useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a};
            out.vertices.push_back(v);
        }
        for (uint32_t i : source.indices) out.indices.push_back(base + i);
    }
    // The original goes last because triangles are drawn in index order and later ones cover
    // earlier ones.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (uint32_t i : source.indices) out.indices.push_back(base + i);
    mesh = std::move(out);
}

void UiShadow::ModifyMesh(UiMesh& mesh, const Rect&) const {
    const UiMesh source = mesh;
    AddCopiesBeneath(mesh, source, &effectDistance, 1);
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiShadow, "UiShadow")
