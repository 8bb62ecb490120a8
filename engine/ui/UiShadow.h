#pragma once
// A drop shadow under an element: a copy of its triangles in `effectColor` (its alpha times the element's),
// moved by `effectDistance`, drawn beneath the element.

#include "engine/ui/UiMeshEffect.h"

namespace engine::ui {

class UiShadow : public UiMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    // Whether the copies keep the element's own alpha (letters fading in fade their shadow too).
    bool useGraphicAlpha = true;

    void Fields(FieldVisitor& v) override;
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;

protected:
    // Puts copies of `source` moved by each offset beneath what `mesh` already holds.
    void AddCopiesBeneath(UiMesh& mesh, const UiMesh& source, const Vector2* offsets, int count) const;
};

}  // namespace engine::ui
