#pragma once
// The one declaration of a class's serialised fields. A class lists its fields in declaration order:
//
//     void Fields(engine::FieldVisitor& v) { v("speed", speed); v("names", names); }
//
// and every reader and writer (scene and template files, the JSON mapper, the binary record files, clones,
// debug dumps) walks that list through a `FieldVisitor`, seeing each field as a typed `FieldRef`.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

enum class FieldKind {
    Bool, Char, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double,
    String, Enum, Record, Array, List, Vector2, Vector3, Vector4, Quaternion, Color, ObjectRef
};

// A growable list serialised as the platform's generic list (as opposed to std::vector, a fixed array).
template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

// Naming for enums that appear in records: the enum's full name and its module.
template <class E>
struct EnumInfo {
    static constexpr std::string_view name = {};
    static constexpr std::string_view module = {};
};

struct FieldType {
    FieldKind kind;
    // Records and enums: full class name (namespace + name) and module; object references: the class.
    std::string_view name;
    std::string_view module;
    // Records.
    void (*visit)(void* self, FieldVisitor& v) = nullptr;
    // Arrays and lists.
    const FieldType* element = nullptr;
    size_t (*size)(const void* self) = nullptr;
    void (*resize)(void* self, size_t n) = nullptr;
    void* (*at)(void* self, size_t i) = nullptr;
    // Enums (stored as their integer value).
    int64_t (*getInt)(const void* self) = nullptr;
    void (*setInt)(void* self, int64_t v) = nullptr;
    // Object references: read, and write when the object is of the right class (false otherwise).
    Object* (*getRef)(const void* self) = nullptr;
    bool (*setRef)(void* self, Object* o) = nullptr;
};

struct FieldRef {
    const FieldType* type;
    void* ptr;
    template <class T>
    T& as() const {
        return *static_cast<T*>(ptr);
    }
};

template <class T>
const FieldType& FieldTypeOf();

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, FieldRef field) = 0;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, FieldRef{&FieldTypeOf<T>(), &value});
    }
};

// Records: classes with `void Fields(FieldVisitor&)`, optionally with `kClassName` and `kModuleName`.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); };

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<List<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <class T>
constexpr FieldKind PrimitiveKind() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, char>) return FieldKind::Char;
    else if constexpr (std::is_same_v<T, int8_t>) return FieldKind::SByte;
    else if constexpr (std::is_same_v<T, uint8_t>) return FieldKind::Byte;
    else if constexpr (std::is_same_v<T, int16_t>) return FieldKind::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>) return FieldKind::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>) return FieldKind::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>) return FieldKind::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>) return FieldKind::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>) return FieldKind::UInt64;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Vector4>) return FieldKind::Vector4;
    else if constexpr (std::is_same_v<T, Quaternion>) return FieldKind::Quaternion;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else static_assert(sizeof(T) == 0, "type cannot be a serialised field");
}

template <class T>
std::string_view RecordName() {
    if constexpr (requires { T::kClassName; }) return T::kClassName;
    else return {};
}
template <class T>
std::string_view RecordModule() {
    if constexpr (requires { T::kModuleName; }) return T::kModuleName;
    else return {};
}

template <class V, FieldKind K>
FieldType MakeSequence() {
    using E = typename V::value_type;
    FieldType t{};
    t.kind = K;
    t.element = &FieldTypeOf<E>();
    t.size = [](const void* s) { return static_cast<const V*>(s)->size(); };
    t.resize = [](void* s, size_t n) { static_cast<V*>(s)->resize(n); };
    if constexpr (std::is_same_v<E, bool>) {
        // std::vector<bool> has no addressable elements; bool sequences use uint8_t storage instead.
        static_assert(sizeof(E) == 0, "use std::vector<uint8_t> or List<uint8_t> for a list of flags");
    } else {
        t.at = [](void* s, size_t i) -> void* { return &(*static_cast<V*>(s))[i]; };
    }
    return t;
}

template <class T>
FieldType MakeFieldType() {
    if constexpr (IsList<T>::value) {
        return MakeSequence<T, FieldKind::List>();
    } else if constexpr (IsVector<T>::value) {
        return MakeSequence<T, FieldKind::Array>();
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        FieldType t{};
        t.kind = FieldKind::ObjectRef;
        t.getRef = [](const void* s) -> Object* { return static_cast<const T*>(s)->get(); };
        t.setRef = [](void* s, Object* o) {
            if (!o) {
                *static_cast<T*>(s) = T();
                return true;
            }
            auto* target = dynamic_cast<Target*>(o);
            if (!target) return false;
            *static_cast<T*>(s) = T(target);
            return true;
        };
        return t;
    } else if constexpr (std::is_enum_v<T>) {
        FieldType t{};
        t.kind = FieldKind::Enum;
        t.name = EnumInfo<T>::name;
        t.module = EnumInfo<T>::module;
        t.getInt = [](const void* s) { return static_cast<int64_t>(*static_cast<const T*>(s)); };
        t.setInt = [](void* s, int64_t v) { *static_cast<T*>(s) = static_cast<T>(v); };
        return t;
    } else if constexpr (FieldRecord<T>) {
        FieldType t{};
        t.kind = FieldKind::Record;
        t.name = RecordName<T>();
        t.module = RecordModule<T>();
        t.visit = [](void* s, FieldVisitor& v) { static_cast<T*>(s)->Fields(v); };
        return t;
    } else {
        FieldType t{};
        t.kind = PrimitiveKind<T>();
        return t;
    }
}
}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = detail::MakeFieldType<T>();
    return type;
}

// Walks the fields of `record` (anything with `Fields(FieldVisitor&)`).
template <FieldRecord T>
FieldRef RecordRef(T& record) {
    return FieldRef{&FieldTypeOf<T>(), &record};
}

// Copies field by field between two values of one type; object references for which `remap` gives an
// object are replaced by it (used by clones to point inside the copy).
using RefRemap = Object* (*)(Object* original, void* context);
void CopyField(FieldRef from, FieldRef to, RefRemap remap = nullptr, void* context = nullptr);

}  // namespace engine

// Declares the full name and module of an enum that appears in saved records.
#define ENGINE_ENUM_INFO(Enum, FullName, Module)              \
    template <>                                               \
    struct engine::EnumInfo<Enum> {                           \
        static constexpr std::string_view name = FullName;    \
        static constexpr std::string_view module = Module;    \
    }
