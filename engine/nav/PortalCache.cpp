/*
 * A hash table with open addressing in one power-of-two array: Put and Get step from the same home
 * slot until they meet the key or an empty slot, and entries go only when Put clears them all.
 */
#include "engine/nav/PortalCache.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

uint64_t KeyOf(uint32_t from, uint32_t to) {
    // Direction counts: 1 to 2 gives 0x100000002, 2 to 1 gives 0x200000001.
    return static_cast<uint64_t>(from) << 32 | to;
}

}  // namespace

PortalCache::PortalCache(int slotsLog2) {
    // Four slots at least, so the three-quarters limit leaves one empty to end Get's loop.
    slotsLog2 = std::clamp(slotsLog2, 2, 20);
    slots_.resize(size_t{1} << slotsLog2);
    shift_ = 64 - slotsLog2;
}

size_t PortalCache::SlotOf(uint64_t key) const {
    // The product's top bits pick the slot: 12 gives a shift of 52, so 0 to 4095.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

bool PortalCache::Get(uint32_t from, uint32_t to, float* side) const {
    const uint64_t key = KeyOf(from, to);
    if (!key) return false;
    const size_t mask = slots_.size() - 1;
    for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.key == key) {
            std::memcpy(side, s.side, sizeof s.side);
            return true;
        }
        if (!s.key) return false;
    }
}

void PortalCache::Put(uint32_t from, uint32_t to, const float* side) {
    const uint64_t key = KeyOf(from, to);
    if (!key) return;
    // Kept at most three quarters full, so a look-up always meets an empty slot soon.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
    const size_t mask = slots_.size() - 1;
    size_t i = SlotOf(key);
    while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask;
    if (!slots_[i].key) ++used_;
    slots_[i].key = key;
    std::memcpy(slots_[i].side, side, sizeof slots_[i].side);
}

}  // namespace engine
