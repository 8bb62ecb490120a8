#pragma once
// Waits that belong to their owners: one frame, seconds of game (scaled) time, seconds of real time, and a
// tick every few milliseconds of real time. A wait checks its owners every frame; once any of them is gone
// (destroyed, or a `Lifetime` dropped with the plain object holding it) the waiting coroutine unwinds with
// `TaskCancelled`, so no step after a wait ever reaches what was torn down meanwhile.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

// An owner that a plain (non-engine) object can hold: it goes with its holder, and every wait bound to it
// with it.
class Lifetime : public Object {
public:
    Lifetime() : Object("Lifetime") {}
};

// The objects a wait belongs to; none given means it belongs to nothing and only ends on its own.
class WaitOwners {
public:
    template <class... O>
    WaitOwners(const O*... owners) {
        (Add(owners), ...);
    }
    // False once any owner is gone (or was none when the wait was made).
    bool Alive() const;

private:
    void Add(const Object* owner);
    std::vector<std::shared_ptr<ObjectAnchor>> anchors_;
};

class OwnedWaits {
public:
    // Owned waits still waiting, across the program.
    static int Pending();

private:
    friend struct OwnedWaitCount;
    static inline int pending_ = 0;
};

// One frame.
Task<void> WaitFrame(WaitOwners owners);
// At least `seconds` of game time (scaled by the time scale); a paused game does not advance it.
Task<void> WaitSeconds(WaitOwners owners, float seconds);
// At least `seconds` of real (unscaled) time; 0 or less still waits one frame.
Task<void> WaitRealSeconds(WaitOwners owners, double seconds);
// Calls `tick` at most once a frame, every `ms` milliseconds of real time (the schedule does not drift
// with the frame rate), until it returns false or an owner goes.
Task<void> EveryRealMs(WaitOwners owners, double ms, std::function<bool()> tick);

}  // namespace engine
