#pragma once
// An effect that reshapes the triangles of the interface element on its own object before they are drawn:
// gradients, outlines, shadows, dissolves. Every live effect on the object applies, in component order.

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class RectTransform;

class UiMeshEffect : public Component {
public:
    // `rect` is the element's rectangle in the same local space as the mesh.
    virtual void ModifyMesh(UiMesh& mesh, const Rect& rect) const = 0;

    // Runs every live effect of `object` over `mesh`.
    static void ApplyAll(const GameObject& object, UiMesh& mesh);
};

}  // namespace engine::ui
