#pragma once
// The classes registered by name as kinds of a base class, in registration order.

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

class ReflectionExtension {
public:
    template <class Base>
    static std::vector<std::string> GetAllSubclassesOf() {
        return engine::TypeRegistry::NamesOf<Base>();
    }
};
