#pragma once
// A picture drawn on the processor from a colour function: `at` gives the colour at a point of the picture
// (x across, y down, each from 0 to 1 over the whole picture), or none where the picture stays clear.
// Drawn finer than its pixels and averaged down, so edges come out smooth and every build gives the same
// bytes.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class DrawnPicture {
public:
    using At = std::function<std::optional<engine::Color>(float x, float y)>;

    // RGBA bytes, rows from the top, `width` × `height` pixels, each the average of `samples` × `samples`.
    static std::vector<uint8_t> Draw(int width, int height, const At& at, int samples = 4);
};
