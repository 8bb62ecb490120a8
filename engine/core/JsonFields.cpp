/*
 * Converts between JSON and C++ values that are described at run time by a `FieldRef`, a pointer
 * paired with its type. `ReadJson` and `WriteJson` switch on the kind of the type. For a record
 * they pass a visitor to the type, and the visitor calls them again for each field it is shown, so
 * nested values are handled by recursion. Object references leave through the hooks in the
 * options, which travel down by reference. `ParseJson` stands before all this and turns text into
 * the tree that `ReadJson` walks.
 */
#include "engine/core/JsonFields.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps references to the JSON object and the options, so it must not outlive the call that makes
// it. A field that fails does not end the visit: the fields after it are still read, and `ok`
// remembers the failure.
class JsonReader : public FieldVisitor {
public:
    JsonReader(const Json& obj, const JsonReadOptions& o) : obj_(obj), o_(o) {}
    bool ok = true;
    void Visit(std::string_view name, FieldRef f) override {
        auto it = obj_.find(std::string(name));
        if (it == obj_.end()) return;
        // A fault inside a nested record is logged once per record on the way out: a bad `b`
        // inside field `a` gives a line for `b`, then one for `a`.
        if (!ReadJson(*it, f, o_)) {
            Log::Error("JSON: field '" + std::string(name) + "' has the wrong shape");
            ok = false;
        }
    }

private:
    const Json& obj_;
    const JsonReadOptions& o_;
};

class JsonWriter : public FieldVisitor {
public:
    explicit JsonWriter(const JsonWriteOptions& o) : o_(o) {}
    // Starts as an object rather than null, so a record without fields is written as `{}` and
    // `ReadJson` accepts it again.
    Json out = Json::object();
    void Visit(std::string_view name, FieldRef f) override { out[std::string(name)] = WriteJson(f, o_); }

private:
    const JsonWriteOptions& o_;
};

// Elements are stored as they are read: with [1, 2, "x"] the first two components of `v` are
// already replaced when this returns false.
template <class V, int N>
bool ReadFloats(const Json& j, V& v) {
    if (!j.is_array() || j.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
    }
    return true;
}

template <class T>
bool ReadNumber(const Json& j, void* p) {
    // Integer targets also take a boolean, true becoming 1. Floating-point targets take any JSON
    // number but no boolean.
    if (!j.is_number() && !(std::is_integral_v<T> && j.is_boolean())) return false;
    if constexpr (std::is_integral_v<T>) {
        // The parser types a number by how it is written, so 2.0 is refused for an integer field
        // although its value is whole.
        if (j.is_number_float()) return false;
    }
    *static_cast<T*>(p) = j.get<T>();
    return true;
}

// Three components leave alpha at 1: [0.5, 0, 0] becomes (0.5, 0, 0, 1). The values gather in a
// local array first, so a failure leaves `c` as it was.
bool ReadColor(const Json& j, Color& c) {
    if (!j.is_array() || (j.size() != 4 && j.size() != 3)) return false;
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
    }
    c = {v[0], v[1], v[2], v[3]};
    return true;
}

// The deepest nesting of brackets and braces outside strings; counting stops just past the limit. Text that is
// not JSON may be miscounted, but the parser refuses it anyway.
int NestingDepth(std::string_view text) {
    // For {"a":[1,"]"]} the brace makes the depth 1 and the bracket 2; the bracket inside the
    // string is skipped, and the result is 2.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= kMaxJsonDepth; ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool ReadJson(const Json& j, FieldRef f, const JsonReadOptions& o) {
    const FieldType& t = *f.type;
    switch (t.kind) {
        case FieldKind::Bool:
            if (!j.is_boolean()) return false;
            f.as<bool>() = j.get<bool>();
            return true;
        case FieldKind::Char: return ReadNumber<char>(j, f.ptr);
        case FieldKind::SByte: return ReadNumber<int8_t>(j, f.ptr);
        case FieldKind::Byte: return ReadNumber<uint8_t>(j, f.ptr);
        case FieldKind::Int16: return ReadNumber<int16_t>(j, f.ptr);
        case FieldKind::UInt16: return ReadNumber<uint16_t>(j, f.ptr);
        case FieldKind::Int32: return ReadNumber<int32_t>(j, f.ptr);
        case FieldKind::UInt32: return ReadNumber<uint32_t>(j, f.ptr);
        case FieldKind::Int64: return ReadNumber<int64_t>(j, f.ptr);
        case FieldKind::UInt64: return ReadNumber<uint64_t>(j, f.ptr);
        case FieldKind::Float: return ReadNumber<float>(j, f.ptr);
        case FieldKind::Double: return ReadNumber<double>(j, f.ptr);
        case FieldKind::String:
            // Null is accepted as an empty string, while any other value that is not a string is
            // refused.
            if (j.is_null()) return f.as<std::string>().clear(), true;
            if (!j.is_string()) return false;
            f.as<std::string>() = j.get<std::string>();
            return true;
        case FieldKind::Enum:
            if (!j.is_number_integer()) return false;
            t.setInt(f.ptr, j.get<int64_t>());
            return true;
        case FieldKind::Vector2: return ReadFloats<Vector2, 2>(j, f.as<Vector2>());
        case FieldKind::Vector3: return ReadFloats<Vector3, 3>(j, f.as<Vector3>());
        case FieldKind::Vector4: return ReadFloats<Vector4, 4>(j, f.as<Vector4>());
        case FieldKind::Quaternion: {
            Vector4 v;
            if (!ReadFloats<Vector4, 4>(j, v)) return false;
            // The constructor takes w first but the JSON holds it last: [0, 0, 0, 1] becomes
            // Quaternion(1, 0, 0, 0), the identity.
            f.as<Quaternion>() = Quaternion(v.w, v.x, v.y, v.z);
            return true;
        }
        case FieldKind::Color: return ReadColor(j, f.as<Color>());
        case FieldKind::ObjectRef: {
            if (j.is_null()) return t.setRef(f.ptr, nullptr);
            Object* target = o.resolveRef ? o.resolveRef(j, t) : nullptr;
            // A reference that does not resolve still counts as read: the field is not touched and
            // no error is reported. Only a target the field refuses goes on to the component
            // search below.
            if (!target || t.setRef(f.ptr, target)) return true;
            // A game object stands for its first component of the field's class (its transform included).
            if (auto* g = dynamic_cast<GameObject*>(target)) {
                for (auto& c : g->components())
                    if (t.setRef(f.ptr, c.get())) return true;
            }
            return false;
        }
        case FieldKind::Record: {
            if (!j.is_object()) return false;
            // The visitor asks for fields by name, so the order of keys in the JSON does not
            // matter.
            JsonReader r(j, o);
            t.visit(f.ptr, r);
            return r.ok;
        }
        case FieldKind::Array:
        case FieldKind::List: {
            if (j.is_null()) return t.resize(f.ptr, 0), true;
            if (!j.is_array()) return false;
            // The size is set before any element is read, because each element is then read in
            // place through `t.at`. Unlike a record, a list stops at its first bad element, and by
            // then it already has its new size.
            t.resize(f.ptr, j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!ReadJson(j[i], {t.element, t.at(f.ptr, i)}, o)) return false;
            return true;
        }
    }
    return false;
}

// Mirrors `ReadJson` kind by kind; a change to the shape written here needs the same change there.
Json WriteJson(FieldRef f, const JsonWriteOptions& o) {
    const FieldType& t = *f.type;
    switch (t.kind) {
        case FieldKind::Bool: return f.as<bool>();
        // Written as its number, so 'A' goes out as 65, which `ReadNumber<char>` reads back.
        case FieldKind::Char: return static_cast<int>(f.as<char>());
        case FieldKind::SByte: return f.as<int8_t>();
        case FieldKind::Byte: return f.as<uint8_t>();
        case FieldKind::Int16: return f.as<int16_t>();
        case FieldKind::UInt16: return f.as<uint16_t>();
        case FieldKind::Int32: return f.as<int32_t>();
        case FieldKind::UInt32: return f.as<uint32_t>();
        case FieldKind::Int64: return f.as<int64_t>();
        case FieldKind::UInt64: return f.as<uint64_t>();
        case FieldKind::Float: return f.as<float>();
        case FieldKind::Double: return f.as<double>();
        case FieldKind::String: return f.as<std::string>();
        case FieldKind::Enum: return t.getInt(f.ptr);
        case FieldKind::Vector2: { auto& v = f.as<Vector2>(); return Json::array({v.x, v.y}); }
        case FieldKind::Vector3: { auto& v = f.as<Vector3>(); return Json::array({v.x, v.y, v.z}); }
        case FieldKind::Vector4: { auto& v = f.as<Vector4>(); return Json::array({v.x, v.y, v.z, v.w}); }
        case FieldKind::Quaternion: { auto& q = f.as<Quaternion>(); return Json::array({q.x, q.y, q.z, q.w}); }
        case FieldKind::Color: { auto& c = f.as<Color>(); return Json::array({c.r, c.g, c.b, c.a}); }
        case FieldKind::ObjectRef: {
            Object* target = t.getRef(f.ptr);
            // An empty reference and a missing hook both give null, which `ReadJson` takes as an
            // order to clear the field.
            if (!target || !o.writeRef) return nullptr;
            return o.writeRef(target, t);
        }
        case FieldKind::Record: {
            JsonWriter w(o);
            t.visit(f.ptr, w);
            // `w.out` is a member, not a local variable, so without the explicit move the return
            // would copy the whole subtree.
            return std::move(w.out);
        }
        case FieldKind::Array:
        case FieldKind::List: {
            Json a = Json::array();
            size_t n = t.size(f.ptr);
            for (size_t i = 0; i < n; ++i) a.push_back(WriteJson({t.element, t.at(f.ptr, i)}, o));
            return a;
        }
    }
    return nullptr;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    // Checked before the parser runs, so text that is too deep never becomes a tree. Exactly 512
    // levels pass, 513 do not.
    if (NestingDepth(text) > kMaxJsonDepth) {
        Log::Error(std::string(what) + " nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        Log::Error(std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace engine
