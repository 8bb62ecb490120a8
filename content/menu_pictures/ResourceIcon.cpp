/*
 * Draws a counter's icon by choosing a shape function for the resource name and letting
 * DrawnPicture sample it. Each shape function tests its parts from front to back and returns the
 * first hit's colour, or none outside the outline.
 */
#include "content/menu_pictures/ResourceIcon.h"

#include <optional>

#include "content/menu_pictures/DrawnPicture.h"
#include "content/menu_pictures/Shapes.h"
#include "meta/screens/ScreenPalette.h"

using engine::Color;
using engine::Vector2;
using namespace shapes;

namespace {

const Color kWhite{0.97f, 0.97f, 0.97f, 1}, kSteel{0.72f, 0.74f, 0.8f, 1};

bool InStar(Vector2 p, Vector2 centre, float outer, float inner) {
    // A five-pointed star: within the radius that runs between the points' and the notches' by bearing.
    const float bearing = Bearing(p, centre);
    // Adding 360 keeps the remainder positive, as bearings go down to -180, and the extra 36
    // centres each 72-degree sector on a point. Bearing 0 gives 36 / 36 - 1 = 0, bearing 36 gives
    // -1 and bearing 18 gives 0.5, where the coin's star reaches 0.24 - 0.14 × 0.5 = 0.17.
    const float phase = std::fmod(bearing + 360 + 36, 72.0f) / 36 - 1;  // 0 at a point, ±1 at a notch
    return glm::length(p - centre) <= outer + (inner - outer) * std::abs(phase);
}

// The tests go inwards from the edge: the outer circle decides what is clear, then come the rim,
// the engraved ring and the star, with the plain face left over.
std::optional<Color> Coin(Vector2 p) {
    const Vector2 centre{0.5f, 0.5f};
    const Color face = screens::palette::kCoins;
    if (!InCircle(p, centre, 0.46f)) return std::nullopt;
    if (!InCircle(p, centre, 0.4f)) return Shade(face, 0.72f);
    if (InRing(p, centre, 0.31f, 0.34f)) return Shade(face, 0.8f);
    if (InStar(p, centre, 0.24f, 0.1f)) return Color{1, 0.96f, 0.7f, 1};
    return face;
}

std::optional<Color> Bottle(Vector2 p) {
    const Color body = screens::palette::kBoosts;
    if (InBox(p, {0.36f, 0.06f}, {0.64f, 0.14f})) return Shade(kSteel, 0.65f);  // the valve
    if (InBox(p, {0.43f, 0.14f}, {0.57f, 0.26f})) return kSteel;                // the neck
    // The valve and neck are tested before this line because they reach outside the body, where it
    // returns none.
    if (!InRoundedBox(p, {0.23f, 0.24f}, {0.77f, 0.94f}, 0.13f)) return std::nullopt;
    if (InPolygon(p, {{0.54f, 0.36f},
                      {0.38f, 0.64f},
                      {0.5f, 0.64f},
                      {0.44f, 0.86f},
                      {0.64f, 0.54f},
                      {0.52f, 0.54f},
                      {0.64f, 0.36f}}))
        return kWhite;
    if (InBox(p, {0.29f, 0.36f}, {0.32f, 0.82f})) return Mix(body, kWhite, 0.45f);  // a glint down its side
    return body;
}

}  // namespace

std::vector<uint8_t> ResourceIcon::Draw(const std::string& resource) {
    std::optional<Color> (*shape)(Vector2) = resource == "coins"    ? &Coin
                                             : resource == "boosts" ? &Bottle
                                                                    : nullptr;
    if (!shape) return {};
    return DrawnPicture::Draw(kPixels, kPixels, [shape](float x, float y) { return shape({x, y}); });
}
