#pragma once
// Reads one record back from an MS-NRBF object stream. Only registered record classes are built; any other
// class, and any stream that is cut short or malformed, reads as no record. Lengths are bounded by the
// input's size and nesting by a fixed depth, so no input can make the reader allocate or recurse without
// bound.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Fields.h"
#include "engine/serial/NrbfRecord.h"

namespace engine {

class NrbfReader {
public:
    // The record the stream holds, built as the registered class its root names; none (with the reason in
    // `error`) otherwise. Members the record does not declare are skipped, fields the stream lacks keep their
    // defaults, and a member whose type does not fit its field fails the read.
    static std::optional<NrbfRecord> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);

    // Reads into `record`, whose class must be the stream's root class. On failure the record may be partly
    // filled.
    static bool ReadInto(std::span<const uint8_t> bytes, FieldRef record, std::string* error = nullptr);

    template <FieldRecord T>
    static std::optional<T> ReadAs(std::span<const uint8_t> bytes, std::string* error = nullptr) {
        T record{};
        if (!ReadInto(bytes, RecordRef(record), error)) return std::nullopt;
        return record;
    }
};

}  // namespace engine
