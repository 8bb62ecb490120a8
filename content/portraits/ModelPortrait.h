#pragma once
// The drivers' portraits of the race-end message: a helmeted head and shoulders on a round backdrop, each
// model in colours of its own. Drawn on the processor, so every build gives the same bytes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class ModelPortrait {
public:
    static constexpr int kPixels = 128;
    // The models the language tables name ("model1" to "model3").
    static constexpr int kModels = 3;

    struct Look {
        engine::Color helmet, stripe, suit, backdrop;
    };
    // The colours of model `number` (1 to kModels; others wrap round).
    static Look LookOf(int number);
    // RGBA bytes, rows from the top, `pixels` square.
    static std::vector<uint8_t> Draw(int number, int pixels = kPixels);
};
