#include "engine/core/OwnedWaits.h"

#include "engine/core/Time.h"

namespace engine {

// Counts a wait as pending for as long as its coroutine frame holds one, however it ends.
struct OwnedWaitCount {
    OwnedWaitCount() { ++OwnedWaits::pending_; }
    ~OwnedWaitCount() { --OwnedWaits::pending_; }
    OwnedWaitCount(const OwnedWaitCount&) = delete;
    OwnedWaitCount& operator=(const OwnedWaitCount&) = delete;
};

namespace {
// One frame, then the owners' check: a gone owner ends the wait by unwinding the waiting coroutine.
Task<void> OneFrame(const WaitOwners& owners) {
    co_await NextFrame();
    if (!owners.Alive()) throw TaskCancelled();
}
}  // namespace

void WaitOwners::Add(const Object* o) {
    // A missing owner is one that is already gone.
    anchors_.push_back(o ? o->anchor() : std::make_shared<ObjectAnchor>());
}

bool WaitOwners::Alive() const {
    for (const auto& a : anchors_)
        if (!a || !a->object) return false;
    return true;
}

int OwnedWaits::Pending() { return pending_; }

Task<void> WaitFrame(WaitOwners owners) {
    OwnedWaitCount count;
    if (!owners.Alive()) throw TaskCancelled();
    co_await OneFrame(owners);
}

Task<void> WaitSeconds(WaitOwners owners, float seconds) {
    OwnedWaitCount count;
    if (!owners.Alive()) throw TaskCancelled();
    const double until = Time::time() + static_cast<double>(seconds);
    do {
        co_await OneFrame(owners);
    } while (Time::time() < until);
}

Task<void> WaitRealSeconds(WaitOwners owners, double seconds) {
    OwnedWaitCount count;
    if (!owners.Alive()) throw TaskCancelled();
    const double until = Time::unscaledTimeAsDouble() + seconds;
    do {
        co_await OneFrame(owners);
    } while (Time::unscaledTimeAsDouble() < until);
}

Task<void> EveryRealMs(WaitOwners owners, double ms, std::function<bool()> tick) {
    OwnedWaitCount count;
    if (!owners.Alive()) throw TaskCancelled();
    const double step = ms > 0 ? ms / 1000.0 : 0;
    double next = Time::unscaledTimeAsDouble() + step;
    for (;;) {
        co_await OneFrame(owners);
        const double now = Time::unscaledTimeAsDouble();
        if (now < next) continue;
        // A long frame owes several ticks; it gets one, and the schedule starts again from now.
        next = now - next >= step ? now + step : next + step;
        if (!tick || !tick()) co_return;
    }
}

}  // namespace engine
