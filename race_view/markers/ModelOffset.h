#pragma once
// Where a marker's portrait sits and how large, for one model.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

struct ModelOffset {
    std::string modelRef;
    engine::Vector2 offset{0, 0};
    engine::Vector2 size{0, 0};

    void Fields(engine::FieldVisitor& v) {
        v("modelRef", modelRef);
        v("offset", offset);
        v("size", size);
    }
};
