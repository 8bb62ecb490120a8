/*
 * Builds each track of a world once, gathers its meshes, then measures and draws it for both
 * directions. The calculator and the road mesh are shared by the two directions; the reference
 * spawn point comes from each direction's own layout. The first failure ends the bake, and its
 * message replaces the results gathered so far.
 */
#include "content/minimap/MinimapBake.h"

#include "content/minimap/MinimapDataCalculator.h"
#include "content/minimap/MinimapPicture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/tracktool/TrackBuilder.h"

std::string MinimapBake::PictureName(const std::string& world, int track, bool inverse) {
    return "minimap_" + world + "_" + std::to_string(track) + (inverse ? "_inverse" : "");
}

std::variant<std::vector<BakedMinimap>, std::string> MinimapBake::BakeWorld(const WorldSource& world) {
    std::vector<BakedMinimap> out;
    for (const TrackSource& source : world.tracks) {
        auto built = TrackBuilder::Build(world.world, source, world.cars);
        if (auto* error = std::get_if<std::string>(&built)) return *error;
        const BuiltTrack& track = std::get<BuiltTrack>(built);
        // Made anew for each track, so one track's meshes cannot widen the bounds of the next.
        MinimapDataCalculator calc;
        std::vector<engine::Vector3> road;
        std::vector<int> triangles;
        for (const BuiltPiece& p : track.pieces) {
            calc.cols.push_back(p.roadVertices);
            // Walls count towards the measured bounds but are left out of the mesh that is drawn.
            if (!p.wallVertices.empty()) calc.cols.push_back(p.wallVertices);
            // Taken before the piece's vertices are appended, because its triangles count from its
            // own first vertex: with 100 vertices already gathered, index 3 becomes 103.
            const int base = static_cast<int>(road.size());
            road.insert(road.end(), p.roadVertices.begin(), p.roadVertices.end());
            for (int i : p.roadTriangles) triangles.push_back(base + i);
        }
        for (bool inverse : {false, true}) {
            const TrackLayout layout = TrackBuilder::Lay(track, inverse);
            const std::string name = PictureName(world.world, source.number, inverse);
            if (layout.grid.empty()) return name + ": the track has no start grid for its reference spawn point";
            // Must be set before Calculate, which derives the marker offset from it.
            calc.spawnPointRef = layout.grid[0].position;
            std::string error;
            if (!calc.Calculate(error)) return name + ": " + error;
            BakedMinimap baked;
            baked.world = world.world;
            baked.track = source.number;
            baked.inverse = inverse;
            baked.offsetMarkerPos = calc.offset;
            baked.markerScaler = calc.minimapScaler;
            baked.referenceSpawnPoint = *calc.spawnPointRef;
            baked.picture = MinimapPicture::Draw(calc, road, triangles);
            out.push_back(std::move(baked));
        }
    }
    return out;
}
