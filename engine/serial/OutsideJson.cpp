/*
 * Reads JSON text into a record so that fields the text leaves out end up zero instead of keeping
 * a default or an earlier value. ReadInto parses the text, then ReadOutside walks the record's
 * type: it zeroes a record before OutsideReader looks up each field by name, checks the range of
 * numbers, and leaves the conversion of single values to ReadJson. Nested records and sequences
 * recurse through ReadOutside, and a failure at any depth fails the whole read.
 */
#include "engine/serial/OutsideJson.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Carries Zero into the members of a record, and so into nested records too.
class Zeroing : public FieldVisitor {
public:
    void Visit(std::string_view, FieldRef f) override { OutsideJson::Zero(f); }
};

template <class T>
bool Fits(const Json& j) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return true;  // the mapper refuses the type itself
        const double v = j.get<double>();
        // Compared as double, before any narrowing: 1e39 is finite here but above the float limit
        // of about 3.4e38, so it is refused.
        return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max());
    } else {
        // Unsigned numbers come first because is_number_integer is true for them too, and one
        // above the int64_t range would not survive the read below. For uint8_t, 300 fails here
        // and -1 fails in the signed branch.
        if (j.is_number_unsigned())
            return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (j.is_number_integer()) {
            const int64_t v = j.get<int64_t>();
            if constexpr (std::is_signed_v<T>)
                return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
            else
                return v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max();
        }
        // Fractions, strings and other values that are not integers pass here; ReadJson decides on
        // them.
        return true;
    }
}

bool ReadOutside(const Json& j, FieldRef f);

// A record's members: a member the object lacks stays zero, a member the record lacks is passed over.
class OutsideReader : public FieldVisitor {
public:
    explicit OutsideReader(const Json& obj) : obj_(obj) {}
    bool ok = true;
    void Visit(std::string_view name, FieldRef f) override {
        auto it = obj_.find(std::string(name));
        // The visitor has no way to end the visit, so after a failure the remaining fields are
        // passed over one at a time.
        if (it == obj_.end() || !ok) return;
        if (!ReadOutside(*it, f)) {
            // Nested failures log from the inside out: the innermost field first, then each field
            // around it.
            Log::Error("JSON: field '" + std::string(name) + "' has the wrong type or a number out of range");
            ok = false;
        }
    }

private:
    const Json& obj_;
};

bool ReadOutside(const Json& j, FieldRef f) {
    const FieldType& t = *f.type;
    switch (t.kind) {
        case FieldKind::SByte:
            // The range check comes first, so ReadJson gets to write the field only when the
            // number fits; the other number kinds follow the same order.
            return Fits<int8_t>(j) && ReadJson(j, f);
        case FieldKind::Byte:
            return Fits<uint8_t>(j) && ReadJson(j, f);
        case FieldKind::Int16:
            return Fits<int16_t>(j) && ReadJson(j, f);
        case FieldKind::UInt16:
            return Fits<uint16_t>(j) && ReadJson(j, f);
        case FieldKind::Int32:
            return Fits<int32_t>(j) && ReadJson(j, f);
        case FieldKind::UInt32:
            return Fits<uint32_t>(j) && ReadJson(j, f);
        case FieldKind::Int64:
            return Fits<int64_t>(j) && ReadJson(j, f);
        case FieldKind::UInt64:
            return Fits<uint64_t>(j) && ReadJson(j, f);
        case FieldKind::Float:
            return Fits<float>(j) && ReadJson(j, f);
        case FieldKind::Double:
            return Fits<double>(j) && ReadJson(j, f);
        case FieldKind::Record: {
            // Unlike a sequence, a record does not accept null.
            if (!j.is_object()) return false;
            // Without this, class defaults would show through for members the object lacks.
            OutsideJson::Zero(f);
            OutsideReader r(j);
            t.visit(f.ptr, r);
            return r.ok;
        }
        case FieldKind::Array:
        case FieldKind::List: {
            if (j.is_null()) return t.resize(f.ptr, 0), true;
            if (!j.is_array()) return false;
            t.resize(f.ptr, j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                FieldRef item{t.element, t.at(f.ptr, i)};
                // Clears whatever resize left in the slot before the item is read.
                OutsideJson::Zero(item);
                if (!ReadOutside(j[i], item)) return false;
            }
            return true;
        }
        default:
            return ReadJson(j, f);
    }
}

}  // namespace

void OutsideJson::Zero(FieldRef f) {
    const FieldType& t = *f.type;
    switch (t.kind) {
        case FieldKind::Bool:
            f.as<bool>() = false;
            return;
        case FieldKind::Char:
            f.as<char>() = 0;
            return;
        case FieldKind::SByte:
            f.as<int8_t>() = 0;
            return;
        case FieldKind::Byte:
            f.as<uint8_t>() = 0;
            return;
        case FieldKind::Int16:
            f.as<int16_t>() = 0;
            return;
        case FieldKind::UInt16:
            f.as<uint16_t>() = 0;
            return;
        case FieldKind::Int32:
            f.as<int32_t>() = 0;
            return;
        case FieldKind::UInt32:
            f.as<uint32_t>() = 0;
            return;
        case FieldKind::Int64:
            f.as<int64_t>() = 0;
            return;
        case FieldKind::UInt64:
            f.as<uint64_t>() = 0;
            return;
        case FieldKind::Float:
            f.as<float>() = 0;
            return;
        case FieldKind::Double:
            f.as<double>() = 0;
            return;
        case FieldKind::String:
            f.as<std::string>().clear();
            return;
        case FieldKind::Enum:
            t.setInt(f.ptr, 0);
            return;
        case FieldKind::Vector2:
            f.as<Vector2>() = Vector2(0);
            return;
        case FieldKind::Vector3:
            f.as<Vector3>() = Vector3(0);
            return;
        case FieldKind::Vector4:
            f.as<Vector4>() = Vector4(0);
            return;
        case FieldKind::Quaternion:
            // All four parts are zero, which is not the identity rotation.
            f.as<Quaternion>() = Quaternion(0, 0, 0, 0);
            return;
        case FieldKind::Color:
            f.as<Color>() = Color{0, 0, 0, 0};
            return;
        case FieldKind::ObjectRef:
            t.setRef(f.ptr, nullptr);
            return;
        case FieldKind::Record: {
            Zeroing z;
            t.visit(f.ptr, z);
            return;
        }
        case FieldKind::Array:
        case FieldKind::List:
            // Emptied, not filled with zero items.
            t.resize(f.ptr, 0);
            return;
    }
}

// The target is untouched when the text does not parse or its root is not an object. After that it
// is zeroed and filled in place, so a failure leaves the fields visited before the bad one set and
// those after it zero.
bool OutsideJson::ReadInto(std::string_view text, FieldRef target, std::string_view what) {
    auto j = ParseJson(text, what);
    if (!j) return false;
    if (!j->is_object()) {
        Log::Error(std::string(what) + " is not a JSON object");
        return false;
    }
    if (!ReadOutside(*j, target)) {
        Log::Error(std::string(what) + " does not fit its record");
        return false;
    }
    return true;
}

}  // namespace engine
