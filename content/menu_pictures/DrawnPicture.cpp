/*
 * Samples a colour function on a fine grid, paints the results on a square canvas and cuts the
 * wanted rectangle out of the averaged pixels. Sizes and sample counts below 1 are raised to 1.
 */
#include "content/menu_pictures/DrawnPicture.h"

#include <algorithm>

#include "content/portraits/PortraitCanvas.h"

std::vector<uint8_t> DrawnPicture::Draw(int width, int height, const At& at, int samples) {
    width = std::max(1, width);
    height = std::max(1, height);
    samples = std::max(1, samples);
    // The square canvas holds the picture in its upper left corner; the rest is cut away.
    const int side = std::max(width, height);
    PortraitCanvas canvas(side, samples);
    const int fineW = width * samples, fineH = height * samples;
    for (int py = 0; py < fineH; ++py)
        for (int px = 0; px < fineW; ++px) {
            // Half a step is added to sample cell centres: with 8 fine columns the first x is
            // 0.0625 and the last 0.9375. Dividing by the picture's own size, not the canvas's,
            // keeps both coordinates spanning 0 to 1.
            const std::optional<engine::Color> c =
                at((static_cast<float>(px) + 0.5f) / static_cast<float>(fineW),
                   (static_cast<float>(py) + 0.5f) / static_cast<float>(fineH));
            if (c) canvas.Paint(px, py, *c);
        }
    const std::vector<uint8_t> square = canvas.Rgba();
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(&square[static_cast<size_t>(y) * static_cast<size_t>(side) * 4],
                    static_cast<size_t>(width) * 4,
                    &out[static_cast<size_t>(y) * static_cast<size_t>(width) * 4]);
    return out;
}
