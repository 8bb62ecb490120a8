#pragma once
// The track-building tool as the content pipeline uses it: snaps a track source's road pieces into a chain
// between two tunnels, checks it, and lays waypoints, zones and the grid along either direction; the scene
// writer turns the result into gameplay and visual scene objects.

#include <string>
#include <variant>
#include <vector>

#include "toolkit/tracktool/TrackLayout.h"
#include "toolkit/tracktool/TrackPath.h"
#include "toolkit/tracktool/TrackSource.h"

struct BuiltPiece {
    // Road surface (shoulders included) and the walls on sides without a shoulder, in world space.
    std::vector<engine::Vector3> roadVertices;
    std::vector<int> roadTriangles;
    std::vector<engine::Vector3> wallVertices;
    std::vector<int> wallTriangles;
};

struct BuiltTrack {
    std::string world;
    TrackSource source;
    TrackPath path;
    std::vector<BuiltPiece> pieces;
};

class TrackBuilder {
public:
    static constexpr float kTunnelLength = 60;
    static constexpr float kWaypointSeparation = 20;
    static constexpr float kGridStart = kTunnelLength + 15;
    static constexpr float kGridSeparation = 10;
    static constexpr float kGridSide = 5;
    static constexpr float kWallHeight = 2;

    // The built track, or a message naming the track and what is wrong with its source.
    static std::variant<BuiltTrack, std::string> Build(const std::string& world, const TrackSource& source,
                                                       int cars);
    static TrackLayout Lay(const BuiltTrack& track, bool inverse);
};
