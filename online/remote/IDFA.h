#pragma once
// The remote list of developer devices, by advertising identifier, and the read of this device's one.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

class IDFA {
public:
    std::vector<std::string> list;

    // This device's advertising identifier; "" when it cannot be read.
    static std::string GetAndroidAdvertiserId();

    void Fields(engine::FieldVisitor& v) { v("list", list); }
};
