#pragma once
// The minimap bake of a world's tracks, both directions of each: the measured descriptor and the picture
// of the road from above.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/worlds/WorldSource.h"
#include "engine/core/Math.h"

namespace engine {
class Texture2D;
}

struct BakedMinimap {
    int track = 0;
    bool inverse = false;
    engine::Vector2 offsetMarkerPos{0, 0};
    float markerScaler = 0;
    engine::Vector3 referenceSpawnPoint{0, 0, 0};
    std::shared_ptr<engine::Texture2D> picture;
    // The world it belongs to; its pictures are named by it in a bundle.
    std::string world;
};

class MinimapBake {
public:
    // Every track of the world in source order, the normal direction before the inverse one; or a message
    // naming the track that could not be baked.
    static std::variant<std::vector<BakedMinimap>, std::string> BakeWorld(const WorldSource& world);
    // The picture's asset name in a bundle, e.g. "minimap_city_0_inverse".
    static std::string PictureName(const std::string& world, int track, bool inverse);
};
