#pragma once
// A decoration of car models: a heap of waste pieces laid out in one of its authored arrangements, picked at
// random or by index, with the pieces that the multiple-unlock scene leaves out hidden there.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "race_view/visuals_car/WasteVariant.h"

namespace engine {
class Renderer;
}

class WasteRandomizer : public engine::Component {
public:
    std::vector<engine::Handle<engine::Renderer>> renderers;
    std::vector<WasteVariant> wasteVariants;
    bool multipleUnlock = false;

    // Lays out a uniformly chosen arrangement; without arrangements nothing changes.
    void Call_RandomVariant();
    // Lays out arrangement `index`. An index outside the list is logged and changes nothing; renderers
    // beyond the arrangement's items are left as they are.
    void ApplyVariant(int index);
    void MultipleUnlock(bool flag) { multipleUnlock = flag; }

    void Fields(engine::FieldVisitor& v) override;

private:
    std::minstd_rand random_{0x5eed};
};
