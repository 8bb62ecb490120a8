#pragma once
// The one lookup every track list shares: the entry at the touched collider's child index, accepted only
// when the box stored there is that very collider (so a trigger of another track never matches).

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace track_lookup {

template <class List, class BoxOf>
auto ByChildIndex(const List& list, const engine::Collider* collider, BoxOf boxOf)
    -> decltype(list[0].get()) {
    if (!collider || !collider->transform()) return nullptr;
    const int i = collider->transform()->GetSiblingIndex();
    if (i < 0 || i >= static_cast<int>(list.size()) || !list[i]) return nullptr;
    const engine::Collider* box = boxOf(*list[i]);
    return box == collider ? list[i].get() : nullptr;
}

}  // namespace track_lookup
