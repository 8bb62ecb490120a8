#pragma once
// The source of one world's tracks and the generator that turns it into the world's gameplay scene, its
// visual scenes and its navigation-mesh source. A track's road is written as a line of pieces:
//   S<length>            straight            R<degrees>:<length>  curve to the right   L...  to the left
//   U<rise>:<length>     rising straight     D<drop>:<length>     falling straight
// with a trailing "w" for walls instead of shoulders (for example "R90:110w").

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/world_visuals/WorldVisualsWriter.h"
#include "engine/core/JsonFields.h"
#include "toolkit/tracktool/TrackSource.h"

struct WorldSource {
    std::string world;
    int cars = 8;
    // Light sets of the world, one per race of its world tier.
    std::vector<std::string> climates;
    std::vector<TrackSource> tracks;
};

struct WorldScenes {
    std::string world;
    // Scene name ("gameplay_city", "visual_city_0", ...) to scene document, in name order.
    std::map<std::string, engine::Json> scenes;
    // What the visual scenes draw with, for the world's visual bundle.
    std::vector<WorldVisualsWriter::Asset> visualAssets;
    // Road triangles of every track, for the navigation mesh of the computer drivers.
    engine::Json navMeshSource;
};

class WorldGenerator {
public:
    static const std::vector<std::string>& DefaultWorlds();
    // The pieces of a road line, or a message naming the bad token.
    static std::variant<std::vector<TrackPieceSource>, std::string> ParseRoad(const std::string& road);
    static std::variant<WorldSource, std::string> ReadSource(const engine::Json& doc);
    static std::variant<WorldSource, std::string> LoadSource(const std::string& path);
    static std::variant<WorldScenes, std::string> Generate(const WorldSource& source);
    // The world's record for the economy: {"worldName", "tracksMin", "tracksMax", "climates"}.
    static engine::Json Return_WorldData(const WorldSource& source);
};
