/*
 * Settles trigger pairs made of boxes and spheres by direct overlap tests and records the touching
 * colliders in ContactPairs. Meet takes a broadphase pair, has PlacedSolids lay out both bodies'
 * shapes in world space, then runs SolidsOverlap on the shape combinations. Its result says
 * whether the pair has been dealt with, not whether anything overlaps: on false nothing was
 * recorded and the pair is still open.
 */
#include "engine/physics/TriggerOverlap.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

// The boxes and spheres of a body where they stand now, with their colliders; false for any other shape.
struct PlacedSolid {
    const btCollisionShape* shape;
    // World pose, with the child's own offset already applied for a compound.
    btTransform pose;
};
// On false `count` and `out` may be partly filled and must not be used.
bool PlacedSolids(const PhysicsBody& b, PlacedSolid* out, int capacity, int& count) {
    const btCollisionShape* shape = b.object->getCollisionShape();
    const btTransform& pose = b.object->getWorldTransform();
    auto analytic = [](const btCollisionShape* s) {
        return s->getShapeType() == BOX_SHAPE_PROXYTYPE || s->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    };
    count = 0;
    if (!shape->isCompound()) {
        if (!analytic(shape)) return false;
        out[count++] = {shape, pose};
        return true;
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    // Checked before the loop, so the writes stay within the caller's array.
    if (compound->getNumChildShapes() > capacity) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (!analytic(compound->getChildShape(i))) return false;
        out[count++] = {compound->getChildShape(i), pose * compound->getChildTransform(i)};
    }
    return true;
}

}  // namespace

bool TriggerOverlap::SolidsOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                                   const btTransform& tb) {
    const bool boxA = a->getShapeType() == BOX_SHAPE_PROXYTYPE,
               boxB = b->getShapeType() == BOX_SHAPE_PROXYTYPE;
    // Swapping puts the box first, so below this line a mixed pair has its box in `a`. The swapped
    // call cannot swap again.
    if (!boxA && boxB) return SolidsOverlap(b, tb, a, ta);
    if (!boxA) {
        const float r = static_cast<const btSphereShape*>(a)->getRadius() +
                        static_cast<const btSphereShape*>(b)->getRadius();
        // Squared lengths avoid a root, and shapes that just touch count as overlapping.
        return (tb.getOrigin() - ta.getOrigin()).length2() <= r * r;
    }
    auto* boxShape = static_cast<const btBoxShape*>(a);
    const btMatrix3x3& ra = ta.getBasis();
    // Everything in a's frame: the offset of b's centre and b's axes.
    const btVector3 t = (tb.getOrigin() - ta.getOrigin()) * ra;
    if (!boxB) {
        // Against a sphere a box counts with its corners and edges rounded by its margin, as Bullet has it.
        const btVector3 core = boxShape->getHalfExtentsWithoutMargin();
        const float r = static_cast<const btSphereShape*>(b)->getRadius() + boxShape->getMargin();
        const btVector3 nearest(std::clamp(t.x(), -core.x(), core.x()),
                                std::clamp(t.y(), -core.y(), core.y()),
                                std::clamp(t.z(), -core.z(), core.z()));
        // Clamping the centre into the box gives the box's nearest point. With core half extents
        // of 1 and the centre at (3, 0, 0) that is (1, 0, 0), so they overlap from r = 2 up.
        return (t - nearest).length2() <= r * r;
    }
    const btVector3 ha = boxShape->getHalfExtentsWithMargin();
    const btVector3 hb = static_cast<const btBoxShape*>(b)->getHalfExtentsWithMargin();
    const btMatrix3x3 r = ra.transposeTimes(tb.getBasis());  // r[i][j]: a's axis i against b's axis j
    // A small allowance keeps the edge-by-edge axes of nearly parallel edges from deciding on rounding.
    btMatrix3x3 ar;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]) + 1e-6f;
    // Separating axes: the boxes are apart if their shadows on some axis do not meet. First come
    // a's face normals, with rb being half the length of b's shadow. A unit cube turned 45 degrees
    // about z has half extents 0.5 and rb of about 0.71 on x.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    // The same for b's face normals, onto which the offset has to be projected first.
    for (int j = 0; j < 3; ++j) {
        const float ra2 = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra2 + hb[j]) return false;
    }
    // Last the cross products of a's edge i and b's edge j, which catch boxes that pass edge to
    // edge while their face shadows all meet. For parallel edges the product vanishes and both
    // sides come near 0, where the allowance in `ar` prevents a false gap.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra2 = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra2 + rb) return false;
        }
    }
    // None of the 15 axes separates them, which for two boxes proves that they overlap.
    return true;
}

bool TriggerOverlap::Meet(btCollisionDispatcher& d, const btBroadphasePair& pair, const PhysicsBody& a,
                          const PhysicsBody& b, ContactPairs& pairs) {
    if (a.kind != PhysicsBody::Kind::Trigger && b.kind != PhysicsBody::Kind::Trigger) return false;
    // Bounds that miss each other (kept in the pair list a while by their reach ahead) hold no overlap.
    const btBroadphaseProxy *p0 = pair.m_pProxy0, *p1 = pair.m_pProxy1;
    if (!TestAabbAgainstAabb2(p0->m_aabbMin, p0->m_aabbMax, p1->m_aabbMin, p1->m_aabbMax)) return true;
    // Limits the shapes per body, so the arrays can live on the stack; a compound with more
    // children is left to the caller.
    constexpr int kMostSolids = 8;
    PlacedSolid sa[kMostSolids], sb[kMostSolids];
    int na = 0, nb = 0;
    // Decided before any Touch, so a pair is never recorded in part here and then handed back.
    if (!PlacedSolids(a, sa, kMostSolids, na) || !PlacedSolids(b, sb, kMostSolids, nb)) return false;
    // A pair the dispatcher rejects is finished, hence true.
    if (!d.needsCollision(a.object.get(), b.object.get())) return true;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            // Asked for each pair of shapes, since the children of one compound can belong to
            // different colliders.
            if (!World::ShapesMeet(sa[i].shape, sb[j].shape) ||
                !SolidsOverlap(sa[i].shape, sa[i].pose, sb[j].shape, sb[j].pose))
                continue;
            auto* ca = static_cast<Collider*>(sa[i].shape->getUserPointer());
            auto* cb = static_cast<Collider*>(sb[j].shape->getUserPointer());
            // Shapes without a collider have nothing to report, and a collider is not paired with
            // itself.
            if (!ca || !cb || ca == cb) continue;
            bool first = false;
            // Several shape pairs can lead to the same two colliders, so Touch may be called more
            // than once for them. `first` is not read here.
            pairs.Touch(ca, cb, true, first);
        }
    return true;
}

}  // namespace engine::detail
