/*
 * Turns bodies built only from boxes and spheres into flat RayShape records and solves rays
 * against them by closed formulas. Append fixes the pose and its inverse once, so Cast only has to
 * carry the ray into the shape's frame, solve there and turn the normal back. A record is a
 * snapshot: it goes out of date when its body moves.
 */
#include "engine/physics/RayShapes.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/PhysicsBody.h"

namespace engine::detail {

namespace {

bool IsAnalytic(const btCollisionShape* shape) {
    const int type = shape->getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
}

RayShape RayShapeOf(const btCollisionShape* shape, const btTransform& pose, Collider* c) {
    RayShape s;
    s.box = shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
    // A sphere keeps its radius in x alone, which is where Cast reads it.
    s.size = s.box ? FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin())
                   : Vector3(static_cast<const btSphereShape*>(shape)->getRadius(), 0, 0);
    s.rotation = FromBt(pose.getRotation());
    s.inverse = glm::inverse(s.rotation);
    s.origin = FromBt(pose.getOrigin());
    s.collider = c;
    return s;
}

}  // namespace

// The direction must have unit length, as the sphere's quadratic leaves out its leading
// coefficient. After a false return `t` may already be overwritten.
bool RayShapes::Cast(const RayShape& s, const PhysicsWorld::RayQuery& q, float& t, Vector3& normal) {
    Vector3 o = s.inverse * (q.origin - s.origin);
    Vector3 d = s.inverse * q.direction;
    if (s.box) {
        const Vector3& h = s.size;
        float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to these two faces never crosses them: it misses unless it runs
            // between them, and dividing by d[i] would be meaningless.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -h[i] || o[i] > h[i]) return false;
                continue;
            }
            float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > enter) enter = t0, axis = i;
            leave = std::min(leave, t1);
        }
        // With half extent 1, a ray from z = -5 along +z gets enter 4 and leave 6, a hit at 4.
        // From the centre enter is -1, which is refused.
        if (axis < 0 || enter > leave || enter < 0 || enter > q.maxDistance) return false;
        Vector3 n(0);
        n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
        t = enter;
        normal = s.rotation * n;
        return true;
    }
    float r = s.size.x;
    float bq = glm::dot(o, d), c = glm::dot(o, o) - r * r;
    float disc = bq * bq - c;
    // c is at most 0 when the ray starts in or on the sphere. With r = 1 and a start 5 away,
    // heading for the centre, bq = -5, c = 24, disc = 1 and t = 4.
    if (c <= 0 || disc < 0) return false;
    t = -bq - std::sqrt(disc);
    if (t < 0 || t > q.maxDistance) return false;
    normal = s.rotation * glm::normalize(o + d * t);
    return true;
}

bool RayShapes::Append(const PhysicsBody& b, std::vector<RayShape>& out) {
    const btCollisionObject* o = b.object.get();
    const btCollisionShape* shape = o->getCollisionShape();
    if (b.kind != PhysicsBody::Kind::Dynamic) {
        if (!IsAnalytic(shape) || b.colliders.empty()) return false;
        out.push_back(RayShapeOf(shape, o->getWorldTransform(), b.colliders.front()));
        return true;
    }
    // The cast is unchecked: a dynamic body must hold a compound, even for a single shape.
    auto* compound = static_cast<const btCompoundShape*>(shape);
    const int n = compound->getNumChildShapes();
    // All children are checked before the first is appended, so a refusal leaves `out` untouched.
    for (int i = 0; i < n; ++i)
        if (!IsAnalytic(compound->getChildShape(i))) return false;
    const btTransform& pose = o->getWorldTransform();
    for (int i = 0; i < n; ++i)
        out.push_back(
            RayShapeOf(compound->getChildShape(i), pose * compound->getChildTransform(i), b.ColliderAt(i)));
    return true;
}

}  // namespace engine::detail
