#pragma once
// Writes a record (anything with a `Fields` declaration and a class and module name) as an MS-NRBF
// object stream, laid out the way the platform's binary formatter lays out the same classes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class NrbfWriter {
public:
    // The stream of `record`, or none (with the reason in `error`) when a class in it has no class or module
    // name, or a field has a kind the saved files cannot carry (object references, vectors, nested arrays).
    static std::optional<std::vector<uint8_t>> Write(FieldRef record, std::string* error = nullptr);

    template <FieldRecord T>
    static std::optional<std::vector<uint8_t>> Write(const T& record, std::string* error = nullptr) {
        return Write(RecordRef(const_cast<T&>(record)), error);
    }
};

}  // namespace engine
