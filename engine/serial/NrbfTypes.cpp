/*
 * Works out, from a field type alone, how the stream must describe it and whether it can be
 * written at all. Arrays and lists are answered by recursing into the element type. ModuleOf
 * separates core types from a module's own, and both the library name and the choice between
 * system class and class rest on it.
 */
#include "engine/serial/NrbfTypes.h"

namespace engine::nrbf {

// An array belongs to its element's module, while a list counts as a core type whatever it holds,
// so a list of game records gives an empty result here.
std::string_view ModuleOf(const FieldType& t) {
    switch (t.kind) {
        case FieldKind::Record:
        case FieldKind::Enum:
            return t.module;
        case FieldKind::Array:
            return ModuleOf(*t.element);
        default:
            return {};
    }
}

std::string AssemblyName(const FieldType& t) {
    std::string_view m = ModuleOf(t);
    if (m.empty()) return std::string(kCoreLibrary);
    return std::string(m) + std::string(kModuleSuffix);
}

namespace {
std::string_view PrimitiveName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool:
            return "System.Boolean";
        case FieldKind::Char:
            return "System.Char";
        case FieldKind::SByte:
            return "System.SByte";
        case FieldKind::Byte:
            return "System.Byte";
        case FieldKind::Int16:
            return "System.Int16";
        case FieldKind::UInt16:
            return "System.UInt16";
        case FieldKind::Int32:
            return "System.Int32";
        case FieldKind::UInt32:
            return "System.UInt32";
        case FieldKind::Int64:
            return "System.Int64";
        case FieldKind::UInt64:
            return "System.UInt64";
        case FieldKind::Float:
            return "System.Single";
        case FieldKind::Double:
            return "System.Double";
        case FieldKind::String:
            return "System.String";
        default:
            return {};
    }
}
}  // namespace

std::string TypeName(const FieldType& t) {
    switch (t.kind) {
        case FieldKind::Record:
        case FieldKind::Enum:
            return std::string(t.name);
        case FieldKind::Array:
            return TypeName(*t.element) + "[]";
        // The element's library name goes inside the brackets, because the list's own module is
        // empty and would not tell where its element class lives.
        case FieldKind::List:
            return std::string(kListPrefix) + TypeName(*t.element) + ", " + AssemblyName(*t.element) + "]]";
        default:
            return std::string(PrimitiveName(t.kind));
    }
}

BinType Binary(const FieldType& t) {
    if (PrimOf(t.kind) != Prim::None) return BinType::Primitive;
    switch (t.kind) {
        case FieldKind::String:
            return BinType::String;
        case FieldKind::Array: {
            const FieldType& e = *t.element;
            if (PrimOf(e.kind) != Prim::None) return BinType::PrimitiveArray;
            if (e.kind == FieldKind::String) return BinType::StringArray;
            // An array of lists has no module and is a system class; an array of records or enums
            // is a class, whose library id is written beside its name.
            return ModuleOf(e).empty() ? BinType::SystemClass : BinType::Class;
        }
        case FieldKind::List:
            return BinType::SystemClass;
        default:
            return BinType::Class;
    }
}

const FieldType& Element(const FieldType& t) {
    return t.kind == FieldKind::Array ? *t.element : t;
}

// Keeps only a pointer, so `element` must outlive the returned type.
FieldType ArrayOf(const FieldType& element) {
    FieldType t{FieldKind::Array};
    t.element = &element;
    return t;
}

std::string Unsupported(const FieldType& t) {
    switch (t.kind) {
        case FieldKind::Record:
        case FieldKind::Enum:
            if (t.name.empty() || t.module.empty())
                return "a record or enum class without its class and module name";
            return {};
        case FieldKind::Array:
        case FieldKind::List:
            // Refuses an array directly inside an array or list, while a list of lists is judged
            // by its innermost element. A record's own fields are not looked at here, so the
            // writer checks them one by one.
            if (t.element->kind == FieldKind::Array) return "an array of arrays";
            return Unsupported(*t.element);
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
            return "a vector or colour field";
        case FieldKind::ObjectRef:
            return "an object reference";
        default:
            return {};
    }
}

// Growth starts at 4 and doubles: 1 to 4 items give 4, 5 give 8, 9 give 16, and an empty list
// gives 0.
size_t ListCapacity(size_t n) {
    if (n == 0) return 0;
    size_t c = 4;
    while (c < n) c *= 2;
    return c;
}

}  // namespace engine::nrbf
