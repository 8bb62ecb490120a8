/*
 * Each step runs BeginStep, then Touch for every overlap (Collect does so for Bullet's manifolds),
 * then Diff. Touch stamps a pair with step_, and Diff compares that stamp to sort the pairs into
 * events. A pair is named by its slot number in slots_, shared by index_, touching_, fresh_ and
 * the events, so a slot may be handed out again only when none of them still needs it. That is why
 * ended pairs wait in released_ until EndTelling.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace engine::detail {

namespace {

// Contacts closer than this count as touching (Bullet keeps points a little before they meet).
constexpr float kTouchDistance = 0.01f;

// Linear velocity plus spin cross arm: a spin of 2 rad/s about y gives a point 1 m along x from
// the centre of mass an extra (0, 0, -2) m/s. A body without a rigid part counts as standing
// still.
Vector3 PointVelocity(const PhysicsBody& b, const Vector3& p) {
    if (!b.rigid) return Vector3(0);
    Vector3 r = p - FromBt(b.rigid->getCenterOfMassPosition());
    return b.preVelocity + glm::cross(b.preAngularVelocity, r);
}

// The cast is unchecked: a collision object's user pointer must be null or a PhysicsBody.
PhysicsBody* BodyOf(const btCollisionObject* o) {
    return static_cast<PhysicsBody*>(o->getUserPointer());
}

}  // namespace

// Ids 7 and 3 in either order give a = 3, b = 7 and one key. The returned reference holds only
// until the next Touch, as a new pair may make slots_ grow and move.
ContactPair& ContactPairs::Touch(Collider* x, Collider* y, bool trigger, bool& first) {
    if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
    const int ida = x->GetInstanceID(), idb = y->GetInstanceID();
    const uint64_t key = KeyOf(ida, idb);
    uint32_t slot = index_.Find(key);
    if (slot == PairIndex::kNone) {
        if (free_.empty()) {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        ContactPair& p = slots_[slot];
        p.a = x;
        p.b = y;
        p.liveA = Handle<Collider>(x);
        p.liveB = Handle<Collider>(y);
        p.ida = ida;
        p.idb = idb;
        // step_ starts at 1 and only rises, so 0 makes the pair count as first found below, even
        // in a reused slot already stamped in this step.
        p.stepFound = 0;
        index_.Insert(key, slot);
        fresh_.push_back(slot);
    }
    ContactPair& p = slots_[slot];
    first = p.stepFound != step_;
    if (first) {
        p.stepFound = step_;
        p.trigger = trigger;
        p.relativeVelocityOfB = Vector3(0);
        p.impulseOnA = Vector3(0);
        // Empties the points but keeps their room for this step's.
        p.contactsOfA.clear();
    }
    return p;
}

void ContactPairs::Collect(btCollisionDispatcher& d) {
    const int nm = d.getNumManifolds();
    for (int i = 0; i < nm; ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        PhysicsBody* A = BodyOf(m->getBody0());
        PhysicsBody* B = BodyOf(m->getBody1());
        if (!A || !B) continue;
        bool trigger = A->kind == PhysicsBody::Kind::Trigger || B->kind == PhysicsBody::Kind::Trigger;
        if (!trigger && !A->simulated() && !B->simulated()) continue;
        // A gap of 0.005 counts as touching between solid colliders, but not for a trigger.
        float limit = trigger ? 0.0f : kTouchDistance;
        int firstPoint = -1;
        for (int k = 0; k < m->getNumContacts() && firstPoint < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= limit) firstPoint = k;
        if (firstPoint < 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(firstPoint);
        Collider* ca = A->ColliderAt(p0.m_index0);
        Collider* cb = B->ColliderAt(p0.m_index1);
        if (!ca || !cb || ca == cb) continue;
        // Touch reorders its own copies of the pointers, so ca and cb stay in Bullet's order and
        // the swap has to be known here.
        const bool swap = ca->GetInstanceID() > cb->GetInstanceID();
        bool first = false;
        ContactPair& pair = Touch(ca, cb, trigger, first);
        // Several manifolds may join the same pair in one step: the first sets the velocity, while
        // contacts and impulses of all of them add up.
        if (first) {
            Vector3 at = FromBt(p0.getPositionWorldOnB());
            const PhysicsBody& bodyA = swap ? *B : *A;
            const PhysicsBody& bodyB = swap ? *A : *B;
            pair.relativeVelocityOfB = PointVelocity(bodyB, at) - PointVelocity(bodyA, at);
        }
        // With id 9 on body 0 and id 4 on body 1, a is the 4: a normal of +y, toward the 9,
        // becomes -y, toward a. Times the applied impulse, which is never negative along a contact
        // normal, it gives the push on a, friction left out.
        const float sign = swap ? -1.0f : 1.0f;  // Bullet's normal points from body 1 toward body 0
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > limit) continue;
            ContactPoint cp;
            cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            cp.normal = FromBt(p.m_normalWorldOnB) * sign;
            cp.separation = p.getDistance();
            cp.thisCollider = pair.a;
            cp.otherCollider = pair.b;
            pair.contactsOfA.push_back(cp);
            pair.impulseOnA += cp.normal * p.getAppliedImpulse();
        }
    }
}

std::vector<ContactEvent>& ContactPairs::Diff() {
    events_.clear();
    kept_.clear();
    // fresh_ is in the order the pairs were found. No pair is in both lists, since Touch adds to
    // fresh_ only what index_ lacks.
    std::sort(fresh_.begin(), fresh_.end(), [&](uint32_t x, uint32_t y) { return Less(x, y); });
    // The pairs touching after the last step and the new ones, both in key order, merged.
    size_t i = 0, j = 0;
    // Touching (1,2), (3,4) and fresh (2,5), with (1,2) not found again, give exit, enter, stay,
    // and keep (2,5), (3,4): still sorted for the next merge.
    while (i < touching_.size() || j < fresh_.size()) {
        if (j == fresh_.size() || (i < touching_.size() && Less(touching_[i], fresh_[j]))) {
            const uint32_t slot = touching_[i++];
            if (slots_[slot].stepFound == step_) {
                events_.push_back({ContactPhase::Stay, slot});
                kept_.push_back(slot);
            } else {
                // Its exit still reads it: the slot is reused once the events are told.
                events_.push_back({ContactPhase::Exit, slot});
                // With the key gone at once, a handler that steps the world again meets the pair
                // as a new one, in another slot.
                index_.Erase(KeyOf(slots_[slot].ida, slots_[slot].idb));
                released_.push_back(slot);
            }
        } else {
            const uint32_t slot = fresh_[j++];
            events_.push_back({ContactPhase::Enter, slot});
            kept_.push_back(slot);
        }
    }
    touching_.swap(kept_);
    fresh_.clear();
    return events_;
}

void ContactPairs::Drop(const Collider* c) {
    auto gone = [&](uint32_t slot) {
        const ContactPair& p = slots_[slot];
        if (p.a != c && p.b != c) return false;
        index_.Erase(KeyOf(p.ida, p.idb));
        Release(slot);
        return true;
    };
    // remove_if asks about each slot exactly once, so none is released twice, and it keeps the
    // order that Diff's merge relies on.
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), gone), touching_.end());
    fresh_.erase(std::remove_if(fresh_.begin(), fresh_.end(), gone), fresh_.end());
}

void ContactPairs::Clear() {
    index_.Clear();
    touching_.clear();
    fresh_.clear();
    events_.clear();
    free_.clear();
    released_.clear();
    slots_.clear();
}

void ContactPairs::Release(uint32_t slot) {
    if (telling_ > 0)
        released_.push_back(slot);
    else
        Free(slot);
}

void ContactPairs::Free(uint32_t slot) {
    // The contact points' room stays with the slot for its next pair.
    slots_[slot].liveA.reset();
    slots_[slot].liveB.reset();
    free_.push_back(slot);
}

void ContactPairs::EndTelling() {
    // A step made by a handler nests its telling: the count goes 2, then 1, and nothing is freed
    // until the outer one ends.
    if (--telling_ > 0) return;
    for (uint32_t slot : released_) Free(slot);
    released_.clear();
}

}  // namespace engine::detail
