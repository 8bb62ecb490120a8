#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        // Asked for every wheel and body at every step: the usual single body is found without a list.
        Rigidbody* first = t->gameObject()->GetComponent<Rigidbody>();
        if (!first) continue;
        if (first->body) return first;
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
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
