#pragma once
// Engine side: brings the physics world in line with the scene before a step or a query — colliders switched
// between trigger and solid change body, edited shapes are rebuilt, layers are filed again, and moved objects
// are placed where their transforms now stand (a kinematic body glides there over the step).

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

struct PhysicsBody;
struct World;

class BodySync {
public:
    // `poses`: also layers, poses, the wheels' mounts and the motion list (before a step); without, only
    // what a query needs built (a query between steps).
    void Prepare(World& w, bool poses);
    // Whether a query between steps finds something to build first.
    bool Pending(const World& w) const;
    // A body's mass, centre of mass, kinematic flag or set of colliders changed: rebuilt at the next sync.
    void BodyChanged(PhysicsBody& b);

private:
    // Marks the bodies whose shapes were edited, gathers the colliders switched between trigger and solid,
    // and lists the bodies the sync must look at (a resting collider found just as it was is left out).
    void MarkEditedBodies(World& w, const uint32_t* matrix, bool poses);
    void SyncBody(World& w, PhysicsBody& b, const uint32_t* matrix, bool poses);

    uint64_t bodiesSeen_ = ~0ull;  // the world's count of bodies coming and going at the last sync
    bool rebuildPending_ = false;
    std::vector<Collider*> switched_;
    std::vector<PhysicsBody*> unquiet_;  // the bodies the step's sync looks at, in creation order
};

}  // namespace engine::detail
