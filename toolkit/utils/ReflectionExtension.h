#pragma once
// The registered classes that derive from a class, directly or through others, in registration order.

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

class ReflectionExtension {
public:
    // The class itself is left out; a class registered under several names is listed once.
    template <class Base>
    static std::vector<std::string> GetAllSubclassesOf() {
        return engine::TypeRegistry::DerivedFrom<Base>();
    }
};
