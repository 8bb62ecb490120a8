#include "content/menu_pictures/StatIcon.h"

#include <cmath>
#include <optional>

#include "content/menu_pictures/DrawnPicture.h"
#include "content/menu_pictures/Shapes.h"

using engine::Color;
using engine::Vector2;
using namespace shapes;

namespace {

const Color kSign{0.97f, 0.97f, 0.97f, 1}, kDark{0.12f, 0.13f, 0.18f, 1}, kRed{0.85f, 0.1f, 0.08f, 1},
    kFlame{1, 0.55f, 0.1f, 1}, kFlameCore{1, 0.92f, 0.35f, 1};
const Vector2 kCentre{0.5f, 0.5f};

struct Look {
    const char* stat;
    Color badge;
    // The sign's colour at a point of the badge, or none where the badge shows.
    std::optional<Color> (*sign)(Vector2 p);
};

std::optional<Color> Speedometer(Vector2 p) {
    const Vector2 hub{0.5f, 0.56f};
    const float bearing = Bearing(p, hub);
    // The dial: an open ring with its top speeds in red, ticks inside it, the needle well up the scale.
    if (InRing(p, hub, 0.25f, 0.32f) && std::abs(bearing) <= 130) return bearing > 70 ? kRed : kSign;
    for (float tick = -120; tick <= 120; tick += 40) {
        const float a = tick * engine::math::kDeg2Rad;
        const Vector2 dir{std::sin(a), -std::cos(a)};
        if (SegmentDistance(p, hub + 0.17f * dir, hub + 0.22f * dir) <= 0.02f) return kSign;
    }
    const float needle = 55 * engine::math::kDeg2Rad;
    if (SegmentDistance(p, hub, hub + 0.24f * Vector2{std::sin(needle), -std::cos(needle)}) <= 0.028f)
        return kRed;
    if (InCircle(p, hub, 0.065f)) return kDark;
    return std::nullopt;
}

std::optional<Color> Chevrons(Vector2 p) {
    for (float y : {0.36f, 0.6f})
        if (OnPolyline(p, {{0.27f, y + 0.13f}, {0.5f, y - 0.1f}, {0.73f, y + 0.13f}}, 0.11f)) return kSign;
    return std::nullopt;
}

std::optional<Color> SteeringWheel(Vector2 p) {
    const float bearing = Bearing(p, kCentre);
    // The rim with a red mark at the top, the hub and three spokes (left, right, down).
    if (InRing(p, kCentre, 0.24f, 0.32f)) return std::abs(bearing) < 12 ? kRed : kSign;
    if (InCircle(p, kCentre, 0.08f)) return kSign;
    for (Vector2 end : {Vector2{0.22f, 0.52f}, Vector2{0.78f, 0.52f}, Vector2{0.5f, 0.8f}})
        if (SegmentDistance(p, kCentre, end) <= 0.04f) return kSign;
    return std::nullopt;
}

std::optional<Color> Flame(Vector2 p) {
    // A yellow core inside an orange flame with a tongue licking up at the side.
    if (InCircle(p, {0.5f, 0.67f}, 0.1f) || InPolygon(p, {{0.5f, 0.4f}, {0.41f, 0.66f}, {0.59f, 0.66f}}))
        return kFlameCore;
    if (InCircle(p, {0.5f, 0.63f}, 0.19f) || InPolygon(p, {{0.5f, 0.14f}, {0.32f, 0.58f}, {0.68f, 0.58f}}) ||
        InPolygon(p, {{0.7f, 0.28f}, {0.58f, 0.56f}, {0.69f, 0.6f}}))
        return kFlame;
    return std::nullopt;
}

const Look kLooks[] = {{"speed", {0.92f, 0.42f, 0.1f, 1}, &Speedometer},
                       {"acceleration", {0.18f, 0.66f, 0.3f, 1}, &Chevrons},
                       {"handling", {0.16f, 0.45f, 0.85f, 1}, &SteeringWheel},
                       {"nitro", {0.52f, 0.24f, 0.78f, 1}, &Flame}};

const Look* LookOf(const std::string& stat) {
    for (const Look& look : kLooks)
        if (stat == look.stat) return &look;
    return nullptr;
}

}  // namespace

Color StatIcon::BadgeOf(const std::string& stat) {
    const Look* look = LookOf(stat);
    return look ? look->badge : Color{1, 1, 1, 1};
}

std::vector<uint8_t> StatIcon::Draw(const std::string& stat) {
    const Look* look = LookOf(stat);
    if (!look) return {};
    return DrawnPicture::Draw(kPixels, kPixels, [look](float x, float y) -> std::optional<Color> {
        const Vector2 p{x, y};
        if (!InCircle(p, kCentre, 0.47f)) return std::nullopt;
        // A darker rim round the badge.
        if (!InCircle(p, kCentre, 0.43f)) return Shade(look->badge, 0.7f);
        if (std::optional<Color> sign = look->sign(p)) return sign;
        return look->badge;
    });
}
