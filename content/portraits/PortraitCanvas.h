#pragma once
// The picture a portrait is drawn into: RGBA pixels, rows from the top, drawn at a multiple of the final
// size and averaged down, so edges come out smooth and every build gives the same bytes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class PortraitCanvas {
public:
    // `pixels` across and down, drawn `samples` times finer.
    PortraitCanvas(int pixels, int samples);

    // Size of the fine grid.
    int size() const { return fine_; }
    // Paints one fine pixel (x right, y down) with an opaque colour.
    void Paint(int x, int y, const engine::Color& c);
    // Paints the fine pixels whose centres lie within `radius` of `centre` (fine units).
    void Disc(engine::Vector2 centre, float radius, const engine::Color& c);
    // The final RGBA bytes: each pixel the average of its fine pixels, colours weighted by coverage.
    std::vector<uint8_t> Rgba() const;

private:
    int pixels_, samples_, fine_;
    std::vector<float> rgba_;
};
