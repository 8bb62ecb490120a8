/*
 * Paints a small landscape for a world and track, computed point by point with no stored image.
 * Draw makes one Landscape, whose constructor fixes the bend, horizon and shore, and DrawnPicture
 * then calls At for each sample. At asks the layers from nearest to farthest and takes the first
 * colour it gets. Variation comes from the track number and a fixed hash, so the same inputs give
 * the same picture.
 */
#include "content/menu_pictures/WorldPicture.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "content/menu_pictures/DrawnPicture.h"
#include "content/menu_pictures/Shapes.h"
#include "content/world_visuals/WorldStyle.h"

using engine::Color;
using engine::Vector2;
using namespace shapes;

namespace {

const Color kSun{1, 0.95f, 0.72f, 1}, kCloud{0.96f, 0.97f, 1, 1}, kWindow{1, 0.88f, 0.5f, 1},
    kLine{0.95f, 0.95f, 0.9f, 1}, kDash{0.98f, 0.85f, 0.3f, 1}, kSnow{0.98f, 0.99f, 1, 1},
    kRock{0.5f, 0.54f, 0.62f, 1}, kTrunk{0.45f, 0.3f, 0.16f, 1};

// A number from 0 to 1 that depends only on its two inputs.
float Hash(int a, int b) {
    // Unsigned arithmetic wraps, so negative or large inputs are well defined too. The low 16 bits
    // over 65535 give the result, with both 0 and 1 possible.
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// The colour of a scenery piece of the world's style, by kind and part; `fallback` when it has none.
Color Scenery(const WorldStyle& style, const char* kind, size_t part, const Color& fallback) {
    // A matching kind with too few parts is passed over, so the part index can't run past the end.
    for (const SceneryKind& k : style.scenery)
        if (k.name == kind && part < k.parts.size()) return k.parts[part].color;
    return fallback;
}

// Selects the shapes that are drawn: skyline, roadside piece, and sun or clouds. The colours come
// from the world's style, with fixed ones as fallback.
enum class Kind { City, Coast, Desert, Snowy, Tropical };

Kind KindOf(const std::string& world) {
    if (world == "coast") return Kind::Coast;
    if (world == "desert") return Kind::Desert;
    if (world == "snowy") return Kind::Snowy;
    if (world == "tropical") return Kind::Tropical;
    // A world name not listed above gets the city's shapes.
    return Kind::City;
}

class Landscape {
public:
    Landscape(const std::string& world, int track, float aspect)
        : kind_(KindOf(world)), style_(WorldStyle::Of(world)), track_(track), aspect_(aspect) {
        static const float bends[] = {-0.16f, 0.14f, 0.22f, -0.24f};
        // In C++ the remainder of a negative number is negative, so 4 is added and the remainder
        // taken again: track -1 gives index 3, and track 5 gives 1.
        bend_ = bends[((track % 4) + 4) % 4];
        phase_ = 0.37f * static_cast<float>(track);
        // Tracks 0, 1 and 2 put the horizon at 0.5, 0.53 and 0.56, and track 3 is back at 0.5.
        horizon_ = 0.5f + 0.03f * static_cast<float>(track % 3);
        // Without a sea the shore lies on the horizon. At tests the shore first, so Sea is then
        // never reached and its division by shore minus horizon can't be by zero.
        shore_ = style_.sea ? horizon_ + 0.1f : horizon_;
    }

    // (x, y) across and down the picture, from 0 to 1.
    Color At(float x, float y) const {
        // Shapes that must stay round are measured in picture heights across.
        const Vector2 p{x * aspect_, y};
        // The order of these tests is the depth order; moving one changes what hides what.
        if (std::optional<Color> c = Front(p)) return *c;
        if (std::optional<Color> c = Road(x, y)) return *c;
        if (y >= shore_) return Shade(style_.ground, 1 - 0.1f * (y - shore_) / (1 - shore_));
        if (y >= horizon_) return Sea(x, y);
        if (std::optional<Color> c = Skyline(p)) return *c;
        return Sky(p);
    }

private:
    Color Sky(Vector2 p) const {
        // The sun's centre stays between 0.2 and 0.8 of the width. It is tested before the clouds,
        // so in the city it covers them.
        const Vector2 sun{aspect_ * (0.2f + 0.6f * Hash(track_, 7)), 0.16f};
        if (kind_ != Kind::Snowy && InCircle(p, sun, 0.07f)) return kSun;
        if (kind_ == Kind::Snowy || kind_ == Kind::City)
            for (int i = 0; i < 3; ++i) {
                // The remainder wraps a cloud that the track's phase pushes past the right edge:
                // for track 2 the last one lands at 0.15 + 0.66 + 0.74 = 1.55, which becomes 0.55.
                const Vector2 c{aspect_ * std::fmod(0.15f + 0.33f * static_cast<float>(i) + phase_, 1.0f),
                                0.12f + 0.06f * Hash(i, track_)};
                if (InCircle(p, c, 0.045f) || InCircle(p, c + Vector2{0.05f, 0.015f}, 0.035f) ||
                    InCircle(p, c - Vector2{0.05f, -0.015f}, 0.03f))
                    return kCloud;
            }
        return Mix(style_.sky, style_.horizon, glm::clamp(p.y / horizon_, 0.0f, 1.0f));
    }

    Color Sea(float x, float y) const {
        // Lighter crests in rows that close up towards the horizon.
        const float t = (y - horizon_) / (shore_ - horizon_);
        // The sine term breaks each row into separate crests and shifts them sideways from row to
        // row.
        const bool crest = std::fmod(t * t * 9 + 0.5f, 1.0f) < 0.18f && std::sin(x * 40 + t * 13) > 0.2f;
        return crest ? Mix(style_.seaColor, kCloud, 0.5f)
                     : Mix(style_.seaColor, Shade(style_.seaColor, 0.75f), t);
    }

    // What stands against the sky at the horizon.
    std::optional<Color> Skyline(Vector2 p) const {
        // The helpers take x as a fraction of the width and the height above the horizon, which is
        // positive here because At has already dealt with everything below it.
        const float x = p.x / aspect_, above = horizon_ - p.y;
        if (kind_ == Kind::City) return Towers(x, above);
        if (kind_ == Kind::Snowy) return Peaks(x, above);
        if (kind_ == Kind::Desert) {
            const float dune =
                0.08f + 0.05f * std::sin(x * 9 + phase_) + 0.03f * std::sin(x * 23 + 2 * phase_);
            // The shade falls off towards the ridge: under a dune 0.16 high it is about 1 at the
            // horizon and 0.9 at the top.
            if (above < dune)
                return Shade(Scenery(style_, "Dune", 0, style_.ground), 0.9f + 0.6f * (above - dune));
        }
        if (kind_ == Kind::Tropical) {
            // A single bell-shaped hill centred between 0.25 and 0.75 of the width, by track, with
            // a ripple of 0.04 on its outline.
            const float hill = 0.14f * std::exp(-std::pow((x - 0.25f - 0.5f * Hash(track_, 3)) * 4, 2.0f)) +
                               0.04f * std::sin(x * 17 + phase_);
            if (above < hill) return Shade(style_.ground, 0.7f + 0.8f * above);
        }
        // The coast has no skyline of its own and shows plain sky here.
        return std::nullopt;
    }

    std::optional<Color> Towers(float x, float above) const {
        // Side by side towers of the world's two building colours, with lit windows in rows.
        const float width = 0.07f;
        // The index of the tower and the position within it: on track 0, x = 0.5 gives 7.14, so
        // tower 7 at 0.14 of its width. The index seeds the tower's height, wall and windows, so
        // all its points agree.
        const int i = static_cast<int>(std::floor((x + phase_) / width));
        const float in = (x + phase_) / width - static_cast<float>(i);
        const float height = 0.1f + 0.28f * Hash(i, track_);
        // The first 6 % of each tower's width stays open, which leaves a strip of sky between
        // neighbours.
        if (above > height || in < 0.06f) return std::nullopt;
        const Color wall = Hash(i, 99) < 0.5f ? Scenery(style_, "Tower", 0, style_.wall)
                                              : Scenery(style_, "Block", 0, style_.wall);
        // Window rows repeat every 0.025 of the picture's height. The last hash takes the tower
        // and the row but not the column, so a tower's windows in one row are lit or dark
        // together.
        const bool window = in > 0.25f && in < 0.85f && std::fmod(above * 40, 1.0f) > 0.5f &&
                            std::fmod(in * 3, 1.0f) < 0.55f && Hash(i, static_cast<int>(above * 40)) > 0.35f;
        return window ? kWindow : Shade(wall, 0.75f + 0.25f * Hash(i, 5));
    }

    std::optional<Color> Peaks(float x, float above) const {
        // Mountains, snow-capped over their upper half.
        float height = 0;
        for (int i = 0; i < 4; ++i) {
            const float centre = 0.12f + 0.27f * static_cast<float>(i) + 0.1f * Hash(i, track_) - 0.05f;
            const float top = 0.2f + 0.16f * Hash(track_, i);
            // The outline is the highest of four triangles at this x. Starting from 0 keeps it
            // from going negative, so sky shows wherever no mountain reaches.
            height = std::max(height, top - std::abs(x - centre) * 1.1f);
        }
        if (above > height) return std::nullopt;
        // The snow line follows the outline at this x, not the summit: where the outline is 0.3
        // high, snow starts at 0.165.
        return above > height * 0.55f ? kSnow : Shade(kRock, 0.8f + 0.5f * above);
    }

    // The road from the foot of the picture to its far end at the land's horizon, bending one way.
    std::optional<Color> Road(float x, float y) const {
        if (y < shore_) return std::nullopt;
        const float t = (y - shore_) / (1 - shore_);  // 0 far, 1 near
        // Squaring puts the full bend at the far end and brings the road back to the middle at the
        // foot: with a bend of -0.16 the centre is 0.34 far away, 0.46 halfway and 0.5 near.
        const float centre = 0.5f + bend_ * (1 - t) * (1 - t);
        // x runs over the width, so dividing by the aspect gives the road the same thickness in
        // wide and square pictures.
        const float half = (0.02f + 0.36f * t) / aspect_;  // measured in picture heights
        const float side = std::abs(x - centre) / half;
        if (side > 1) return std::nullopt;
        if (side > 0.9f) return kLine;
        // Dashes that lengthen as they come near.
        if (side < 0.05f && std::fmod(1 / (t + 0.08f), 1.0f) < 0.5f) return kDash;
        return Shade(style_.road, 0.8f + 0.3f * t);
    }

    // Scenery beside the road, nearer than the skyline.
    std::optional<Color> Front(Vector2 p) const {
        const float side = bend_ > 0 ? 0.14f : 0.84f;  // on the outside of the bend
        const Vector2 foot{aspect_ * side, 0.9f};
        // Spares the shape tests for points far from the piece, and also clips it: anything wider
        // than 0.2 to a side or taller than 0.6 would be cut off.
        if (std::abs(p.x - foot.x) > 0.2f || p.y < foot.y - 0.6f || p.y > foot.y) return std::nullopt;
        if (kind_ == Kind::Coast || kind_ == Kind::Tropical) return Palm(p, foot);
        if (kind_ == Kind::Snowy) return Pine(p, foot);
        if (kind_ == Kind::Desert) return Cactus(p, foot);
        if (kind_ == Kind::City) {
            const Color pole = Scenery(style_, "Street Light", 0, kRock);
            if (InBox(p, foot - Vector2{0.008f, 0.42f}, foot + Vector2{0.008f, 0})) return pole;
            // The arm reaches right from the pole's top; the lamp below hangs partly under it, and
            // only that part shows because the arm is tested first.
            if (InBox(p, foot - Vector2{0.008f, 0.43f}, foot + Vector2{0.06f, -0.415f})) return pole;
            if (InCircle(p, foot + Vector2{0.055f, -0.405f}, 0.014f))
                return Scenery(style_, "Street Light", 1, kWindow);
        }
        return std::nullopt;
    }

    std::optional<Color> Palm(Vector2 p, Vector2 foot) const {
        const Color leaves = Scenery(style_, "Palm", 1, {0.15f, 0.55f, 0.2f, 1});
        const Vector2 top = foot + Vector2{0.05f, -0.45f};
        if (SegmentDistance(p, foot, top) < 0.014f) return Scenery(style_, "Palm", 0, kTrunk);
        // Each angle is a frond's bearing from straight up. The factor 0.6 flattens the crown and
        // the added 0.05 lets the fronds droop.
        for (float a : {-70.0f, -30.0f, 20.0f, 65.0f, 110.0f, -115.0f}) {
            const float r = a * engine::math::kDeg2Rad;
            const Vector2 tip = top + 0.13f * Vector2{std::sin(r), -std::cos(r) * 0.6f + 0.05f};
            // Fronds taper: the allowed distance from the middle line is 0.024 at the crown and
            // would be 0.004 at 0.13 from it.
            if (SegmentDistance(p, top, tip) < 0.02f * (1.2f - glm::length(p - top) / 0.13f)) return leaves;
        }
        return std::nullopt;
    }

    std::optional<Color> Pine(Vector2 p, Vector2 foot) const {
        const Color needles = Scenery(style_, "Pine", 1, {0.1f, 0.35f, 0.2f, 1});
        if (InBox(p, foot - Vector2{0.012f, 0.06f}, foot + Vector2{0.012f, 0}))
            return Scenery(style_, "Pine", 0, kTrunk);
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier starts 0.1 above the last but is 0.16 tall, so they overlap by 0.06 and
            // leave no gaps. The bases lie 0.05, 0.15 and 0.25 above the foot, with half widths of
            // 0.09, 0.07 and 0.05.
            const float base = foot.y - 0.05f - 0.1f * static_cast<float>(tier),
                        w = 0.09f - 0.02f * static_cast<float>(tier);
            if (InPolygon(p, {{foot.x - w, base}, {foot.x + w, base}, {foot.x, base - 0.16f}}))
                return tier == 2 && p.y < base - 0.1f ? kSnow : needles;
        }
        return std::nullopt;
    }

    std::optional<Color> Cactus(Vector2 p, Vector2 foot) const {
        const Color green = Scenery(style_, "Cactus", 0, {0.25f, 0.5f, 0.25f, 1});
        const float w = 0.022f;
        // The stem, then each arm with the bar that joins it to the stem. A corner radius of half
        // the width makes the ends fully round. Points left of the stem's middle are darkened,
        // which includes the whole left arm.
        if (InRoundedBox(p, foot - Vector2{w, 0.3f}, foot + Vector2{w, 0}, w) ||
            InRoundedBox(p, foot + Vector2{-0.075f, -0.22f}, foot + Vector2{-0.075f + 2 * w * 0.8f, -0.1f},
                         w * 0.8f) ||
            InBox(p, foot + Vector2{-0.075f, -0.13f}, foot + Vector2{0, -0.1f}) ||
            InRoundedBox(p, foot + Vector2{0.04f, -0.26f}, foot + Vector2{0.04f + 2 * w * 0.8f, -0.15f},
                         w * 0.8f) ||
            InBox(p, foot + Vector2{0, -0.18f}, foot + Vector2{0.05f, -0.15f}))
            return p.x < foot.x - w * 0.3f ? Shade(green, 0.8f) : green;
        return std::nullopt;
    }

    Kind kind_;
    // Held by reference, so the style must outlive the landscape, which exists only during one
    // Draw call.
    const WorldStyle& style_;
    int track_;
    float aspect_, bend_ = 0, phase_ = 0, horizon_ = 0.5f, shore_ = 0.5f;
};

}  // namespace

// The height is raised to at least 1 before the division, as DrawnPicture does with its own copy.
// At has a colour for every point, so no part is left unpainted.
std::vector<uint8_t> WorldPicture::Draw(const std::string& world, int track, int width, int height) {
    const Landscape landscape(world, track,
                              static_cast<float>(width) / static_cast<float>(std::max(1, height)));
    // Three samples a side are smooth enough for a landscape and keep the content build quick.
    return DrawnPicture::Draw(
        width, height, [&](float x, float y) -> std::optional<Color> { return landscape.At(x, y); }, 3);
}
