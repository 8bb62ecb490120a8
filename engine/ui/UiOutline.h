#pragma once
// An outline round an element: four copies of its triangles in `effectColor`, moved by `effectDistance`
// diagonally each way, drawn beneath the element.

#include "engine/ui/UiShadow.h"

namespace engine::ui {

class UiOutline : public UiShadow {
public:
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;
};

}  // namespace engine::ui
