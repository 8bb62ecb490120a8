#pragma once
// Writes built tracks as scene description objects: the gameplay tracks (road and wall colliders,
// waypoints, zones, grid and tunnels, one object tree per direction), a world's gameplay scene with its
// scene references, and the plain road looks of a visual scene.

#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "toolkit/tracktool/TrackBuilder.h"

class TrackSceneWriter {
public:
    static constexpr int kGroundLayer = 6;
    static constexpr int kTriggerLayer = 11;
    static constexpr int kWallLayer = 14;

    // "Track <n>" or "Track <n> Inverse".
    static std::string TrackObjectName(int number, bool inverse);
    static engine::Json WriteGameplayTrack(const BuiltTrack& track, bool inverse);
    // The scene "gameplay_<world>": every track in both directions, indexed by track number.
    static engine::Json WriteGameplayScene(const std::string& world, const std::vector<BuiltTrack>& tracks);
    // The scene "visual_<world>_<n>".
    static engine::Json WriteVisualScene(const BuiltTrack& track);
};
