#pragma once
// One arrangement of a waste decoration: an item per renderer, in the renderers' order.
#include <vector>

#include "race_view/visuals_car/WasteVariant_Item.h"

struct WasteVariant {
    std::vector<WasteVariant_Item> items;

    void Fields(engine::FieldVisitor& v) { v("items", items); }
};
