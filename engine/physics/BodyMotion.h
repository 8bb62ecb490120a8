#pragma once
// Engine side: the moving bodies through one step — their own forces, accelerations and drag before the
// solver, a kinematic body's glide to where its transform was moved, the sweep that stops fast continuous
// bodies at what they passed through, and the write-back of the solver's poses to the transforms.

#include <cstdint>
#include <vector>

namespace engine::detail {

struct PhysicsBody;
struct World;

class BodyMotion {
public:
    // Lists the bodies with a Bullet rigid body again, in creation order, after bodies came or went.
    void Refresh(const World& w);
    const std::vector<PhysicsBody*>& rigidBodies() const { return rigidBodies_; }

    // Before the solver: glides, the velocities contacts are measured against, and the pushes of bodies
    // that are not on wheels.
    void BeforeSolver(float h, float progress);
    // Fast continuous bodies that passed through something during the step go back to where they met it.
    void SweepFastBodies(World& w);
    // The solver's poses to the transforms; the forces of the step are spent.
    void WriteBack();

    // The body's own forces, accelerations and drag over h seconds. A body on wheels gets them (and
    // gravity) as direct velocity changes at each of its wheel sub-steps, so its wheels damp and slip
    // against them.
    static void Push(PhysicsBody& b, float h);
    // A simulated body that is awake.
    static bool Pushed(const PhysicsBody& b);

private:
    uint64_t bodiesSeen_ = ~0ull;
    std::vector<PhysicsBody*> rigidBodies_;
};

}  // namespace engine::detail
