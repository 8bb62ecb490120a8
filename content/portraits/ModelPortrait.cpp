#include "content/portraits/ModelPortrait.h"

#include <cmath>

#include "content/portraits/PortraitCanvas.h"

using engine::Color;

namespace {

constexpr int kSamples = 4;
const Color kVisor{0.08f, 0.1f, 0.14f, 1}, kGlint{0.55f, 0.65f, 0.8f, 1}, kSkin{0.2f, 0.2f, 0.22f, 1};

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

}  // namespace

ModelPortrait::Look ModelPortrait::LookOf(int number) {
    static const Look looks[kModels] = {
        {{0.88f, 0.18f, 0.14f, 1}, {0.98f, 0.95f, 0.9f, 1}, {0.25f, 0.25f, 0.3f, 1}, {0.95f, 0.8f, 0.55f, 1}},
        {{0.12f, 0.5f, 0.9f, 1}, {0.98f, 0.85f, 0.15f, 1}, {0.1f, 0.2f, 0.4f, 1}, {0.7f, 0.88f, 0.95f, 1}},
        {{0.15f, 0.72f, 0.35f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.45f, 0.2f, 0.5f, 1}, {0.85f, 0.78f, 0.95f, 1}}};
    const int i = ((number - 1) % kModels + kModels) % kModels;
    return looks[i];
}

std::vector<uint8_t> ModelPortrait::Draw(int number, int pixels) {
    const Look look = LookOf(number);
    PortraitCanvas canvas(pixels, kSamples);
    const int n = canvas.size();
    const float u = static_cast<float>(n);
    // Shapes in shares of the picture, y down from the top.
    auto inEllipse = [](float x, float y, float cx, float cy, float rx, float ry) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            const float x = (px + 0.5f) / u, y = (py + 0.5f) / u;
            const bool inside = inEllipse(x, y, 0.5f, 0.5f, 0.48f, 0.48f);
            if (!inside) continue;
            Color c = look.backdrop;
            // Shoulders, cut off by the round backdrop, with a collar.
            if (inEllipse(x, y, 0.5f, 1.02f, 0.42f, 0.3f)) c = look.suit;
            if (inEllipse(x, y, 0.5f, 0.76f, 0.11f, 0.05f)) c = kSkin;
            // The helmet: a round shell with a stripe over the crown, a darker chin guard.
            if (inEllipse(x, y, 0.5f, 0.44f, 0.25f, 0.27f)) {
                c = look.helmet;
                if (std::abs(x - 0.5f) < 0.035f && y < 0.42f) c = look.stripe;
                if (y > 0.58f) c = Shade(look.helmet, 0.7f);
                // Light from the upper left.
                if (inEllipse(x, y, 0.41f, 0.3f, 0.06f, 0.04f)) c = {0.98f, 0.98f, 0.98f, 1};
            }
            // The visor across the face, with a glint.
            if (y > 0.43f && y < 0.56f && inEllipse(x, y, 0.52f, 0.5f, 0.2f, 0.12f)) {
                c = kVisor;
                if (inEllipse(x, y, 0.6f, 0.47f, 0.05f, 0.02f)) c = kGlint;
            }
            canvas.Paint(px, py, c);
        }
    return canvas.Rgba();
}
