/*
 * Makes PNG and WAV bytes in memory from a JSON description. Make checks the ranges and fills in
 * defaults before it calls Png or Wav, which do no checks of their own, so a direct caller has to
 * keep to the same limits.
 */
#include "apps/content_builder/GeneratedAssets.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/bundles/RenderAssets.h"

namespace {
constexpr int kMaxSide = 1024;
constexpr int kMaxMs = 60000;

// Appends the low `bytes` bytes of `v`, lowest first, as WAV needs: 36 in 4 bytes is 24 00 00 00
// in hex. `bytes` may be at most 4, the width of `v`.
void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

std::string GeneratedAssets::Png(int width, int height, const int (&rgba)[4]) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(rgba[i % 4]);
    return engine::RenderAssets::EncodePng(width, height, px);
}

std::string GeneratedAssets::Wav(double hz, int ms, int rate) {
    // The product is taken in 64 bits because 48000 * 60000 does not fit in 32. The defaults give
    // 22050 * 200 / 1000 = 4410 samples, so 8820 data bytes.
    const uint32_t samples = static_cast<uint32_t>(static_cast<int64_t>(rate) * ms / 1000);
    std::string out = "RIFF";
    PutLE(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, static_cast<uint32_t>(rate), 4);
    PutLE(out, static_cast<uint32_t>(rate) * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, samples * 2, 4);
    const double pi = 3.14159265358979323846;
    for (uint32_t i = 0; i < samples; ++i) {
        // A short fade at both ends keeps the tone from clicking.
        double edge = std::min(1.0, std::min(i, samples - i) / (0.005 * rate));
        // The peak is 0.3 * 32767, about 9830, so the rounded value fits in 16 signed bits.
        double v = 0.3 * edge * std::sin(2 * pi * hz * i / rate);
        PutLE(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
    }
    return out;
}

// "image" is looked at first, so a description with both keys gives an image. Values of the wrong
// type throw instead of setting `error`.
std::optional<std::string> GeneratedAssets::Make(const engine::Json& g, std::string& error) {
    if (g.is_object() && g.contains("image")) {
        const engine::Json& im = g["image"];
        int w = im.value("width", 4), h = im.value("height", 4);
        auto c = im.value("color", std::vector<int>{255, 255, 255, 255});
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || c.size() != 4) {
            error = "bad image description";
            return std::nullopt;
        }
        int rgba[4] = {c[0], c[1], c[2], c[3]};
        return Png(w, h, rgba);
    }
    if (g.is_object() && g.contains("tone")) {
        const engine::Json& t = g["tone"];
        double hz = t.value("hz", 440.0);
        int ms = t.value("ms", 200), rate = t.value("rate", 22050);
        if (hz <= 0 || ms <= 0 || ms > kMaxMs || rate < 8000 || rate > 48000) {
            error = "bad tone description";
            return std::nullopt;
        }
        return Wav(hz, ms, rate);
    }
    error = "unknown generator";
    return std::nullopt;
}
