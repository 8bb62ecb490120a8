/*
 * Lays the active effects of all weighted volumes into one static profile, lowest priority first,
 * so later ones overwrite earlier ones. Callers share that profile, and the next Blend changes it.
 */
#include "engine/render/VolumeStack.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"

namespace engine {

namespace {
VolumeProfile& Stack() {
    static VolumeProfile stack("Volume Stack");
    return stack;
}

void Lay(VolumeProfile& stack, const VolumeComponent& c) {
    for (auto& own : stack.components())
        if (typeid(*own) == typeid(c)) {
            own->Override(c);
            return;
        }
    stack.Add(c.Clone());
}
}  // namespace

const VolumeProfile* VolumeStack::Blend() {
    VolumeProfile& stack = Stack();
    // Switched off, not removed: a kind that no volume supplies this time reads as inactive, and
    // Override brings the switch back with the values.
    for (auto& c : stack.components()) c->active = false;
    static std::vector<Volume*> order;
    order.clear();
    for (Volume* v : RenderSystem::volumes())
        if (v->weight > 0 && v->profile()) order.push_back(v);
    // Stable, so of two equal priorities the one later in the list wins.
    std::stable_sort(order.begin(), order.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
    bool any = false;
    for (Volume* v : order)
        for (auto& c : v->profile()->components())
            if (c->active) {
                Lay(stack, *c);
                any = true;
            }
    return any ? &stack : nullptr;
}

const VolumeProfile& VolumeStack::current() {
    return Stack();
}

}  // namespace engine
