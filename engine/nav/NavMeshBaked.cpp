// The baked form of a navigation mesh: what the content build writes into a world's gameplay bundle so
// that a race reads its mesh instead of cutting it from the road triangles again.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavTileCheck.h"

namespace engine {
namespace {

// The tag carries the format's version; the numbers are in this machine's byte order, as Detour's tiles
// are, and the content is built on the machine that plays it.
constexpr std::string_view kTag = "ZNAVMSH1";

struct Writer {
    std::string out;
    template <typename T>
    void Put(const T& value) {
        out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
};

struct Reader {
    std::string_view in;
    size_t at = 0;
    template <typename T>
    bool Get(T& value) {
        if (in.size() - at < sizeof value) return false;
        std::memcpy(&value, in.data() + at, sizeof value);
        at += sizeof value;
        return true;
    }
};

template <typename F>
void Settings(NavMeshBuildSettings& s, F&& each) {
    each(s.agentRadius), each(s.agentHeight), each(s.agentClimb), each(s.agentSlope), each(s.cellSize),
        each(s.cellHeight), each(s.tileSize);
}

template <typename F>
void Grid(dtNavMeshParams& p, F&& each) {
    each(p.orig[0]), each(p.orig[1]), each(p.orig[2]), each(p.tileWidth), each(p.tileHeight),
        each(p.maxTiles), each(p.maxPolys);
}

bool Finite(const dtNavMeshParams& p) {
    return std::isfinite(p.orig[0]) && std::isfinite(p.orig[1]) && std::isfinite(p.orig[2]) &&
           p.tileWidth > 0 && p.tileHeight > 0 && std::isfinite(p.tileWidth) && std::isfinite(p.tileHeight);
}

std::unique_ptr<NavMeshData> Refuse(const std::string& why) {
    Log::Error("Navigation mesh: the baked mesh is damaged (" + why + ")");
    return nullptr;
}

}  // namespace

std::string NavMeshData::Bake() const {
    Writer w;
    w.out.append(kTag);
    NavMeshBuildSettings s = settings_;
    Settings(s, [&](auto& v) { w.Put(v); });
    dtNavMeshParams grid = *mesh_->getParams();
    Grid(grid, [&](auto& v) { w.Put(v); });
    for (const Vector3& v : {min_, max_}) w.Put(v.x), w.Put(v.y), w.Put(v.z);
    const dtNavMesh& mesh = *mesh_;
    std::vector<const dtMeshTile*> tiles;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t && t->header) tiles.push_back(t);
    w.Put(static_cast<uint32_t>(tiles.size()));
    for (const dtMeshTile* t : tiles) {
        w.Put(static_cast<uint32_t>(t->dataSize));
        const size_t start = w.out.size();
        w.out.append(reinterpret_cast<const char*>(t->data), t->dataSize);
        // Store the tile as it was cut: the links Detour made when it added the tile are made again when
        // the tile is read back, so they are left out and the bytes do not depend on them.
        char* data = w.out.data() + start;
        const auto linksAt = reinterpret_cast<const unsigned char*>(t->links) - t->data;
        std::memset(data + linksAt, 0, sizeof(dtLink) * t->header->maxLinkCount);
        for (int p = 0; p < t->header->polyCount; ++p) {
            const auto polyAt = reinterpret_cast<const unsigned char*>(&t->polys[p].firstLink) - t->data;
            std::memset(data + polyAt, 0, sizeof t->polys[p].firstLink);
        }
    }
    return w.out;
}

bool NavMeshData::IsBaked(std::string_view bytes) {
    return bytes.substr(0, kTag.size()) == kTag;
}

std::unique_ptr<NavMeshData> NavMeshData::FromBaked(std::string_view bytes) {
    if (!IsBaked(bytes)) return Refuse("not a baked mesh");
    Reader r{bytes, kTag.size()};
    auto out = std::unique_ptr<NavMeshData>(new NavMeshData());
    bool whole = true;
    Settings(out->settings_, [&](auto& v) { whole = whole && r.Get(v); });
    dtNavMeshParams grid{};
    Grid(grid, [&](auto& v) { whole = whole && r.Get(v); });
    float bounds[6];
    for (float& f : bounds) whole = whole && r.Get(f);
    uint32_t count = 0;
    whole = whole && r.Get(count);
    if (!whole) return Refuse("cut short");
    if (!Finite(grid) || grid.maxTiles < 1 || grid.maxTiles > kMaxTiles || grid.maxPolys < 1 ||
        grid.maxPolys > (1 << 22) || count > static_cast<uint32_t>(grid.maxTiles))
        return Refuse("its tile grid");
    out->min_ = {bounds[0], bounds[1], bounds[2]};
    out->max_ = {bounds[3], bounds[4], bounds[5]};
    out->mesh_.reset(dtAllocNavMesh());
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(&grid))) return Refuse("its tile grid");
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!r.Get(size) || size > bytes.size() - r.at) return Refuse("a tile cut short");
        const auto* tile = reinterpret_cast<const unsigned char*>(bytes.data() + r.at);
        r.at += size;
        // Detour links the tile inside its data, so it gets a copy of its own, aligned as Detour wants.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return Refuse("a tile too large");
        std::memcpy(data, tile, size);
        std::string why;
        if (!IsSoundNavTile(data, size, grid.maxPolys, why)) {
            dtFree(data);
            return Refuse(why);
        }
        if (dtStatusFailed(out->mesh_->addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return Refuse("two tiles in one place");
        }
        out->polygons_ += reinterpret_cast<const dtMeshHeader*>(data)->polyCount;
        ++out->tiles_;
    }
    if (r.at != bytes.size()) return Refuse("bytes after its last tile");
    if (out->tiles_ == 0) return Refuse("no tiles");
    return out;
}

}  // namespace engine
