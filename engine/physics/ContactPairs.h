#pragma once
// Engine side: the pairs of colliders that touch, found at each step from Bullet's contact manifolds and from
// the trigger pairs settled by their shapes' overlap, and told apart from the last step's into enter, stay and
// exit events. Each pair lives in a slot that keeps its room for contact points across steps, found through
// a table keyed by the two colliders; a step that meets the same pairs again allocates nothing.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairIndex.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct ContactPair {
    Collider* a = nullptr;  // the lower instance id
    Collider* b = nullptr;
    Handle<Collider> liveA, liveB;  // whether they are still there when the events are told
    int ida = 0, idb = 0;
    bool trigger = false;
    uint64_t stepFound = 0;                // the last step it was found touching in
    Vector3 relativeVelocityOfB{0, 0, 0};  // b relative to a when they met in that step
    Vector3 impulseOnA{0, 0, 0};
    std::vector<ContactPoint> contactsOfA;
    bool Before(const ContactPair& o) const { return ida != o.ida ? ida < o.ida : idb < o.idb; }
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    uint32_t pair;  // its slot
};

class ContactPairs {
public:
    void BeginStep() { ++step_; }
    // The pair of two different colliders found touching in this step, made when it is new. The first find
    // in a step starts its contacts, impulse and velocity afresh (`first`).
    ContactPair& Touch(Collider* x, Collider* y, bool trigger, bool& first);
    // Every manifold with points within touching distance, as the pair of colliders its first such point
    // joins; a pair of bodies neither of which the solver moves is left out unless one is a trigger.
    void Collect(btCollisionDispatcher& d);
    // The step's events in the order of the pairs' instance ids (an exit, an enter or a stay for each pair);
    // pairs that ended leave the table, their slots kept for their exits until the events are told (between
    // BeginTelling and EndTelling). Valid until the next call.
    std::vector<ContactEvent>& Diff();

    // A collider leaves the world: its pairs go without an exit.
    void Drop(const Collider* c);
    void Clear();

    ContactPair& pair(uint32_t slot) { return slots_[slot]; }
    // While events are told, the slots of pairs that end are kept as they are (a told event still reads
    // them) and only reused once the outermost telling is over.
    void BeginTelling() { ++telling_; }
    void EndTelling();

    size_t touchingCount() const { return touching_.size(); }
    size_t slotCount() const { return slots_.size(); }

private:
    static uint64_t KeyOf(int ida, int idb) {
        return static_cast<uint64_t>(static_cast<uint32_t>(ida)) << 32 | static_cast<uint32_t>(idb);
    }
    // A pair that left the table: its slot is reused at once, or after the events being told.
    void Release(uint32_t slot);
    void Free(uint32_t slot);
    bool Less(uint32_t x, uint32_t y) const { return slots_[x].Before(slots_[y]); }

    std::vector<ContactPair> slots_;
    std::vector<uint32_t> free_, released_;
    PairIndex index_;
    std::vector<uint32_t> touching_;  // the pairs touching after the last step, in key order
    std::vector<uint32_t> fresh_;     // pairs new in this step
    std::vector<uint32_t> kept_;      // scratch of Diff
    std::vector<ContactEvent> events_;
    uint64_t step_ = 1;
    int telling_ = 0;
};

}  // namespace engine::detail
