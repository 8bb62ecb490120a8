#pragma once
// One renderer's place in a waste arrangement: shown or hidden, and where it lies.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

struct WasteVariant_Item {
    bool enabled = false;
    // Shown in the multiple-unlock scene as well.
    bool showInMultipleUnlock = true;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};

    void Fields(engine::FieldVisitor& v) {
        v("enabled", enabled);
        v("showInMultipleUnlock", showInMultipleUnlock);
        v("position", position);
        v("rotation", rotation);
    }
};
