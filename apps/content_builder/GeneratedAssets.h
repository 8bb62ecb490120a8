#pragma once
// Asset bytes the content builder makes from a short description instead of a file: flat-coloured PNG
// images and WAV tones.

#include <optional>
#include <string>

#include "engine/core/JsonFields.h"

class GeneratedAssets {
public:
    // {"image": {"width": 8, "height": 8, "color": [r, g, b, a]}} (0..255)
    // {"tone": {"hz": 440, "ms": 200, "rate": 22050}}
    // None, with the reason, for anything else.
    static std::optional<std::string> Make(const engine::Json& generate, std::string& error);
    static std::string Png(int width, int height, const int (&rgba)[4]);
    static std::string Wav(double hz, int ms, int rate);
};
