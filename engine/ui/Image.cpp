/*
 * Turns a sprite and a fill setting into quads or a triangle fan for the interface mesh. Sprite
 * data comes through a replaceable reader function, so this code needs no knowledge of the sprite
 * class. PopulateMesh fits the rectangle, draws whole and straight fills itself, and hands radial
 * fills to PopulateRadial. Both map positions to texture coordinates linearly over the fitted
 * rectangle, so a partial fill crops the sprite and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// A function-local static is initialised at first use, so a reader can be set even while other
// files' globals are still being constructed.
SpriteInfoReader& reader() {
    static SpriteInfoReader r = nullptr;
    return r;
}
}  // namespace

void SetSpriteInfoReader(SpriteInfoReader r) { reader() = r; }
SpriteInfo ReadSpriteInfo(const Object* sprite) {
    // Without a sprite or a reader the default info has no texture, zero size and the full 0 to 1
    // texture range, and the image can still be drawn as plain colour.
    if (!sprite || !reader()) return {};
    return reader()(sprite);
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite_);
    v("type", type);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
    v("fillAmount", fillAmount_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

const Object* Image::mainTexture() const { return ReadSpriteInfo(sprite()).texture; }

// Without a sprite this answers 0, which counts as a request for no space, unlike the interface's
// default of -1.
float Image::preferredWidth() const { return sprite() ? ReadSpriteInfo(sprite()).size.x : 0; }
float Image::preferredHeight() const { return sprite() ? ReadSpriteInfo(sprite()).size.y : 0; }

namespace {
// The largest rectangle of the sprite's proportions centred in `r`; `r` itself without a sprite size.
Rect FitAspect(const Rect& r, Vector2 sprite) {
    if (sprite.x <= 0 || sprite.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The tighter axis sets the scale. A 50x50 sprite in a 200x100 rectangle gets min(4, 2) = 2,
    // so it is drawn 100x100 with 50 left free on either side.
    const float scale = std::min(r.width / sprite.x, r.height / sprite.y);
    const float w = sprite.x * scale, h = sprite.y * scale;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}
}  // namespace

void Image::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawnColor();
    SpriteInfo info = ReadSpriteInfo(sprite());
    if (preserveAspect) r = FitAspect(r, info.size);
    Vector2 uvMin = info.uvMin, uvMax = info.uvMax;
    if (type != Type::Filled || fillAmount_ >= 1) {
        mesh.AddQuad(r.min(), r.max(), uvMin, uvMax, c);
        return;
    }
    // Fields hands fillAmount_ straight to the visitor, so the value may not have passed through
    // the clamp in SetFillAmount.
    float f = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (f <= 0) return;
    Vector2 min = r.min(), max = r.max();
    auto uvAt = [&](Vector2 p) { return uvMin + (uvMax - uvMin) * ((p - r.min()) / r.size()); };
    if (fillMethod == FillMethod::Horizontal) {
        // Origin 1 holds the right edge still, and other values hold the left. At width 200 and
        // fill 0.25 from the left, the quad is 50 wide and shows the sprite's first quarter.
        if (fillOrigin == 1) min.x = max.x - r.width * f;
        else max.x = min.x + r.width * f;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1) min.y = max.y - r.height * f;
        else max.y = min.y + r.height * f;
    } else {
        PopulateRadial(mesh, r, c);
        return;
    }
    mesh.AddQuad(min, max, uvAt(min), uvAt(max), c);
}

// A fan around the fill centre, swept from the origin's direction by the filled share of the full turn.
void Image::PopulateRadial(UiMesh& mesh, const Rect& r, const Color& c) const {
    float turn = fillMethod == FillMethod::Radial90 ? 90.0f : fillMethod == FillMethod::Radial180 ? 180.0f : 360.0f;
    Vector2 centre = r.center();
    float start = 0;  // degrees, 0 = pointing down, counter-clockwise positive
    if (fillMethod == FillMethod::Radial360) {
        static const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left as screen angles
        // The origin is a plain public int, so it is clamped before it indexes a table.
        start = starts[std::clamp(fillOrigin, 0, 3)];
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[4] = {180, 90, 0, 270};
        Vector2 k = centres[std::clamp(fillOrigin, 0, 3)];
        centre = r.min() + k * r.size();
        start = starts[std::clamp(fillOrigin, 0, 3)];
    } else {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[4] = {90, 0, 270, 180};
        int o = std::clamp(fillOrigin, 0, 3);
        // The fan's centre sits in a corner, so a quarter turn covers the rectangle. For origin 0,
        // the lower left, a clockwise sweep goes from 90 (up) to 0 (right).
        centre = r.min() + corners[o] * r.size();
        start = starts[o];
    }
    float sweep = turn * std::clamp(fillAmount_, 0.0f, 1.0f) * (fillClockwise ? -1.0f : 1.0f);
    // Each triangle spans at most 6 degrees: half of a full turn sweeps 180 and takes 30
    // triangles. A tiny sweep still gets one.
    int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 6)));
    SpriteInfo info = ReadSpriteInfo(sprite());
    auto vertex = [&](Vector2 p) {
        Vector2 uv = info.uvMin + (info.uvMax - info.uvMin) * ((p - r.min()) / r.size());
        return UiVertex{p, uv, c};
    };
    // A point on the rectangle's border in direction `deg` from the centre.
    auto border = [&](float deg) {
        // Angle 0 points along +x and 90 along +y.
        Vector2 d{std::cos(deg * math::kDeg2Rad), std::sin(deg * math::kDeg2Rad)};
        // Each side the direction faces gives a distance, and the nearest one wins. The small
        // thresholds avoid dividing by almost zero when the ray runs parallel to a side.
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
        return centre + d * t;
    };
    for (int i = 0; i < segments; ++i) {
        // Both angles come from the index and are not accumulated, so one triangle's end is
        // exactly the next one's start and the fan has no gaps.
        float a0 = start + sweep * i / segments, a1 = start + sweep * (i + 1) / segments;
        mesh.AddTriangle(vertex(centre), vertex(border(a0)), vertex(border(a1)));
    }
}

ENGINE_REGISTER_AS(engine::Component, Image, "Image")

}  // namespace engine::ui
