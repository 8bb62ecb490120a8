/*
 * Hands the inherited AddCopiesBeneath four diagonal offsets, so a quad of 4 vertices becomes 20,
 * with the element's own vertices last.
 */
#include "engine/ui/UiOutline.h"

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void UiOutline::ModifyMesh(UiMesh& mesh, const Rect&) const {
    const Vector2 d = effectDistance;
    const Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    const UiMesh source = mesh;
    AddCopiesBeneath(mesh, source, offsets, 4);
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiOutline, "UiOutline")
