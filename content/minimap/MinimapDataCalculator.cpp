/*
 * Turns a track's collision vertices into the square its minimap covers, the scale from metres to
 * picture units, the spawn point's offset and the camera above the centre. Calculate works on
 * local bounds first and fills the fields only once a vertex has been found.
 */
#include "content/minimap/MinimapDataCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool MinimapDataCalculator::Calculate(std::string& error) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The bounds start inside out, so the first vertex sets both ends; with no vertices the
    // highest stays below the lowest, which the check after the loop catches.
    float hx = -inf, lx = inf, hy = -inf, ly = inf, hz = -inf, lz = inf;
    for (const auto& mesh : cols)
        for (const engine::Vector3& p : mesh) {
            hx = std::max(hx, p.x), lx = std::min(lx, p.x);
            hy = std::max(hy, p.y), ly = std::min(ly, p.y);
            hz = std::max(hz, p.z), lz = std::min(lz, p.z);
        }
    if (!(hx >= lx)) {
        error = "the track has no collision mesh to measure";
        return false;
    }
    highestX = hx, lowestX = lx, highestY = hy, lowestY = ly, highestZ = hz, lowestZ = lz;
    centerSize = {std::abs(hx - lx), std::abs(hy - ly), std::abs(hz - lz)};
    centerPoint = {(hx + lx) / 2, (hy + ly) / 2, (hz + lz) / 2};
    const float size = Return_ProjectedSize();
    minimapScaler = kPictureUnits / size;
    // With the default square of 2000 m the scale is 750 / 2000 = 0.375, so a spawn point 200 m
    // from the centre along x lies 75 units across. Without a spawn point the offset keeps its
    // earlier value.
    if (spawnPointRef)
        offset = {(spawnPointRef->x - centerPoint.x) * minimapScaler, (spawnPointRef->z - centerPoint.z) * minimapScaler};
    cameraPosition = centerPoint + engine::Vector3(0, kCameraHeight, 0);
    cameraEulerAngles = {90, 0, 0};
    orthographicSize = size / 2;
    // Halves go to the even neighbour (the default rounding mode).
    cameraResolutionValue = static_cast<int>(std::nearbyint(std::max(centerSize.x, centerSize.z)));
    return true;
}

float MinimapDataCalculator::Return_ProjectedSize() const {
    // The setting is half a side, hence the doubling: 1000 gives 2000 m, whatever the track's own
    // size.
    if (forceProjectionSizeTo > 0) return 2.0f * static_cast<float>(forceProjectionSizeTo);
    // A track that is one point across still gets a square of one metre.
    return std::max({centerSize.x, centerSize.z, 1.0f});
}
