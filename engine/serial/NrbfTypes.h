#pragma once
// How field types appear in the binary record format: type names, modules and member type codes.

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/serial/NrbfFormat.h"

namespace engine::nrbf {

// The module that declares a type; empty for the platform's core library (primitives, strings, lists).
std::string_view ModuleOf(const FieldType& t);
// The full library name written for a module.
std::string AssemblyName(const FieldType& t);
// The platform's full type name: "System.Int32", "Game.General.SettingsData", "...[]", "List`1[[...]]".
std::string TypeName(const FieldType& t);
// The member type code of a field of type `t`.
BinType Binary(const FieldType& t);
// The primitive of a primitive field or of the items of a primitive array.
const FieldType& Element(const FieldType& t);
// The array type with `element` items (a list's item array).
FieldType ArrayOf(const FieldType& element);
// Why a type cannot be written, or empty when it can.
std::string Unsupported(const FieldType& t);
// The capacity the platform's list reaches after `n` single additions.
size_t ListCapacity(size_t n);

}  // namespace engine::nrbf
