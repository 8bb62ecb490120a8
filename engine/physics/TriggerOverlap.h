#pragma once
// Engine side: a trigger pair of boxes and spheres is settled by whether the shapes overlap where they
// stand, which is all its events tell: Bullet would work out (and keep) contact points for it that nobody
// reads.

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

struct PhysicsBody;
class ContactPairs;

class TriggerOverlap {
public:
    // For a pair of bounds in Bullet's near phase: true when the pair is settled here (the collider pairs
    // that overlap are touched in `pairs`), false to leave it to Bullet (not a trigger pair, or a shape
    // other than boxes and spheres).
    static bool Meet(btCollisionDispatcher& d, const btBroadphasePair& pair, const PhysicsBody& a,
                     const PhysicsBody& b, ContactPairs& pairs);
    // Whether two boxes or spheres overlap where they stand (touching counts).
    static bool SolidsOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                              const btTransform& tb);
};

}  // namespace engine::detail
