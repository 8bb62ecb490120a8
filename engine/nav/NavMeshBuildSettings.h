#pragma once
// How a navigation mesh is cut from road triangles: the agent it is built for and the voxel grid.

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 1.0f;
    float agentHeight = 1.5f;
    float agentClimb = 0.6f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    int tileSize = 128;  // cells along one side of a tile
};

}  // namespace engine
