// The ground-plane cells that file resting bodies and triangles for ray queries.
#include "engine/physics/GroundCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using engine::detail::GroundCells;

// Ten cells of 4 m a side from x = 2 and z = -6: a coordinate belongs to the cell whose lower border it is on
// or past, and anything off the grid (however far, or not a number) to the nearest cell on it.
TEST(GroundCells, CoordinatesFallInTheirCellOrTheNearestOnTheGrid) {
    GroundCells cells;
    cells.Lay(2, 38, -6, 30, 4, 64);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct Case {
        float v;
        int cell;
    };
    const std::vector<Case> cases = {
        {2, 0},     {5.999f, 0}, {6, 1},     {6.001f, 1}, {37.9f, 8},  {38, 9},   {41.99f, 9}, {42, 9},
        {1e20f, 9}, {inf, 9},    {1.99f, 0}, {-3, 0},     {-1e20f, 0}, {-inf, 0}, {nan, 0},
    };
    for (const Case& c : cases) {
        const GroundCells::Span s = cells.SpanOf(c.v, c.v, c.v - 8, c.v - 8);
        EXPECT_EQ(s.x0, c.cell) << c.v;
        EXPECT_EQ(s.x1, c.cell) << c.v;
        EXPECT_EQ(s.z0, c.cell) << c.v - 8;
    }
}

// Items filed over several cells are visited once each, in item order within the cells walked, whether the
// query covers one cell or many.
TEST(GroundCells, VisitsEachItemNearAQueryOnce) {
    GroundCells cells;
    cells.Lay(0, 40, 0, 40, 4, 64);
    const std::vector<GroundCells::Span> spans = {
        {0, 2, 0, 0},  // three cells of the first row
        {1, 1, 0, 1},  // two cells of the second column
        {5, 5, 5, 5},  // far away
        {0, 0, 0, 0},  // the first cell only
    };
    cells.File(spans);
    struct Case {
        GroundCells::Span query;
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, {0, 3}}, {{1, 1, 0, 0}, {0, 1}}, {{1, 1, 1, 1}, {1}}, {{0, 2, 0, 1}, {0, 3, 1}},
        {{1, 2, 0, 1}, {0, 1}}, {{5, 6, 5, 6}, {2}},    {{3, 4, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        cells.Visit(c.query, [&](int i) { seen.push_back(i); });
        EXPECT_EQ(seen, c.items) << c.query.x0 << ".." << c.query.x1 << ", " << c.query.z0 << ".."
                                 << c.query.z1;
    }
}

// Items filed row by row (a slanted shape in the cells it really covers) are walked cell by cell: an item
// comes once for every cell of the query it is filed in, and never for a cell of its rectangle it left out.
TEST(GroundCells, RowFiledItemsComeOnceForEachCellTheyAreIn) {
    GroundCells cells;
    cells.Lay(0, 40, 0, 40, 4, 64);
    const std::vector<GroundCells::Span> spans = {
        {0, 3, 0, 3},  // a diagonal: one cell a row
        {0, 1, 0, 1},  // its whole rectangle
        {2, 4, 1, 1},  // a row filed nowhere
    };
    auto row = [](int i, int z) {
        if (i == 0) return std::pair<int, int>(z, z);
        if (i == 1) return std::pair<int, int>(0, 1);
        return std::pair<int, int>(0, -1);
    };
    cells.File(spans, row);
    struct Case {
        GroundCells::Span query;
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, {0, 1}},
        {{1, 1, 0, 0}, {1}},
        {{0, 1, 1, 1}, {1, 0, 1}},
        {{2, 4, 1, 1}, {}},
        {{0, 3, 0, 3}, {0, 1, 1, 1, 0, 1, 0, 0}},
        {{3, 3, 0, 2}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        cells.VisitEach(c.query, [&](int i) { seen.push_back(i); });
        EXPECT_EQ(seen, c.items) << c.query.x0 << ".." << c.query.x1 << ", " << c.query.z0 << ".."
                                 << c.query.z1;
    }
    // The border rows reach past the grid, the inner ones end at their cells.
    float z0, z1;
    cells.RowBounds(0, 1, z0, z1);
    EXPECT_EQ(z0, -1);
    EXPECT_EQ(z1, 4);
    cells.RowBounds(3, 1, z0, z1);
    EXPECT_EQ(z0, 12);
    EXPECT_EQ(z1, 16);
}
