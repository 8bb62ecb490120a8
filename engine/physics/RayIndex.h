#pragma once
// Engine side: what ray queries look at, kept apart from Bullet's broadphase: the resting bodies filed by
// the ground cells they cover (solids and triggers apart), the moving bodies with their bounds worked out
// once for all the rays cast until the world moves them again, and their boxes and spheres for the exact
// tests. A ray visits the few bodies near it, of the kinds it can hit, and none beyond its nearest hit.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/RaycastHit.h"

namespace engine::detail {

struct World;
struct RayCollector;

class RayIndex {
public:
    // Casts into the index's reusable hit list (no allocation once it has grown); returns it, sorted for
    // `all`.
    const std::vector<RaycastHit>& Cast(World& w, const PhysicsWorld::RayQuery& q, bool all);

    // A resting body moved, changed layer or was rebuilt: the resting lists are filed again at the next ray.
    void RestingChanged() { restingStale_ = true; }
    // The world moved its moving bodies: their bounds are worked out again at the next ray.
    void BodiesMoved() { movingStale_ = true; }

private:
    struct MovingFilter {
        uint32_t layerMask;
        bool hitTriggers;
        std::vector<int> entries;
    };
    void Refresh(World& w);
    const std::vector<int>& MovingFor(const PhysicsWorld::RayQuery& q);
    void CastAlong(const PhysicsWorld::RayQuery& q, RayCollector& cb);

    uint64_t bodiesSeen_ = ~0ull;
    bool restingStale_ = true, movingStale_ = true;
    RayGrid solids_, triggers_;
    std::vector<RayGrid::Entry> moving_;
    std::vector<float> movingX_;  // each moving body's bounds along x, low and high, side by side
    // The moving bodies a kind of query can hit (its layers, with or without triggers), in list order.
    std::vector<MovingFilter> movingFilters_;
    std::vector<RayShape> rayShapes_;  // the resting bodies' boxes and spheres, then the moving ones'
    size_t restingRayShapes_ = 0;
    uint32_t solidBits_ = 0, triggerBits_ = 0;
    std::vector<RaycastHit> hits_;
};

}  // namespace engine::detail
