#pragma once
// A built navigation mesh: the walkable surface of a world's roads as tiles of convex polygons. It is
// built from triangles (by the content build, which bakes it, or at load) and added to the navigation system for a race.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshBuildSettings.h"

class dtNavMesh;

namespace engine {

class NavMeshData : public Object {
public:
    // Upper bounds on what a source may hold, so a damaged file cannot make the build allocate without end.
    static constexpr size_t kMaxVertices = 4'000'000;
    static constexpr size_t kMaxTriangles = 4'000'000;
    static constexpr int kMaxTiles = 1 << 14;

    ~NavMeshData() override;

    // The mesh of these triangles (three vertex indices each), or none with a log line when the input is
    // bad or nothing walkable remains.
    static std::unique_ptr<NavMeshData> Build(std::span<const Vector3> vertices,
                                              std::span<const int> triangles,
                                              const NavMeshBuildSettings& settings = {});
    // The same from a source document {"vertices": [[x, y, z], ...], "triangles": [i, ...]}.
    static std::unique_ptr<NavMeshData> FromJson(const Json& source,
                                                 const NavMeshBuildSettings& settings = {});

    // The mesh as the content build stores it: its settings, its tile grid and every tile as Detour cut it,
    // in the order they were added, so that a mesh read back gives the same polygons and the same routes.
    std::string Bake() const;
    // Whether these bytes start as a baked mesh does.
    static bool IsBaked(std::string_view bytes);
    // The mesh of baked bytes, or none with a log line when they are damaged: every tile is checked
    // before Detour reads it.
    static std::unique_ptr<NavMeshData> FromBaked(std::string_view bytes);

    dtNavMesh* navMesh() const { return mesh_.get(); }
    int tileCount() const { return tiles_; }
    int polygonCount() const { return polygons_; }
    Vector3 boundsMin() const { return min_; }
    Vector3 boundsMax() const { return max_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
    };
    NavMeshData() = default;

    std::unique_ptr<dtNavMesh, Free> mesh_;
    int tiles_ = 0;
    int polygons_ = 0;
    Vector3 min_{0}, max_{0};
    NavMeshBuildSettings settings_;
};

}  // namespace engine
