#pragma once
// Engine side: tells the step's contact events to the components of both colliders' objects (and of the
// objects of the bodies they ride on), each pair seen from either side in turn. A handler may add or remove
// colliders and bodies, or step the world again: the pairs it reads stay in place until the telling is over,
// and a collider that went is skipped.

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPairs.h"

namespace engine {
class Component;
}

namespace engine::detail {

class ContactEvents {
public:
    void Tell(ContactPairs& pairs, std::vector<ContactEvent>& events);

private:
    template <class F>
    void ForReceivers(Collider* self, F&& f);

    // Borrowed by a telling and handed back, so a step's many events allocate nothing (a handler that steps
    // the world again finds them taken and makes its own).
    std::vector<Handle<Component>> receivers_;
    Collision view_;
    std::vector<ContactEvent> told_;
};

}  // namespace engine::detail
