#pragma once
// The record classes that binary record files may hold, by full class name and module: the reader builds
// only these.

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/NrbfRecord.h"

namespace engine {

class NrbfRegistry {
public:
    using Factory = NrbfRecord (*)();

    // Registers T under its `kClassName` and `kModuleName`; registering a class again changes nothing.
    template <FieldRecord T>
    static bool Register() {
        return Add(detail::RecordName<T>(), detail::RecordModule<T>(), &NrbfRecord::Make<T>);
    }

    // A new default record of the class registered under these names, or none.
    static std::optional<NrbfRecord> Create(std::string_view className, std::string_view moduleName);
    static bool Has(std::string_view className, std::string_view moduleName);

private:
    static bool Add(std::string_view className, std::string_view moduleName, Factory make);
};

}  // namespace engine

// Registers a record class for the binary record files; put it in the class's .cpp file at namespace scope.
#define ENGINE_NRBF_RECORD(Class)                                                                         \
    namespace {                                                                                           \
    [[maybe_unused]] const bool ENGINE_NRBF_CONCAT(nrbf_registered_,                                      \
                                                   __LINE__) = ::engine::NrbfRegistry::Register<Class>(); \
    }
#define ENGINE_NRBF_CONCAT_INNER(a, b) a##b
#define ENGINE_NRBF_CONCAT(a, b) ENGINE_NRBF_CONCAT_INNER(a, b)
