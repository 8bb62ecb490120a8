#pragma once
// What the track tool lays along one driving direction of a built track: waypoints with road edges and
// cumulative distances, the speed, curve and finish zones, the start grid and the two tunnels.

#include <vector>

#include "engine/core/Math.h"

struct LaidWaypoint {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 left{0, 0, 0}, right{0, 0, 0};
    float distance = 0, distanceToNext = 0, heightToNext = 0, roadWidth = 0, straightRoadLength = 0;
    bool straightRoad = true, outOfRace = false, finish = false, closeFinishEnter = false,
         closeFinishExit = false;
};

struct LaidZone {
    float distance = 0;
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 size{1, 1, 1};
    bool exitZone = false, brakeZone = false, noThrottleZone = false, maxVelocityZone = false, curve = false;
    bool finishZone = false;
    float brakeStrength = 0.35f, minSpeedForBrake = 150, minSpeedForNoThrottle = 60, maxVelocity = 170;
    int curveLevel = 0;
    // Where the braking blend ends (brake zones only).
    engine::Vector3 brakeEnd{0, 0, 0};
};

struct LaidGridSlot {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

struct TrackLayout {
    std::vector<LaidWaypoint> waypoints;
    std::vector<LaidZone> zones;
    std::vector<LaidGridSlot> grid;
    // The teleport trigger inside the end tunnel.
    LaidZone teleportZone;
    // Teleport waypoints of the arrival tunnel (start of the road) and the departure tunnel (its end).
    int arrivalWaypoint = 0;
    int departureWaypoint = 0;
    engine::Vector3 startTunnel{0, 0, 0}, endTunnel{0, 0, 0};
};
