/*
 * Lays children out in equal cells. CalculateLayoutInput reports the sizes the grid wants on one
 * axis, and SetLayout places the children on one axis per call. The column and row counts come
 * from the constraint or, without one, from how many cells fit the rectangle.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Division rounded up: 7 children in rows of 3 need 3 rows. A divisor of zero or less gives a
// back.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int n = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count);
        } else {
            // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays
            // at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(double(n))));
        }
        // There is one gap fewer than columns: 3 cells of 100 with spacing 10 and padding 20 need
        // 20 + 330 - 10 = 340.
        auto width = [&](int cols) { return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x; };
        SetTotals(0, width(minColumns), width(preferredColumns), -1);
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // Rows depend on the present width, so the horizontal layout has to be applied before this
        // pass.
        float width = rectTransform() ? rectTransform()->rect().width : 0;
        int perRow = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             std::max(cellSize.x + spacing.x, 1e-3f))));
        rows = CeilDiv(n, perRow);
    }
    float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, h, h, -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = rectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Vector2 size = self->rect().size();
    // How many cells fit, at least one. The gap is added because the last cell needs none after
    // it: (340 - 20 + 10) / 110 gives 3, and the 0.001 keeps a rounding error from making it 2.
    auto fit = [&](float space, float pad, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
    };
    int countX, countY;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        countX = count;
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = count;
        countX = CeilDiv(n, countY);
    } else {
        countX = fit(size.x, float(padding.horizontal()), cellSize.x, spacing.x);
        countY = fit(size.y, float(padding.vertical()), cellSize.y, spacing.y);
    }
    // The corner's value holds two flips: the remainder mirrors columns and the quotient mirrors
    // rows, so 3 mirrors both.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perMain = countX;
        actualX = std::clamp(countX, 1, n);
        // Counts just the rows in use, so the offsets are worked out for the occupied block: 5
        // children at 3 per row take 2 rows even if 4 would fit.
        actualY = std::clamp(countY, 1, CeilDiv(n, perMain));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMain));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 3 lands at x = 0, y = 1; mirrored columns move it to x = 3 - 1 - 0
        // = 2.
        int x = startAxis == StartAxis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == StartAxis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        else
            SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

ENGINE_REGISTER_AS(engine::Component, GridLayoutGroup, "GridLayoutGroup")

}  // namespace engine::ui
