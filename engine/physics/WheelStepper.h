#pragma once
// Engine side: the wheels of the world through one step. Each wheel finds the body it rides on when bodies
// or wheels came or went and learns how many wheels share it; each vehicle runs the wheel sub-steps its
// speed asks for at the start of the step, its wheels pushing it together at every sub-step.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

struct PhysicsBody;
struct World;

class WheelStepper {
public:
    void Add(WheelCollider* w);
    void Remove(WheelCollider* w);
    void Clear();
    bool empty() const { return wheels_.empty(); }

    // Before a step: the wheels' owners (when bodies or wheels came or went) and their mounts.
    void Prepare(const World& w);
    // Marks the bodies on wheels in this step, with the sub-steps their wheels ask for.
    void MarkVehicles(const World& w);
    // Every wheel finds its ground once, then the vehicles run their own wheel sub-steps.
    void Simulate(float dt);
    // Seconds spent simulating wheels since the world was made.
    double seconds() const { return seconds_; }

private:
    std::vector<WheelCollider*> wheels_;  // registration order
    uint64_t bodiesSeen_ = ~0ull;
    bool listChanged_ = true;  // wheels came or went since the owners were found
    double seconds_ = 0;
    std::vector<PhysicsBody*> vehicles_;                            // bodies on wheels in this step
    std::vector<int> steps_;                                        // each wheel's sub-step count
    std::vector<std::pair<const Rigidbody*, int>> wheelsPerOwner_;  // scratch of Prepare
};

}  // namespace engine::detail
