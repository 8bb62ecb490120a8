#include "engine/physics/RayIndex.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayCollector.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/TriangleGrid.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

// Ray queries test a body's bounds grown by this much (metres), so rounding never loses a grazing hit.
constexpr float kRayBoxSlack = 1e-3f;
constexpr size_t kMaxMovingFilters = 8;

using GridEntry = RayGrid::Entry;

// A ray from `from` along `delta` (fractions 0..1), ready for many box tests.
struct RaySpan {
    btVector3 from, inverse;
    // The segment's bounds, widened by more than rounding can move the slab test: a box clear of them
    // cannot be met, and most boxes a ray looks at are turned away by these few comparisons.
    btVector3 lo, hi;
    RaySpan(const btVector3& f, const btVector3& delta) : from(f) {
        for (int i = 0; i < 3; ++i) {
            inverse[i] = std::fabs(delta[i]) < 1e-12f ? std::copysign(1e30f, delta[i]) : 1.0f / delta[i];
            const float margin = kRayBoxSlack + 1e-3f + 1e-5f * std::fabs(delta[i]);
            lo[i] = std::min(f[i], f[i] + delta[i]) - margin;
            hi[i] = std::max(f[i], f[i] + delta[i]) + margin;
        }
    }
    // Where the ray first meets the box grown by a little, or -1.
    float Enters(const GridEntry& box) const {
        if (box.hi.x() < lo.x() || box.lo.x() > hi.x() || box.hi.z() < lo.z() || box.lo.z() > hi.z() ||
            box.hi.y() < lo.y() || box.lo.y() > hi.y())
            return -1;
        float enter = 0, leave = 1;
        for (int i = 0; i < 3; ++i) {
            float t0 = (box.lo[i] - kRayBoxSlack - from[i]) * inverse[i];
            float t1 = (box.hi[i] + kRayBoxSlack - from[i]) * inverse[i];
            enter = std::max(enter, std::min(t0, t1));
            leave = std::min(leave, std::max(t0, t1));
        }
        return enter <= leave ? enter : -1;
    }
};

// Works out the body's boxes and spheres where they stand now, appended to `shapes`.
void LayRayShapes(GridEntry& box, std::vector<RayShape>& shapes) {
    const size_t first = shapes.size();
    box.shapes = GridEntry::kNoShapes;
    if (!RayShapes::Append(*box.body, shapes)) return;
    box.shapes = static_cast<int>(first);
    box.shapeCount = static_cast<int>(shapes.size() - first);
}

// A body's bounds; a resting body's boxes and spheres appended to `shapes` too (a moving body's wait for
// the first ray that reaches it: most of them no ray does before they move again).
GridEntry BoundsOf(PhysicsBody* b, bool moving, std::vector<RayShape>& shapes) {
    GridEntry box{{0, 0, 0}, {0, 0, 0}, b};
    btCollisionObject* o = b->object.get();
    if (moving) {
        o->getCollisionShape()->getAabb(o->getWorldTransform(), box.lo, box.hi);
        box.shapes = GridEntry::kShapesLater;
    } else {
        box.lo = o->getBroadphaseHandle()->m_aabbMin, box.hi = o->getBroadphaseHandle()->m_aabbMax;
        LayRayShapes(box, shapes);
    }
    return box;
}

// A short ray against a resting mesh through its own triangle grid, which finds what Bullet's walk of the
// mesh's tree would; false leaves the mesh to Bullet (a long ray, or not a resting mesh).
bool GridRay(PhysicsBody& b, const PhysicsWorld::RayQuery& q, const btVector3& from, const btVector3& to,
             RayCollector& cb) {
    if (b.kind != PhysicsBody::Kind::Static || !b.mesh || !b.object || b.colliders.empty()) return false;
    if (!b.rayMesh) {
        b.rayMesh = std::make_unique<TriangleGrid>();
        b.rayMesh->Build(b.meshVertices, b.meshTriangles, b.object->getWorldTransform());
    }
    float fraction = cb.m_closestHitFraction;
    btVector3 normal;
    const TriangleGrid::Outcome outcome = b.rayMesh->Cast(from, to, fraction, normal);
    if (outcome == TriangleGrid::Outcome::TooLong) return false;
    if (outcome == TriangleGrid::Outcome::Miss) return true;
    RaycastHit h;
    h.distance = fraction * q.maxDistance;
    h.normal = FromBt(normal);
    cb.Offer(h, b.colliders.front());
    return true;
}

}  // namespace

// Resting bodies are filed again when bodies come, go, move or change layer; moving ones are bounded again
// whenever the world moved them, once for all the rays cast until it moves them again.
void RayIndex::Refresh(World& w) {
    if (restingStale_ || w.bodiesVersion() != bodiesSeen_) {
        std::vector<GridEntry> solids, triggers;
        moving_.clear();
        movingFilters_.clear();
        rayShapes_.clear();
        solidBits_ = triggerBits_ = 0;
        for (auto& bp : w.bodies) {
            PhysicsBody* b = bp.get();
            btCollisionObject* o = b->object.get();
            if (!o || !o->getBroadphaseHandle()) continue;
            if (b->moves()) {
                moving_.push_back({{0, 0, 0}, {0, 0, 0}, b});
            } else if (b->kind == PhysicsBody::Kind::Trigger) {
                triggers.push_back(BoundsOf(b, false, rayShapes_));
                triggerBits_ |= b->layerBits;
            } else {
                solids.push_back(BoundsOf(b, false, rayShapes_));
                solidBits_ |= b->layerBits;
            }
        }
        solids_.Build(std::move(solids));
        triggers_.Build(std::move(triggers));
        restingRayShapes_ = rayShapes_.size();
        restingStale_ = false;
        bodiesSeen_ = w.bodiesVersion();
        movingStale_ = true;
    }
    if (movingStale_) {
        rayShapes_.resize(restingRayShapes_);
        for (GridEntry& box : moving_) box = BoundsOf(box.body, true, rayShapes_);
        movingX_.clear();
        for (const GridEntry& box : moving_) movingX_.insert(movingX_.end(), {box.lo.x(), box.hi.x()});
        movingStale_ = false;
    }
}

// The moving bodies the query's filters let through, worked out once for each kind of query until bodies
// come, go or change layer: a wheel's ray skips the cars' trigger boxes, a feeler whatever is on no layer
// it looks for, without looking at them.
const std::vector<int>& RayIndex::MovingFor(const PhysicsWorld::RayQuery& q) {
    for (const MovingFilter& f : movingFilters_)
        if (f.layerMask == q.layerMask && f.hitTriggers == q.hitTriggers) return f.entries;
    if (movingFilters_.size() == kMaxMovingFilters) movingFilters_.clear();  // a caller of many masks
    MovingFilter& f = movingFilters_.emplace_back();
    f.layerMask = q.layerMask;
    f.hitTriggers = q.hitTriggers;
    for (size_t i = 0; i < moving_.size(); ++i) {
        const PhysicsBody& b = *moving_[i].body;
        if ((b.layerBits & q.layerMask) != 0 && (q.hitTriggers || b.kind != PhysicsBody::Kind::Trigger))
            f.entries.push_back(static_cast<int>(i));
    }
    return f.entries;
}

// The ray against every body whose bounds it crosses, as Bullet's own world ray test does, but visiting
// only the resting bodies filed near it, no kind the query cannot hit (the track's trigger boxes for a
// wheel), and no body beyond the nearest hit so far.
void RayIndex::CastAlong(const PhysicsWorld::RayQuery& q, RayCollector& cb) {
    const btVector3 from = ToBt(q.origin), to = ToBt(q.origin + q.direction * q.maxDistance);
    const RaySpan span(from, to - from);
    // Whether the ray may meet a body of a kind it can hit: not the one it leaves out, and its bounds short
    // of the nearest hit so far.
    auto near = [&](const GridEntry& box) {
        if (cb.m_closestHitFraction == 0 || box.body == q.exclude) return false;
        const float enter = span.Enters(box);
        return !(enter < 0 || enter > cb.m_closestHitFraction);
    };
    // The query's own filters first: a body it cannot hit costs no bounds test.
    auto reaches = [&](const GridEntry& box) {
        const PhysicsBody& b = *box.body;
        if ((b.layerBits & q.layerMask) == 0 || (!q.hitTriggers && b.kind == PhysicsBody::Kind::Trigger))
            return false;
        return near(box);
    };
    auto test = [&](const GridEntry& box) {
        if (box.shapes >= 0) {
            cb.OfferShapes(rayShapes_.data() + box.shapes, box.shapeCount);
            return;
        }
        PhysicsBody& b = *box.body;
        if (GridRay(b, q, from, to, cb)) return;
        btCollisionObject* o = b.object.get();
        if (!cb.needsCollision(o->getBroadphaseHandle())) return;
        const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), cb);
    };
    auto visit = [&](const GridEntry& box) {
        if (reaches(box)) test(box);
    };
    if (solidBits_ & q.layerMask) solids_.Visit(from, to, kRayBoxSlack, visit);
    if (q.hitTriggers && (triggerBits_ & q.layerMask)) triggers_.Visit(from, to, kRayBoxSlack, visit);
    // Most moving bodies are off the ray along x: their two bounds side by side turn them away first, as
    // the full bounds test would.
    const float* movingX = movingX_.data();
    for (int i : MovingFor(q)) {
        const size_t k = static_cast<size_t>(i);
        if (movingX[2 * k + 1] < span.lo.x() || movingX[2 * k] > span.hi.x()) continue;
        GridEntry& box = moving_[k];
        if (!near(box)) continue;
        if (box.shapes == GridEntry::kShapesLater) LayRayShapes(box, rayShapes_);
        test(box);
    }
}

const std::vector<RaycastHit>& RayIndex::Cast(World& w, const PhysicsWorld::RayQuery& q, bool all) {
    if (!w.stepping && w.sync.Pending(w)) w.sync.Prepare(w, false);
    float len = std::min(q.maxDistance, 1e6f);
    PhysicsWorld::RayQuery bounded = q;
    bounded.maxDistance = len;
    RayCollector cb(bounded, all, hits_);
    Refresh(w);
    CastAlong(bounded, cb);
    if (all)
        std::sort(hits_.begin(), hits_.end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.distance != y.distance ? x.distance < y.distance
                                            : x.collider->GetInstanceID() < y.collider->GetInstanceID();
        });
    return hits_;
}

}  // namespace engine::detail
