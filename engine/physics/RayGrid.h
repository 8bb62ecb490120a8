#pragma once
// Engine side: the resting bodies ray queries look at, filed by the ground-plane cells their bounds cover,
// so that a ray visits only the few bodies near it instead of walking every box of the track.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/GroundCells.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct PhysicsBody;

// A box or sphere of a body where it stands, as the exact ray test reads it: worked out once for all the
// rays cast until the world moves it.
struct RayShape {
    bool box;      // otherwise a sphere
    Vector3 size;  // a box's half extents, a sphere's radius in x
    Quaternion rotation, inverse;
    Vector3 origin;
    Collider* collider;
};

class RayGrid {
public:
    struct Entry {
        btVector3 lo, hi;
        PhysicsBody* body;
        // Where the body's shapes start in the query's list of them, when it is made of boxes and spheres
        // only; kNoShapes otherwise, kShapesLater while not worked out (a moving body no ray reached yet).
        static constexpr int kNoShapes = -1, kShapesLater = -2;
        int shapes = kNoShapes, shapeCount = 0;
    };

    void Build(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }

    // Calls f on every entry whose cells the segment's ground rectangle touches, each once; `grow` widens
    // the rectangle. Bodies too large to file are always visited, first.
    template <class F>
    void Visit(const btVector3& from, const btVector3& to, float grow, F&& f) const {
        for (int i : large_) f(entries_[i]);
        if (cells_.empty()) return;
        const GroundCells::Span span =
            cells_.SpanOf(std::min(from.x(), to.x()) - grow, std::max(from.x(), to.x()) + grow,
                          std::min(from.z(), to.z()) - grow, std::max(from.z(), to.z()) + grow);
        cells_.Visit(span, [&](int i) { f(entries_[i]); });
    }

private:
    std::vector<Entry> entries_;
    std::vector<int> large_;
    GroundCells cells_;
};

}  // namespace engine::detail
