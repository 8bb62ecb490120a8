#pragma once
// Measures a track from above for its minimap: the bounds of its collision meshes, the square the picture
// covers (750 picture units across), where the reference spawn point falls on it, and the straight-down
// orthographic camera that sees that square.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class MinimapDataCalculator {
public:
    static constexpr float kPictureUnits = 750;
    static constexpr float kCameraHeight = 500;

    // World-space vertices of each collision mesh of the track.
    std::vector<std::vector<engine::Vector3>> cols;
    // The track's reference spawn point, when it has one.
    std::optional<engine::Vector3> spawnPointRef;
    // Half the side of the projected square in metres; 0 or less fits the square to the track.
    int forceProjectionSizeTo = 1000;

    engine::Vector3 centerPoint{0, 0, 0};
    engine::Vector3 centerSize{0, 0, 0};
    float highestX = 0, lowestX = 0, highestY = 0, lowestY = 0, highestZ = 0, lowestZ = 0;
    engine::Vector2 offset{0, 0};
    float minimapScaler = 0;
    int cameraResolutionValue = 0;
    // The bake camera: its position, local Euler angles and orthographic half-height.
    engine::Vector3 cameraPosition{0, 0, 0};
    engine::Vector3 cameraEulerAngles{0, 0, 0};
    float orthographicSize = 0;

    // Measures and places the camera; false, with the reason and nothing changed, when there is no vertex
    // to measure (the bounds would stay infinite and the centre undefined).
    bool Calculate(std::string& error);
    // The side of the projected square in metres.
    float Return_ProjectedSize() const;
};
