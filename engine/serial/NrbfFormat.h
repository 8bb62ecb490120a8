#pragma once
// Record tags, type codes and the fixed names of the binary record file format, shared by the writer and
// the reader.

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine::nrbf {

enum class Rec : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Prim : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Every module of the game is written with this version, culture and key.
inline constexpr std::string_view kModuleSuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kEnumMember = "value__";

// The primitive code of a field kind, or None when the kind is not a primitive of the format.
inline Prim PrimOf(FieldKind k) {
    switch (k) {
        case FieldKind::Bool:
            return Prim::Boolean;
        case FieldKind::Char:
            return Prim::Char;
        case FieldKind::SByte:
            return Prim::SByte;
        case FieldKind::Byte:
            return Prim::Byte;
        case FieldKind::Int16:
            return Prim::Int16;
        case FieldKind::UInt16:
            return Prim::UInt16;
        case FieldKind::Int32:
            return Prim::Int32;
        case FieldKind::UInt32:
            return Prim::UInt32;
        case FieldKind::Int64:
            return Prim::Int64;
        case FieldKind::UInt64:
            return Prim::UInt64;
        case FieldKind::Float:
            return Prim::Single;
        case FieldKind::Double:
            return Prim::Double;
        default:
            return Prim::None;
    }
}

}  // namespace engine::nrbf
