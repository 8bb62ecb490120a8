/*
 * Holds the fixed looks of the default worlds and climates as plain values. WorldStyle::Of picks a
 * world's colours, sea and roadside scenery from a table built once, and ClimateLook::Of fills a
 * fresh look by changing the defaults of the header. Both compare names exactly and fall back to a
 * usable look for a name they don't know. The scene writer multiplies the two together for the
 * sky, so a climate's tint works on whichever world it is paired with.
 */
#include "content/world_visuals/WorldStyle.h"

#include <map>

namespace {
using P = SceneryKind::Part;

// The braces fill the colours by position: ground, road, wall, sky, horizon. Reordering the
// struct's fields would silently swap them in each world.
WorldStyle City() {
    WorldStyle s{{0.32f, 0.33f, 0.34f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.55f, 0.55f, 0.58f, 1},
                 {0.35f, 0.5f, 0.8f, 1},   {0.75f, 0.78f, 0.82f, 1}};
    // Parts stack from the ground up in list order: the tower is a 40 m body with a 6 m top, 46 m
    // in all.
    s.scenery = {{"Tower", {P{{14, 40, 14}, {0.45f, 0.5f, 0.6f, 1}}, P{{10, 6, 10}, {0.3f, 0.32f, 0.4f, 1}}}},
                 {"Block", {P{{20, 18, 16}, {0.7f, 0.55f, 0.45f, 1}}}},
                 {"Street Light", {P{{0.4f, 7, 0.4f}, {0.25f, 0.25f, 0.25f, 1}}, P{{1.6f, 0.5f, 0.8f}, {1, 0.95f, 0.7f, 1}}}}};
    s.spacing = 35;
    return s;
}

// Keeps the header's sea colour and its spacing of 45 m.
WorldStyle Coast() {
    WorldStyle s{{0.86f, 0.8f, 0.6f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.9f, 0.9f, 0.85f, 1},
                 {0.25f, 0.6f, 0.95f, 1}, {0.8f, 0.9f, 1, 1}};
    s.sea = true;
    s.scenery = {{"Palm", {P{{0.8f, 9, 0.8f}, {0.5f, 0.35f, 0.2f, 1}}, P{{7, 1.2f, 7}, {0.15f, 0.55f, 0.2f, 1}, true}}},
                 {"Beach Hut", {P{{6, 4, 6}, {0.95f, 0.95f, 0.9f, 1}}, P{{7, 2.5f, 7}, {0.2f, 0.45f, 0.8f, 1}, true}}}};
    return s;
}

WorldStyle Desert() {
    WorldStyle s{{0.85f, 0.65f, 0.4f, 1}, {0.35f, 0.3f, 0.27f, 1}, {0.75f, 0.55f, 0.35f, 1},
                 {0.45f, 0.65f, 0.9f, 1}, {0.95f, 0.85f, 0.7f, 1}};
    // A dune is 40 m wide, so this world's pieces are set further apart than elsewhere.
    s.scenery = {{"Dune", {P{{40, 9, 30}, {0.9f, 0.7f, 0.42f, 1}, true}}},
                 {"Rock", {P{{8, 6, 7}, {0.55f, 0.35f, 0.25f, 1}}, P{{5, 3, 4}, {0.6f, 0.4f, 0.3f, 1}}}},
                 {"Cactus", {P{{0.9f, 5, 0.9f}, {0.25f, 0.5f, 0.25f, 1}}}}};
    s.spacing = 55;
    return s;
}

WorldStyle Snowy() {
    WorldStyle s{{0.93f, 0.95f, 0.98f, 1}, {0.28f, 0.3f, 0.33f, 1}, {0.85f, 0.88f, 0.92f, 1},
                 {0.6f, 0.7f, 0.85f, 1},   {0.88f, 0.9f, 0.95f, 1}};
    s.scenery = {{"Pine", {P{{0.8f, 2, 0.8f}, {0.35f, 0.25f, 0.15f, 1}}, P{{6, 9, 6}, {0.1f, 0.35f, 0.2f, 1}, true}}},
                 {"Snowbank", {P{{12, 2.5f, 5}, {1, 1, 1, 1}, true}}}};
    s.spacing = 30;
    return s;
}

WorldStyle Tropical() {
    WorldStyle s{{0.3f, 0.65f, 0.25f, 1}, {0.33f, 0.28f, 0.25f, 1}, {0.5f, 0.4f, 0.3f, 1},
                 {0.2f, 0.7f, 0.9f, 1},   {0.85f, 0.95f, 0.9f, 1}};
    s.sea = true;
    // Also becomes the colour of the sea material and is handed to the assets of the animated
    // scenery.
    s.seaColor = {0.05f, 0.6f, 0.6f, 1};
    s.scenery = {{"Palm", {P{{0.9f, 11, 0.9f}, {0.45f, 0.3f, 0.15f, 1}}, P{{8, 1.5f, 8}, {0.1f, 0.6f, 0.15f, 1}, true}}},
                 {"Bush", {P{{5, 3, 5}, {0.2f, 0.5f, 0.1f, 1}, true}}},
                 {"Hut", {P{{5, 3.5f, 5}, {0.6f, 0.45f, 0.25f, 1}}, P{{7, 3, 7}, {0.75f, 0.65f, 0.35f, 1}, true}}}};
    return s;
}
}  // namespace

const WorldStyle& WorldStyle::Of(const std::string& world) {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::map<std::string, WorldStyle> styles{
        {"city", City()}, {"coast", Coast()}, {"desert", Desert()}, {"snowy", Snowy()}, {"tropical", Tropical()}};
    auto it = styles.find(world);
    // The fallback uses at(), which throws if "city" is ever taken out of the table.
    return it == styles.end() ? styles.at("city") : it->second;
}

ClimateLook ClimateLook::Of(const std::string& climate) {
    // Starts from the defaults, so each branch lists only what differs.
    ClimateLook c;
    if (climate == "Night") {
        c.intensity = 0.25f, c.light = {0.6f, 0.7f, 1, 1}, c.sunPitch = 60, c.skyTint = {0.12f, 0.14f, 0.3f, 1};
        c.exposure = 0.5f, c.effects = {"Car Lights"}, c.bloom = 0.6f;
    } else if (climate == "Sunset") {
        c.intensity = 0.9f, c.light = {1, 0.65f, 0.4f, 1}, c.sunPitch = 12, c.skyTint = {1, 0.6f, 0.45f, 1};
        c.bloom = 0.4f;
    } else if (climate == "Rainy") {
        c.intensity = 0.55f, c.light = {0.8f, 0.85f, 0.9f, 1}, c.skyTint = {0.55f, 0.58f, 0.62f, 1};
        // Effect names are matched as text: "Rain" here is the name the wet road object of the
        // visual scene lists.
        c.fog = true, c.fogStart = 60, c.fogEnd = 350, c.effects = {"Rain", "Car Lights"};
    } else if (climate == "Cloudy") {
        c.intensity = 0.7f, c.light = {0.9f, 0.9f, 0.92f, 1}, c.skyTint = {0.7f, 0.72f, 0.75f, 1};
    } else if (climate == "Fog") {
        c.intensity = 0.6f, c.skyTint = {0.8f, 0.8f, 0.82f, 1}, c.fog = true, c.fogStart = 20, c.fogEnd = 180;
        c.effects = {"FogDrops"};
    } else if (climate == "Snow") {
        // Fog without distances of its own keeps the default range of 80 to 400.
        c.intensity = 0.7f, c.fog = true, c.effects = {"Snow"};
    } else {
        // "Sunny" has no branch and lands here, as does any unknown name.
        c.intensity = 1.2f, c.light = {1, 0.97f, 0.9f, 1};
    }
    return c;
}
