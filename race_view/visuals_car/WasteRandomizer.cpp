/*
 * Lays out a heap of waste pieces by matching the renderers with an arrangement's items by
 * position. A random pick ends in ApplyVariant, so both ways of choosing share its checks. The
 * multiple-unlock flag is read while laying out, so it has to be set before the arrangement is
 * applied.
 */
#include "race_view/visuals_car/WasteRandomizer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(engine::Component, WasteRandomizer)
// The car display tells a model's decorations whether several cars are unlocked at once.
ENGINE_MESSAGE(WasteRandomizer, MultipleUnlock)

void WasteRandomizer::Fields(engine::FieldVisitor& v) {
    v("renderers", renderers);
    v("wasteVariants", wasteVariants);
    v("multipleUnlock", multipleUnlock);
}

void WasteRandomizer::Call_RandomVariant() {
    // An empty list would give the distribution below the range 0 to -1, which it does not allow.
    if (wasteVariants.empty()) {
        engine::Log::Warning("WasteRandomizer: " + gameObject()->name() + " has no arrangements");
        return;
    }
    std::uniform_int_distribution<int> pick(0, static_cast<int>(wasteVariants.size()) - 1);
    ApplyVariant(pick(random_));
}

void WasteRandomizer::ApplyVariant(int index) {
    if (index < 0 || index >= static_cast<int>(wasteVariants.size())) {
        engine::Log::Warning("WasteRandomizer: no arrangement " + std::to_string(index) + " on " +
                             gameObject()->name());
        return;
    }
    const std::vector<WasteVariant_Item>& items = wasteVariants[index].items;
    if (items.size() < renderers.size())
        engine::Log::Warning("WasteRandomizer: arrangement " + std::to_string(index) + " of " +
                             gameObject()->name() + " places " + std::to_string(items.size()) + " of " +
                             std::to_string(renderers.size()) + " pieces; the rest stay as they are");
    // With three renderers and two items, n is 2 and the third renderer is not touched.
    const size_t n = std::min(renderers.size(), items.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Renderer* r = renderers[i].get();
        if (!r) continue;
        const WasteVariant_Item& item = items[i];
        // A piece with enabled true and showInMultipleUnlock false is shown normally and hidden
        // while multipleUnlock is set. It is still moved into place when hidden.
        r->SetEnabled(item.enabled && (!multipleUnlock || item.showInMultipleUnlock));
        r->transform()->SetLocalPosition(item.position);
        r->transform()->SetLocalEulerAngles(item.rotation);
    }
}
