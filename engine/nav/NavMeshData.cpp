/*
 * Cuts road triangles into a tiled Detour mesh. FromJson turns a document into plain arrays and
 * hands them to Build, which has ReadSource check them and mark the walkable triangles, then sorts
 * those triangles into tiles by their ground extent. BuildTiles runs BuildTile for each tile on a
 * few threads, and the source arrays they share are not changed while they run. Back on the
 * calling thread, Build copies each finished tile into memory that Detour owns and adds it to the
 * mesh. Input that cannot be used ends in a log line and a null result.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Recast's build steps each hand back a block that the next one reads; these free them on every path.
struct Heightfield {
    // Owns its block through a raw pointer, so a copy would free the block twice; keep these
    // holders as locals of BuildTile and pass the pointer inside.
    rcHeightfield* p = rcAllocHeightfield();
    ~Heightfield() { rcFreeHeightField(p); }
};
struct Compact {
    rcCompactHeightfield* p = rcAllocCompactHeightfield();
    ~Compact() { rcFreeCompactHeightfield(p); }
};
struct Contours {
    rcContourSet* p = rcAllocContourSet();
    ~Contours() { rcFreeContourSet(p); }
};
struct PolyMesh {
    rcPolyMesh* p = rcAllocPolyMesh();
    ~PolyMesh() { rcFreePolyMesh(p); }
};
struct DetailMesh {
    rcPolyMeshDetail* p = rcAllocPolyMeshDetail();
    ~DetailMesh() { rcFreePolyMeshDetail(p); }
};

// Flat arrays in the form Recast reads. Triangle t has its corners at tris[t * 3] to tris[t * 3 +
// 2] and its area at areas[t], so a triangle must be added to both arrays or to neither.
struct Source {
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

// One tile's polygons as Detour data, or none when nothing walkable lies in it.
std::vector<unsigned char> BuildTile(const Source& src, const std::vector<int>& triIndices, int tx, int tz,
                                     const float* origin, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these in whole voxels. Height and radius round up and climb rounds down, so
    // rounding makes the agent more demanding, not less. With the default settings a height of 1.5
    // over 0.2 gives 8 cells, a climb of 0.6 gives 3 and a radius of 1.0 over 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // Erosion and region building go wrong near the edge of a field, so each tile is voxelised
    // with a margin that is dropped again when regions are built. By default the margin is 2 + 3 =
    // 5 cells, which makes the field 138 cells wide for a tile of 128. Build's `border` is the
    // same margin in world units and must change with it.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const float tileWorld = cfg.tileSize * cfg.cs;
    // The box must cover exactly width by height cells. With the defaults and an origin at 0, tile
    // 1 spans 64 to 128 and its box 61.5 to 130.5, which is 69 units or 138 cells.
    cfg.bmin[0] = origin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = origin[1];
    cfg.bmin[2] = origin[2] + tz * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = origin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    // origin has four entries: the mesh's lower corner, then the top height at index 3. Tiles
    // share one vertical range, so their height steps line up where they meet.
    cfg.bmax[1] = origin[3];
    cfg.bmax[2] = origin[2] + (tz + 1) * tileWorld + cfg.borderSize * cfg.cs;

    // Made per call, with logging and timers off, so that worker threads have no context in
    // common.
    rcContext ctx(false);
    Heightfield hf;
    if (!rcCreateHeightfield(&ctx, *hf.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // Only this tile's triangles are gathered, but their indices still count from the start of the
    // whole source, which is why the full vertex array goes to the rasteriser.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triIndices.size() * 3);
    for (int t : triIndices) {
        tris.insert(tris.end(), src.tris.begin() + t * 3, src.tris.begin() + t * 3 + 3);
        areas.push_back(src.areas[t]);
    }
    if (!rcRasterizeTriangles(&ctx, src.verts.data(), static_cast<int>(src.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *hf.p, cfg.walkableClimb))
        return {};
    // The order matters: this filter can make spans walkable again, so the ledge filter has to run
    // after it or its work would be undone.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf.p);

    Compact chf;
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p, *chf.p)) return {};
    // Pulls the walkable area in by the agent's radius, so a route along the mesh's very edge
    // still keeps the agent's body on the road. A strip narrower than about twice the radius
    // vanishes here.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) return {};
    // rcBuildRegions grows its regions from this distance field, so the field must be built first,
    // and after erosion so that it measures the shrunken area.
    if (!rcBuildDistanceField(&ctx, *chf.p)) return {};
    if (!rcBuildRegions(&ctx, *chf.p, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    Contours cset;
    if (!rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) return {};
    if (cset.p->nconts == 0) return {};
    PolyMesh pmesh;
    if (!rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p)) return {};
    DetailMesh dmesh;
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh.p))
        return {};
    // Detour numbers a tile's vertices in 16 bits and refuses a tile with 0xffff or more.
    if (pmesh.p->npolys == 0 || pmesh.p->nverts >= 0xffff) return {};
    // Recast leaves the flags at zero, and a query filter passes only polygons that share a flag
    // with it, so without this no query would find the mesh.
    for (int i = 0; i < pmesh.p->npolys; ++i) pmesh.p->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    // Detour takes the agent's sizes in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    // Detour calls the second ground axis y, while here it is z. These coordinates are how it
    // finds the neighbouring tiles to link to.
    params.tileX = tx;
    params.tileY = tz;
    rcVcopy(params.bmin, pmesh.p->bmin);
    rcVcopy(params.bmax, pmesh.p->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The result leaves Detour's allocator here, so a worker's tile is an ordinary vector until
    // Build makes the block that the mesh will own.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

bool ReadSource(std::span<const Vector3> vertices, std::span<const int> triangles,
                const NavMeshBuildSettings& s, Source& src) {
    // Checked before anything is copied, so an oversized source costs no memory here.
    if (vertices.size() > NavMeshData::kMaxVertices || triangles.size() / 3 > NavMeshData::kMaxTriangles) {
        Log::Error("Navigation mesh: source too large");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Navigation mesh: triangle list is not a multiple of three");
        return false;
    }
    // One infinite or NaN coordinate would spoil the bounds that Build takes from all the
    // vertices, and with them the tile numbers of every triangle.
    for (const Vector3& v : vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error("Navigation mesh: vertex is not a finite number");
            return false;
        }
        src.verts.insert(src.verts.end(), {v.x, v.y, v.z});
    }
    // The upward part of a unit normal is the cosine of the slope. At 45 degrees the limit is
    // about 0.707: a surface rising 1 over 2 gives 0.894 and is walkable, one rising 2 over 1
    // gives 0.447 and is not.
    const float minUp = std::cos(s.agentSlope * math::kDeg2Rad);
    for (size_t t = 0; t < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k)
            if (triangles[t + k] < 0 || static_cast<size_t>(triangles[t + k]) >= vertices.size()) {
                Log::Error("Navigation mesh: triangle index out of range");
                return false;
            }
        const Vector3 a = vertices[triangles[t]], b = vertices[triangles[t + 1]],
                      c = vertices[triangles[t + 2]];
        const Vector3 n = glm::cross(b - a, c - a);
        // A triangle with no area has a normal of length zero; the len > 0 test keeps it from
        // being divided by and leaves the triangle unwalkable.
        const float len = glm::length(n);
        // Roads come wound either way round; what counts is how level the surface lies.
        const bool walkable = len > 0 && std::abs(n.y) / len >= minUp;
        src.tris.insert(src.tris.end(), {triangles[t], triangles[t + 1], triangles[t + 2]});
        src.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return true;
}

using TileTriangles = std::map<std::pair<int, int>, std::vector<int>>;
// Tiles are cut by at most this many threads, the calling one included.
constexpr size_t kMaxBuildWorkers = 8;

// Every tile in the map's order. Tiles only read the shared source, so a few workers cut them at once;
// the result does not depend on how many.
std::vector<std::vector<unsigned char>> BuildTiles(const Source& src, const TileTriangles& perTile,
                                                   const float* origin, const NavMeshBuildSettings& s) {
    // Pointers into the map stay good because the map is not changed while the workers run. Slot i
    // of tiles belongs to job i, and the vector has its full size beforehand, so workers write to
    // different elements without a lock.
    std::vector<const TileTriangles::value_type*> jobs;
    for (const auto& entry : perTile) jobs.push_back(&entry);
    std::vector<std::vector<unsigned char>> tiles(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one worker, so a thread that draws quick tiles
        // simply takes more of them.
        for (size_t i = next++; i < jobs.size(); i = next++)
            tiles[i] =
                BuildTile(src, jobs[i]->second, jobs[i]->first.first, jobs[i]->first.second, origin, s);
    };
    // hardware_concurrency may report 0, hence the floor of one. With 16 hardware threads and 3
    // tiles this gives 3: two pool threads and the calling one.
    const size_t workers =
        std::min<size_t>({kMaxBuildWorkers, std::max(1u, std::thread::hardware_concurrency()), jobs.size()});
    std::vector<std::thread> pool;
    for (size_t k = 1; k < workers; ++k) pool.emplace_back(work);
    work();
    // The workers hold references to this function's locals, so they must all finish before it
    // returns.
    for (std::thread& t : pool) t.join();
    return tiles;
}

}  // namespace

// Gives the mesh back to the library that allocated it; tiles added with DT_TILE_FREE_DATA are
// freed along with it.
void NavMeshData::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::Build(std::span<const Vector3> vertices,
                                                std::span<const int> triangles,
                                                const NavMeshBuildSettings& settings) {
    NavMeshBuildSettings s = settings;
    // The comparisons are negated so that NaN, which fails every comparison, is refused too. Past
    // this point a tile's width is above zero and can be divided by.
    if (!(s.cellSize > 0.05f) || !(s.cellHeight > 0.01f) || s.tileSize < 16 || s.tileSize > 1024 ||
        !(s.agentRadius >= 0) || !(s.agentHeight > 0)) {
        Log::Error("Navigation mesh: unusable build settings");
        return nullptr;
    }
    Source src;
    if (!ReadSource(vertices, triangles, s, src)) return nullptr;
    // A source with at least one accepted triangle also has a vertex, which rcCalcBounds needs
    // because it starts from the first one.
    if (src.tris.empty()) {
        Log::Error("Navigation mesh: no triangles");
        return nullptr;
    }
    float bmin[3], bmax[3];
    rcCalcBounds(src.verts.data(), static_cast<int>(src.verts.size() / 3), bmin, bmax);
    // Leaves room below the lowest road and headroom for the agent above the highest. With the
    // default height, roads between 0 and 10 give a range of -1 to 12.5.
    bmin[1] -= 1;
    bmax[1] += s.agentHeight + 1;
    const float tileWorld = s.tileSize * s.cellSize;
    // The extra tile holds what lies on the far edge: an extent of exactly 128 with tiles of 64
    // gives 2 + 1, and a point at 128 falls in tile 2.
    const int tilesX = static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)) + 1;
    const int tilesZ = static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)) + 1;

    // Triangles per tile, counting the border every tile reads beyond its own edge.
    const float border = (std::ceil(s.agentRadius / s.cellSize) + 3) * s.cellSize;
    // Ordered by x, then z, so the same source adds its tiles in the same order on each run.
    std::map<std::pair<int, int>, std::vector<int>> perTile;
    for (size_t t = 0; t < src.areas.size(); ++t) {
        // Steep and empty triangles go into no tile, so they are not rasterised and a wall leaves
        // no obstacle in the voxels.
        if (src.areas[t] == RC_NULL_AREA) continue;
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &src.verts[src.tris[t * 3 + k] * 3];
            lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
        }
        // With a border of 2.5 and tiles of 64, a triangle from 60 to 62 reaches from 57.5 to 64.5
        // and is listed for tiles 0 and 1, although it lies wholly in tile 0. The clamps keep the
        // border from naming tiles outside the grid.
        const int x0 = std::max(0, static_cast<int>((lo[0] - border - bmin[0]) / tileWorld));
        const int x1 = std::min(tilesX - 1, static_cast<int>((hi[0] + border - bmin[0]) / tileWorld));
        const int z0 = std::max(0, static_cast<int>((lo[1] - border - bmin[2]) / tileWorld));
        const int z1 = std::min(tilesZ - 1, static_cast<int>((hi[1] + border - bmin[2]) / tileWorld));
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) {
                auto& list = perTile[{x, z}];
                // Tested as the map grows, so one huge triangle stops at the limit instead of
                // filling the map first.
                if (perTile.size() > static_cast<size_t>(kMaxTiles)) {
                    Log::Error("Navigation mesh: source spans too many tiles");
                    return nullptr;
                }
                list.push_back(static_cast<int>(t));
            }
    }
    if (perTile.empty()) {
        Log::Error("Navigation mesh: nothing walkable");
        return nullptr;
    }

    // The constructor is private, so make_unique cannot reach it.
    auto out = std::unique_ptr<NavMeshData>(new NavMeshData());
    out->settings_ = s;
    out->mesh_.reset(dtAllocNavMesh());
    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = params.tileHeight = tileWorld;
    // Tile and polygon numbers share 22 bits, which leaves the ten bits that Detour needs for its
    // salt in a 32-bit reference. Five tiles need 3 bits, giving 8 slots and 1 << 19 polygons a
    // tile; at the limit of 16384 tiles, 14 bits leave room for 256.
    const int tileBits =
        std::min(static_cast<int>(std::ceil(std::log2(std::max<size_t>(perTile.size(), 2)))), 14);
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(&params))) {
        Log::Error("Navigation mesh: cannot start the tile table");
        return nullptr;
    }
    const float origin[4] = {bmin[0], bmin[1], bmin[2], bmax[1]};
    for (std::vector<unsigned char>& tile : BuildTiles(src, perTile, origin, s)) {
        if (tile.empty()) continue;
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(
                out->mesh_->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // The mesh takes the block over only when addTile succeeds, so a refused one is still
            // ours to free.
            dtFree(data);
            continue;
        }
        ++out->tiles_;
    }
    for (int i = 0; i < out->mesh_->getMaxTiles(); ++i) {
        // The cast picks the const getTile, as the other overload is private to Detour. Slots
        // without a tile have no header.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(out->mesh_.get())->getTile(i);
        if (tile && tile->header) out->polygons_ += tile->header->polyCount;
    }
    // Walkable triangles alone are not enough: erosion or the region size limit can leave every
    // tile empty.
    if (out->tiles_ == 0) {
        Log::Error("Navigation mesh: nothing walkable");
        return nullptr;
    }
    // These bounds include the height added below and above the roads.
    out->min_ = {bmin[0], bmin[1], bmin[2]};
    out->max_ = {bmax[0], bmax[1], bmax[2]};
    return out;
}

std::unique_ptr<NavMeshData> NavMeshData::FromJson(const Json& source, const NavMeshBuildSettings& settings) {
    // The order of the tests matters: a key is looked up only once the source is known to be an
    // object that holds it.
    if (!source.is_object() || !source.contains("vertices") || !source.contains("triangles") ||
        !source["vertices"].is_array() || !source["triangles"].is_array()) {
        Log::Error("Navigation mesh: source needs \"vertices\" and \"triangles\"");
        return nullptr;
    }
    const Json& jv = source["vertices"];
    const Json& jt = source["triangles"];
    if (jv.size() > kMaxVertices || jt.size() > kMaxTriangles * 3) {
        Log::Error("Navigation mesh: source too large");
        return nullptr;
    }
    std::vector<Vector3> vertices;
    vertices.reserve(jv.size());
    for (const Json& v : jv) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Log::Error("Navigation mesh: a vertex is not three numbers");
            return nullptr;
        }
        vertices.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    }
    std::vector<int> triangles;
    triangles.reserve(jt.size());
    for (const Json& i : jt) {
        if (!i.is_number_integer()) {
            Log::Error("Navigation mesh: a triangle index is not a whole number");
            return nullptr;
        }
        // An index that does not fit an int becomes -1, which ReadSource refuses. Narrowed
        // directly, 4294967296 could turn into 0 and name a real vertex.
        const auto value = i.get<int64_t>();
        triangles.push_back(value < 0 || value > INT32_MAX ? -1 : static_cast<int>(value));
    }
    auto out = Build(vertices, triangles, settings);
    return out;
}

}  // namespace engine
