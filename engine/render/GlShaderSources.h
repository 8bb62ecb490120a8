#pragma once
// GLSL sources of the game's shader programs, by program name.

#include <string>
#include <string_view>

namespace engine::gl {

// Vertex and fragment source of a program ("lit", "unlit", "carbody", "particles", "skidmarks", "sky",
// "post", "depth"), with the given #define lines put after the version line; empty strings for an unknown
// name.
struct ProgramSource {
    std::string vertex, fragment;
};
ProgramSource SourceFor(std::string_view program, const std::string& defines);

}  // namespace engine::gl
