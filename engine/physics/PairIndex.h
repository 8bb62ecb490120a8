#pragma once
// Engine side: finds the slot of a pair of colliders by the pair's 64-bit key in constant time, in one flat
// table that keeps its room (open addressing, probing forward, holes closed on erase), so the contact path
// allocates nothing once the table has grown to the pairs the world holds.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

class PairIndex {
public:
    static constexpr uint32_t kNone = 0xffffffffu;

    // The slot filed under `key`, or kNone.
    uint32_t Find(uint64_t key) const;
    // Files `slot` under `key`, which must not be filed yet.
    void Insert(uint64_t key, uint32_t slot);
    // Takes `key` out; false when it was not filed.
    bool Erase(uint64_t key);
    void Clear();
    size_t size() const { return size_; }

private:
    struct Cell {
        uint64_t key = 0;
        uint32_t slot = kNone;  // kNone: empty
    };
    size_t Home(uint64_t key) const;
    void Grow();

    std::vector<Cell> cells_;  // a power of two long, at most half full
    size_t size_ = 0;
};

}  // namespace engine::detail
