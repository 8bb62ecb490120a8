#pragma once
// The platform formatter's side of the save-record tests: peer/SaveRecords.cs, compiled with the C#
// compiler into the build folder once per source version, and a description of our records in the same
// "name=value;..." form the peer prints.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace records_peer {

bool CompilerPresent();
// Compiles the peer when needed; false (with the compiler's output in `error`) when that fails.
bool Build(std::string& error);
// The file the peer writes for "settings", "meta" or "demo", or none.
std::optional<std::vector<uint8_t>> Write(const std::string& kind, const std::string& dir);
// What the peer prints after reading `bytes` ("<class>:<members>"), or none when it could not read them.
std::optional<std::string> Read(const std::vector<uint8_t>& bytes, const std::string& dir);

// "<class>:<members>" of a record of ours, as the peer prints its own.
std::string Describe(engine::FieldRef record);

}  // namespace records_peer
