#pragma once
// Where the last profiled frame's drawing time went: one section per run of draws of one pass with one
// shader, in the order drawn, with the wall time the driver took to finish it and the pixels it shaded (fragments
// that passed the depth test). Passes and shaders sum the sections up.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Names of the passes a frame is broken down into.
namespace passes {
inline constexpr const char* kShadow = "shadow";
inline constexpr const char* kSky = "sky";
inline constexpr const char* kDepth = "depth";
inline constexpr const char* kOpaque = "opaque";
inline constexpr const char* kTransparent = "transparent";
inline constexpr const char* kParticles = "particles";
inline constexpr const char* kPost = "post";
inline constexpr const char* kOverlay = "overlay";
inline constexpr const char* kScale = "scale";
}  // namespace passes

struct FrameSection {
    std::string pass, shader;
    double ms = 0;
    uint64_t pixels = 0;
    int draws = 0;
};

struct FrameStats {
    std::vector<FrameSection> sections;

    // Sections summed per pass (shader left empty) or per shader (pass left empty), largest time first.
    std::vector<FrameSection> ByPass() const;
    std::vector<FrameSection> ByShader() const;
    double totalMs() const;
    // One line per pass, then one per shader: "opaque 12.3 ms 45% 0.9 Mpx 40 draws".
    std::string Describe() const;
};

}  // namespace engine
