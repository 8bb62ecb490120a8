/*
 * Checks a tile in stages, each of which makes the next one's reads possible. IsSoundNavTile
 * copies out the header, checks its format and counts, works out the section sizes from those
 * counts and compares their sum with the data's size. Only then do PolygonsSound and
 * TreeAndLinksSound read the sections in place and test the indices in them. The first failure
 * puts its reason in `why` and ends the check.
 */
#include "engine/nav/NavTileCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Each section of a tile starts on a four-byte boundary, in this order.
struct Layout {
    // Sizes in bytes, not offsets: a section starts at the sum of the sizes before it, so the
    // readers below must add them up in this order.
    int64_t header, verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMesh, total;
};

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
int64_t Align4(int64_t n) { return (n + 3) & ~int64_t{3}; }

Layout LayoutOf(const dtMeshHeader& h) {
    Layout l{};
    l.header = Align4(sizeof(dtMeshHeader));
    l.verts = Align4(int64_t{sizeof(float)} * 3 * h.vertCount);
    l.polys = Align4(int64_t{sizeof(dtPoly)} * h.polyCount);
    l.links = Align4(int64_t{sizeof(dtLink)} * h.maxLinkCount);
    l.detailMeshes = Align4(int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount);
    l.detailVerts = Align4(int64_t{sizeof(float)} * 3 * h.detailVertCount);
    // Four bytes a triangle: three corners and one byte of edge flags.
    l.detailTris = Align4(int64_t{4} * h.detailTriCount);
    l.bvTree = Align4(int64_t{sizeof(dtBVNode)} * h.bvNodeCount);
    l.offMesh = Align4(int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount);
    l.total = l.header + l.verts + l.polys + l.links + l.detailMeshes + l.detailVerts + l.detailTris + l.bvTree +
              l.offMesh;
    return l;
}

// Sections read in place: the data is aligned as Detour allocates it.
template <typename T>
const T* At(const unsigned char* data, int64_t offset) {
    return reinterpret_cast<const T*>(data + offset);
}

// Runs before LayoutOf, so that no negative or enormous count gets into the size sums. Vertices
// stop at 0xffff because polygons name them with 16-bit indices.
bool CountsInRange(const dtMeshHeader& h, int maxPolys) {
    constexpr int kMax = 1 << 24;
    for (int n : {h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                  h.bvNodeCount, h.offMeshConCount})
        if (n < 0 || n > kMax) return false;
    return h.polyCount > 0 && h.polyCount <= maxPolys && h.vertCount <= 0xffff &&
           h.offMeshConCount <= h.polyCount && h.offMeshBase >= 0 && h.offMeshBase + h.offMeshConCount <= h.polyCount;
}

bool PolygonsSound(const unsigned char* data, const dtMeshHeader& h, const Layout& l, std::string& why) {
    const auto* polys = At<dtPoly>(data, l.header + l.verts);
    const auto* details = At<dtPolyDetail>(data, l.header + l.verts + l.polys + l.links);
    const auto* tris = At<unsigned char>(data, l.header + l.verts + l.polys + l.links + l.detailMeshes + l.detailVerts);
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& p = polys[i];
        // The comma sets the reason and then returns false. Two corners are allowed because an
        // off-mesh connection is stored as a polygon with two points.
        if (p.vertCount < 2 || p.vertCount > DT_VERTS_PER_POLYGON) return why = "a polygon's corner count", false;
        for (int k = 0; k < p.vertCount; ++k) {
            if (p.verts[k] >= h.vertCount) return why = "a polygon's corner", false;
            // Zero means no neighbour and DT_EXT_LINK marks an edge on the tile's border;
            // otherwise the value is a polygon's index plus one. In a tile of 4 polygons, 4 names
            // the last and 5 is refused.
            const unsigned short nei = p.neis[k];
            if (nei && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount) return why = "a polygon's neighbour", false;
        }
        if (p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        // Heights on a ground polygon are read from its detail triangles.
        if (i >= h.detailMeshCount) return why = "a polygon without its detail mesh", false;
        const dtPolyDetail& d = details[i];
        // Summed in 64 bits, since a base near the top of its 32-bit range would wrap round to a
        // small number and pass.
        if (int64_t{d.vertBase} + d.vertCount > h.detailVertCount || int64_t{d.triBase} + d.triCount > h.detailTriCount)
            return why = "a detail mesh's range", false;
        // Corners below p.vertCount are the polygon's own and the rest are the detail mesh's extra
        // vertices: with 4 and 2 of them, 0 to 5 are valid. The fourth byte is not an index and is
        // left out.
        for (int t = 0; t < d.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[(d.triBase + t) * 4 + k] >= p.vertCount + d.vertCount)
                    return why = "a detail triangle's corner", false;
    }
    return true;
}

bool TreeAndLinksSound(const unsigned char* data, const dtMeshHeader& h, const Layout& l, std::string& why) {
    const int64_t bvAt = l.header + l.verts + l.polys + l.links + l.detailMeshes + l.detailVerts + l.detailTris;
    const auto* nodes = At<dtBVNode>(data, bvAt);
    for (int i = 0; i < h.bvNodeCount; ++i) {
        // A skip may land just past the last node, where the walk ends, but no further: at node 7
        // of 10, -3 passes and -4 is refused.
        const int index = nodes[i].i;
        // A leaf names a polygon; an inner node says how far to skip, which must move the walk forward.
        if (index >= 0 ? index >= h.polyCount : -int64_t{index} > h.bvNodeCount - i)
            return why = "a bounding-volume node", false;
    }
    const auto* cons = At<dtOffMeshConnection>(data, bvAt + l.bvTree);
    for (int i = 0; i < h.offMeshConCount; ++i)
        if (cons[i].poly >= h.polyCount) return why = "an off-mesh link's polygon", false;
    return true;
}

}  // namespace

bool IsSoundNavTile(const unsigned char* data, size_t size, int maxPolys, std::string& why) {
    if (size < sizeof(dtMeshHeader)) return why = "a tile shorter than its header", false;
    // Copied out so that the header can be read whatever the alignment of data.
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return why = "a tile's format", false;
    if (!CountsInRange(h, maxPolys)) return why = "a tile's counts", false;
    const Layout l = LayoutOf(h);
    // Once this passes, each section lies inside the data, so the two checks below only have to
    // compare indices with counts.
    if (l.total > static_cast<int64_t>(size)) return why = "a tile shorter than its counts say", false;
    return PolygonsSound(data, h, l, why) && TreeAndLinksSound(data, h, l, why);
}

}  // namespace engine
