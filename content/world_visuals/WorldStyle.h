#pragma once
// How one world looks: its ground, road and sky colours, the scenery that stands beside its roads and
// whether a sea lies along them; and the look of each climate (main light, sky, fog and stage effects).
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SceneryKind {
    std::string name;
    // Boxes stacked from the ground: each a size and a colour ("pyramid" marks a tapering piece).
    struct Part {
        engine::Vector3 size;
        engine::Color color;
        bool pyramid = false;
    };
    std::vector<Part> parts;
};

struct WorldStyle {
    engine::Color ground, road, wall, sky, horizon;
    bool sea = false;
    engine::Color seaColor{0.1f, 0.35f, 0.6f, 1};
    std::vector<SceneryKind> scenery;
    // Metres between scenery pieces along the road.
    float spacing = 45;

    // The style of a default world; an unknown name gets the city's.
    static const WorldStyle& Of(const std::string& world);
};

struct ClimateLook {
    float intensity = 1;
    engine::Color light{1, 1, 1, 1};
    float sunPitch = 50;
    // Multiplies the world's sky.
    engine::Color skyTint{1, 1, 1, 1};
    float exposure = 1;
    bool fog = false;
    float fogStart = 80, fogEnd = 400;
    std::vector<std::string> effects;
    float bloom = 0.2f;

    static ClimateLook Of(const std::string& climate);
};
