#pragma once
// Dissolves an element in a grain of small cells: at `location` 1 it is whole, at 0 gone, in between only
// the cells whose noise value lies below `location` stay, those within `width` of the edge in `edgeColor`.
// The noise belongs to the cell's place in the element's rectangle, so the grain does not crawl as the
// location moves.

#include "engine/ui/UiMeshEffect.h"

namespace engine::ui {

class UiDissolve : public UiMeshEffect {
public:
    float location = 1;
    float width = 0.1f;
    Color edgeColor{1, 0.6f, 0.1f, 1};
    // Cells across the rectangle's longer side.
    int cells = 24;
    int seed = 1;

    void Fields(FieldVisitor& v) override;
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override;
    // The noise of the cell at column x, row y: in [0, 1).
    float Noise(int x, int y) const;
    // Whether the cell of noise `n` is drawn, and whether it is on the burning edge.
    bool Keeps(float n) const { return n < location; }
    bool OnEdge(float n) const { return Keeps(n) && n >= location - width && location < 1; }
};

}  // namespace engine::ui
