/*
 * Filters and gathers the hits of one ray, whichever test found them. Exact shape tests arrive
 * through OfferShapes and Offer, Bullet's through needsCollision and addSingleResult, and both
 * paths meet in Wanted and Accept. Accept's result feeds m_closestHitFraction, beyond which later
 * tests may be skipped. The query and the hit list are held by reference and must outlive the
 * collector.
 */
#include "engine/physics/RayCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayShapes.h"

namespace engine::detail {

RayCollector::RayCollector(const PhysicsWorld::RayQuery& query, bool collectAll, std::vector<RaycastHit>& out)
    : q(query), all(collectAll), hits(out) {
    hits.clear();
}

btScalar RayCollector::Accept(const RaycastHit& h) const {
    // With all hits wanted the fraction is returned unchanged, since shortening it would prune
    // colliders farther along the ray.
    if (all) {
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& x) { return x.collider == h.collider; });
        if (same == hits.end())
            hits.push_back(h);
        else if (h.distance < same->distance)
            *same = h;
        return m_closestHitFraction;
    }
    // Equal distances keep the older collider, as the sorted list of every hit has it first.
    if (hits.empty() || h.distance < hits[0].distance ||
        (h.distance == hits[0].distance && h.collider->GetInstanceID() < hits[0].collider->GetInstanceID()))
        hits.assign(1, h);
    // A nearest hit at 5 on a ray of length 20 gives 0.25.
    return hits[0].distance / q.maxDistance;
}

bool RayCollector::Wanted(const Collider* c) const {
    // The body's layerBits is a union over its colliders, so each collider's own layer still has
    // to be checked here.
    return c && (q.layerMask & (1u << std::clamp(c->gameObject()->layer(), 0, 31))) &&
           !c->ContainsPoint(q.origin);
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    auto* b = static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    if (!b || b == q.exclude || (b->layerBits & q.layerMask) == 0) return false;
    if (!q.hitTriggers && b->kind == PhysicsBody::Kind::Trigger) return false;
    return b->kind == PhysicsBody::Kind::Dynamic || b->object->getCollisionShape()->isConcave();
}

void RayCollector::Offer(RaycastHit& h, Collider* c) {
    if (!Wanted(c)) return;
    h.collider = c;
    h.point = q.origin + q.direction * h.distance;
    m_closestHitFraction = std::min(m_closestHitFraction, Accept(h));
}

void RayCollector::OfferShapes(const RayShape* shapes, int n) {
    for (int i = 0; i < n; ++i) {
        RaycastHit h;
        if (RayShapes::Cast(shapes[i], q, h.distance, h.normal)) Offer(h, shapes[i].collider);
    }
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    auto* b = static_cast<PhysicsBody*>(r.m_collisionObject->getUserPointer());
    // For a compound, Bullet passes the child's index in m_triangleIndex. On a static mesh the
    // same field numbers a triangle, so other kinds use 0, their one collider.
    int child =
        b->kind == PhysicsBody::Kind::Dynamic && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    Collider* c = b->ColliderAt(child);
    if (!Wanted(c)) return m_closestHitFraction;
    RaycastHit h;
    h.distance = r.m_hitFraction * q.maxDistance;
    h.point = q.origin + q.direction * h.distance;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = glm::normalize(FromBt(n));
    h.collider = c;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = Accept(h);
    return m_closestHitFraction;
}

}  // namespace engine::detail
