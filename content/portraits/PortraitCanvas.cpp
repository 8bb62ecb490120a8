/*
 * A supersampled drawing surface: Paint and Disc set pixels on a fine grid of floats, and Rgba
 * boils each block of them down to one output pixel. Later paint replaces earlier paint without
 * blending, so callers draw from back to front or keep a depth of their own. Rgba changes nothing
 * and can be called at any point.
 */
#include "content/portraits/PortraitCanvas.h"

#include <algorithm>
#include <cmath>

// Both sizes are raised to at least 1, so the grid is never empty. fine_ and rgba_ are computed
// from the members before them and rely on their order of declaration. The grid starts fully
// clear.
PortraitCanvas::PortraitCanvas(int pixels, int samples)
    : pixels_(std::max(1, pixels)), samples_(std::max(1, samples)), fine_(pixels_ * samples_),
      rgba_(static_cast<size_t>(fine_) * fine_ * 4, 0.0f) {}

void PortraitCanvas::Paint(int x, int y, const engine::Color& c) {
    // Points outside the grid are ignored, so shapes may run over the edge.
    if (x < 0 || y < 0 || x >= fine_ || y >= fine_) return;
    float* p = &rgba_[(static_cast<size_t>(y) * fine_ + x) * 4];
    // Keeps colours brighter than 1 from overflowing the byte they become in Rgba.
    p[0] = std::clamp(c.r, 0.0f, 1.0f);
    p[1] = std::clamp(c.g, 0.0f, 1.0f);
    p[2] = std::clamp(c.b, 0.0f, 1.0f);
    p[3] = 1;
}

void PortraitCanvas::Disc(engine::Vector2 centre, float radius, const engine::Color& c) {
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
    const int y1 = std::min(fine_ - 1, static_cast<int>(std::ceil(centre.y + radius)));
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
    const int x1 = std::min(fine_ - 1, static_cast<int>(std::ceil(centre.x + radius)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            if (dx * dx + dy * dy <= radius * radius) Paint(x, y, c);
        }
}

std::vector<uint8_t> PortraitCanvas::Rgba() const {
    std::vector<uint8_t> out(static_cast<size_t>(pixels_) * pixels_ * 4, 0);
    const float count = static_cast<float>(samples_ * samples_);
    for (int y = 0; y < pixels_; ++y)
        for (int x = 0; x < pixels_; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < samples_; ++sy)
                for (int sx = 0; sx < samples_; ++sx) {
                    const float* p =
                        &rgba_[(static_cast<size_t>(y * samples_ + sy) * fine_ + x * samples_ + sx) * 4];
                    // Unpainted fine pixels have alpha 0 and add no black to the colour. With one
                    // of four painted pure red, the result is red 255 and alpha 0.25 * 255,
                    // rounded to 64.
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] * p[3];
                    sum[3] += p[3];
                }
            uint8_t* o = &out[(static_cast<size_t>(y) * pixels_ + x) * 4];
            // Nothing was painted in this block: the pixel stays clear and the division by the
            // coverage is avoided.
            if (sum[3] <= 0) continue;
            for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(std::lround(sum[k] / sum[3] * 255));
            o[3] = static_cast<uint8_t>(std::lround(sum[3] / count * 255));
        }
    return out;
}
