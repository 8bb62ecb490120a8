#pragma once
// The portals between neighbouring polygons of one navigation mesh already looked up, by the pair of
// polygons: the routes planned step after step cross mostly the same ones. A mesh's polygons stay as they
// are while it is added, so what is kept stays true for the queries on that mesh; a full cache starts over.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PortalCache {
public:
    // Room for a little under 2^slotsLog2 portals.
    explicit PortalCache(int slotsLog2 = 12);

    // The portal from polygon `from` to polygon `to` (its left end, then its right end, three floats each)
    // into `side`; false when it is not kept.
    bool Get(uint32_t from, uint32_t to, float* side) const;
    void Put(uint32_t from, uint32_t to, const float* side);

private:
    struct Slot {
        uint64_t key = 0;  // 0 for none: no polygon is 0
        float side[6];
    };
    size_t SlotOf(uint64_t key) const;

    std::vector<Slot> slots_;
    int shift_;
    size_t used_ = 0;
};

}  // namespace engine
