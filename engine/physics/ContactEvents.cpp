#include "engine/physics/ContactEvents.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// The pair as the side `fromA` sees it, written into `view` (whose room is reused).
void FillView(const ContactPair& p, bool fromA, ContactPhase phase, Collision& view) {
    Collider* self = fromA ? p.a : p.b;
    Collider* other = fromA ? p.b : p.a;
    view.collider = other;
    view.rigidbody = other->attachedRigidbody();
    view.gameObject = other->gameObject();
    view.relativeVelocity = fromA ? p.relativeVelocityOfB : -p.relativeVelocityOfB;
    // A pair that parted pushed nothing in this step.
    view.impulse = phase == ContactPhase::Exit ? Vector3(0) : (fromA ? p.impulseOnA : -p.impulseOnA);
    view.contacts.clear();
    for (ContactPoint cp : p.contactsOfA) {
        if (!fromA) cp.normal = -cp.normal;
        cp.thisCollider = self;
        cp.otherCollider = other;
        view.contacts.push_back(cp);
    }
}

bool BothLive(const ContactPair& p) {
    return p.liveA && p.liveB;
}

}  // namespace

// Calls `f` on every live component of the collider's object and of its body's object.
template <class F>
void ContactEvents::ForReceivers(Collider* self, F&& f) {
    std::vector<Handle<Component>> targets = std::move(receivers_);
    targets.clear();
    GameObject* first = self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    GameObject* second = rb ? rb->gameObject() : nullptr;
    for (GameObject* g : {first, second == first ? nullptr : second})
        if (g)
            for (auto& c : g->components()) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) f(*c);
    targets.clear();
    receivers_ = std::move(targets);
}

void ContactEvents::Tell(ContactPairs& pairs, std::vector<ContactEvent>& events) {
    // The step's list is copied into a list of this telling's own, so a handler that steps the world again
    // (and so makes the step's list anew) leaves it alone.
    std::vector<ContactEvent> told = std::move(told_);
    told.assign(events.begin(), events.end());
    Collision view = std::move(view_);
    pairs.BeginTelling();
    for (const ContactEvent& e : told) {
        for (bool fromA : {true, false}) {
            // Read afresh for each side: a handler may have made new slots.
            const ContactPair& p = pairs.pair(e.pair);
            if (!BothLive(p)) break;
            Collider* self = fromA ? p.a : p.b;
            Collider* other = fromA ? p.b : p.a;
            const uint32_t slot = e.pair;
            if (p.trigger) {
                ForReceivers(self, [&](Component& c) {
                    if (!BothLive(pairs.pair(slot))) return;
                    if (e.phase == ContactPhase::Enter)
                        c.OnTriggerEnter(*other);
                    else if (e.phase == ContactPhase::Stay)
                        c.OnTriggerStay(*other);
                    else
                        c.OnTriggerExit(*other);
                });
            } else {
                FillView(p, fromA, e.phase, view);
                ForReceivers(self, [&](Component& c) {
                    if (!BothLive(pairs.pair(slot))) return;
                    if (e.phase == ContactPhase::Enter)
                        c.OnCollisionEnter(view);
                    else if (e.phase == ContactPhase::Stay)
                        c.OnCollisionStay(view);
                    else
                        c.OnCollisionExit(view);
                });
            }
        }
    }
    pairs.EndTelling();
    view_ = std::move(view);
    told.clear();
    told_ = std::move(told);
}

}  // namespace engine::detail
