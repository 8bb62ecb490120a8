#pragma once
// Delivers one pointer callback to an object's live components that take it, or to the first object up
// the hierarchy that has one.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class ExecuteEvents {
public:
    // Calls `call` on each live handler of `H` on `object`; whether there was one.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object) return false;
        std::vector<H*> handlers;
        for (const auto& c : object->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
        // A handler may destroy or disable another; each was live when the event began.
        for (H* h : handlers) call(*h);
        return !handlers.empty();
    }

    // The first object from `object` upwards with a live handler of `H`, or none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            for (const auto& c : t->gameObject()->components())
                if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
        return nullptr;
    }

    // Executes on the first object upwards that takes the event; that object, or none.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine::ui
