#include "engine/physics/Collider.h"

#include <typeinfo>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // Asked for every event and body at every step, so the casts of a component search are avoided:
    // Rigidbody is final, so a component is one exactly when its type is, and a live component is never one
    // on its way out (which the search would skip). Only an object holding a body that is not live is
    // searched the long way.
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        bool unsure = false;
        for (const auto& c : g->components()) {
            if (typeid(*c) != typeid(Rigidbody)) continue;
            auto* rb = static_cast<Rigidbody*>(c.get());
            if (!rb->isActiveAndEnabled()) {
                unsure = true;
                break;
            }
            if (rb->body) return rb;
        }
        if (!unsure) continue;
        Rigidbody* first = g->GetComponent<Rigidbody>();
        if (!first) continue;
        if (first->body) return first;
        for (Rigidbody* rb : g->GetComponents<Rigidbody>())
            if (rb->body) return rb;
    }
    return nullptr;
}

void Collider::Fields(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("center", center);
    v("sharedMaterial", sharedMaterial);
}

void Collider::OnEnable() {
    PhysicsWorld::AddCollider(this);
}
void Collider::OnDisable() {
    PhysicsWorld::RemoveCollider(this);
}

}  // namespace engine
