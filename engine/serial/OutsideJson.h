#pragma once
// The rules for records that come from outside the game (remote configuration): the text must be one JSON
// object; a member it lacks leaves the field at its type's zero value (0, false, "", no array), whatever the
// class's own defaults; a member the record does not have is ignored; a member of the wrong type, an
// integer out of its field's range or a number that is not finite gives no record at all.

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

class OutsideJson {
public:
    // Reads `text` into `target` by the rules above; false, with a log line naming `what`, when it does not
    // fit (the target's fields are then unspecified).
    static bool ReadInto(std::string_view text, FieldRef target, std::string_view what);

    template <FieldRecord T>
    static std::optional<T> Read(std::string_view text, std::string_view what) {
        T record{};
        if (!ReadInto(text, RecordRef(record), what)) return std::nullopt;
        return record;
    }

    // Sets every field of `target` to its type's zero value, nested records included.
    static void Zero(FieldRef target);
};

}  // namespace engine
