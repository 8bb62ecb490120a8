#pragma once
// Engine side: gathers the hits of one ray query — every collider once at its nearest point, or the nearest
// one — from the exact box and sphere tests and from Bullet's ray tests of meshes, through the query's
// layers, its trigger choice and the colliders the ray starts in.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/RaycastHit.h"

namespace engine::detail {

struct RayCollector final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::RayQuery& q;
    bool all;
    std::vector<RaycastHit>& hits;  // every hit (all), or the nearest one in front
    RayCollector(const PhysicsWorld::RayQuery& query, bool collectAll, std::vector<RaycastHit>& out);

    // Keeps a hit that passed the filters; the fraction Bullet may prune beyond.
    btScalar Accept(const RaycastHit& h) const;
    bool Wanted(const Collider* c) const;
    // The bodies the exact tests do not take (meshes): Bullet tests them.
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    void Offer(RaycastHit& h, Collider* c);
    // Boxes and spheres, in order.
    void OfferShapes(const RayShape* shapes, int n);
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
};

}  // namespace engine::detail
