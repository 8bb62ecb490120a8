#pragma once
// The two lookups every container makes in its list: the first entry of a name (exact, case-sensitive,
// in list order) and an entry drawn at random.

#include <string_view>

#include "toolkit/audio/AudioRandom.h"

namespace audio_lookup {

template <class List, class Name>
auto* FirstByName(List& list, std::string_view name, Name nameOf) {
    for (auto& entry : list)
        if (nameOf(entry) == name) return &entry;
    return static_cast<typename List::value_type*>(nullptr);
}

template <class List>
auto* Random(List& list) {
    if (list.empty()) return static_cast<typename List::value_type*>(nullptr);
    return &list[AudioRandom::Index(static_cast<int>(list.size()))];
}

}  // namespace audio_lookup
