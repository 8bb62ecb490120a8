#pragma once
// The post-processing values a camera sees: every enabled volume's active components laid over each other
// in rising priority, the highest priority winning for each kind of effect. The stack keeps one component
// per kind it has met, so blending a frame allocates nothing once every kind was seen.

#include "engine/render/VolumeProfile.h"

namespace engine {

class VolumeStack {
public:
    // Blends the enabled volumes now; none when no volume has an active component.
    static const VolumeProfile* Blend();
    // The values of the last blend (every component inactive before the first).
    static const VolumeProfile& current();
    // The component of kind T in the last blend when it is active there, else none.
    template <class T>
    static const T* Active() {
        const T* c = current().TryGet<T>();
        return c && c->IsActive() ? c : nullptr;
    }
};

}  // namespace engine
