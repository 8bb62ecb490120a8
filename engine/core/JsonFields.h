#pragma once
// The JSON object mapper: any value with a `Fields` declaration (or any field type) to and from JSON.
// Records are objects keyed by field name (missing keys keep their defaults, unknown keys are ignored);
// vectors are [x, y, z], quaternions [x, y, z, w], colours [r, g, b, a], enums their integer value,
// arrays and lists JSON arrays. Object references go through the hooks of the options.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

using Json = nlohmann::json;

struct JsonReadOptions {
    // Turns a reference value into an object; none leaves the reference empty.
    std::function<Object*(const Json& value, const FieldType& type)> resolveRef;
};
struct JsonWriteOptions {
    // Writes an object reference; when empty, references are written as null.
    std::function<Json(Object* object, const FieldType& type)> writeRef;
};

// Reads `j` into `target`; false (with a log line naming the field) when a value has the wrong shape. The
// fields read before the fault keep their new values.
bool ReadJson(const Json& j, FieldRef target, const JsonReadOptions& options = {});
Json WriteJson(FieldRef source, const JsonWriteOptions& options = {});

template <FieldRecord T>
bool FromJson(const Json& j, T& record, const JsonReadOptions& options = {}) {
    return ReadJson(j, RecordRef(record), options);
}
template <FieldRecord T>
Json ToJson(T& record, const JsonWriteOptions& options = {}) {
    return WriteJson(RecordRef(record), options);
}

// Deepest nesting of arrays and objects ParseJson accepts. Copying, comparing and writing a JSON value
// recurse once per level, so a file from outside nested deeper than any of ours would exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

// Parses text as JSON without throwing; none (and a log line) when it is not JSON or nests deeper than
// kMaxJsonDepth.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = "JSON");

// A record read from JSON text, or none when the text is not JSON or does not fit the record.
template <FieldRecord T>
std::optional<T> RecordFromJsonText(std::string_view text) {
    auto j = ParseJson(text);
    if (!j) return std::nullopt;
    T record{};
    if (!FromJson(*j, record)) return std::nullopt;
    return record;
}

}  // namespace engine
