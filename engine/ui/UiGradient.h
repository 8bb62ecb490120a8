#pragma once
// A two-colour gradient over an element (a text's letters, an image): each vertex's colour is multiplied by
// the blend of `colorTop` and `colorBottom` at its height in the element's rectangle (or, with `horizontal`,
// of `colorTop` at the left and `colorBottom` at the right).

#include "engine/ui/UiMeshEffect.h"

namespace engine::ui {

class UiGradient : public UiMeshEffect {
public:
    Color colorTop{1, 1, 1, 1};
    Color colorBottom{1, 1, 1, 1};
    bool horizontal = false;

    void Fields(FieldVisitor& v) override;
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;
    // The blend at `t` from `colorBottom` (0) to `colorTop` (1).
    Color At(float t) const;
};

}  // namespace engine::ui
