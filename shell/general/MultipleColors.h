#pragma once
// A named colour set of a car ("classic", or an element such as "red"): the body colours of that look.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

class MultipleColors {
public:
    std::string colorTag;
    std::vector<engine::Color> colors;

    void Fields(engine::FieldVisitor& v) {
        v("colorTag", colorTag);
        v("colors", colors);
    }
};
