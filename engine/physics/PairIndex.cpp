#include "engine/physics/PairIndex.h"

#include <utility>

namespace engine::detail {

size_t PairIndex::Home(uint64_t key) const {
    // The two ids sit in the key's halves; mixing spreads neighbouring ids over the whole table.
    uint64_t h = key;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return static_cast<size_t>(h) & (cells_.size() - 1);
}

uint32_t PairIndex::Find(uint64_t key) const {
    if (cells_.empty()) return kNone;
    const size_t mask = cells_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        const Cell& c = cells_[i];
        if (c.slot == kNone) return kNone;
        if (c.key == key) return c.slot;
    }
}

void PairIndex::Insert(uint64_t key, uint32_t slot) {
    if ((size_ + 1) * 2 > cells_.size()) Grow();
    const size_t mask = cells_.size() - 1;
    size_t i = Home(key);
    while (cells_[i].slot != kNone) i = (i + 1) & mask;
    cells_[i] = {key, slot};
    ++size_;
}

bool PairIndex::Erase(uint64_t key) {
    if (cells_.empty()) return false;
    const size_t mask = cells_.size() - 1;
    size_t i = Home(key);
    while (cells_[i].slot != kNone && cells_[i].key != key) i = (i + 1) & mask;
    if (cells_[i].slot == kNone) return false;
    // Close the hole: a later cell of the run moves back into it unless its home lies between the hole
    // and where it sits (then it could not be found from its home any more).
    size_t hole = i;
    for (size_t j = (i + 1) & mask; cells_[j].slot != kNone; j = (j + 1) & mask) {
        const size_t home = Home(cells_[j].key);
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        cells_[hole] = cells_[j];
        hole = j;
    }
    cells_[hole] = Cell{};
    --size_;
    return true;
}

void PairIndex::Clear() {
    for (Cell& c : cells_) c = Cell{};
    size_ = 0;
}

void PairIndex::Grow() {
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(old.empty() ? 64 : old.size() * 2, Cell{});
    size_ = 0;
    for (const Cell& c : old)
        if (c.slot != kNone) Insert(c.key, c.slot);
}

}  // namespace engine::detail
