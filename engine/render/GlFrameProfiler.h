#pragma once
// The OpenGL back end's frame breakdown: while on, every run of draws of one pass with one shader is timed
// on the wall clock between two waits for the driver to finish (the software renderer's own timer queries
// smear each run over the runs drawn after it in the same tile), and wrapped in a samples-passed query for
// the pixels it shaded. Off (the default), it costs nothing and waits for nothing.

#include <epoxy/gl.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/FrameStats.h"

namespace engine {

class GlFrameProfiler {
public:
    // Deletes the query objects; the context must still be current.
    void Release();
    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // The draws that follow belong to this pass and shader; a new section starts when either changes.
    void Section(const char* pass, const std::string& shader);
    // One more draw in the current section.
    void CountDraw();
    void EndSection();
    // Reads the frame's pixel counts and hands back its breakdown; the next frame starts empty.
    FrameStats EndFrame();

private:
    struct Open {
        FrameSection section;
        GLuint samples = 0;
    };
    bool enabled_ = false;
    bool open_ = false;
    std::chrono::steady_clock::time_point start_;
    std::vector<Open> frame_;
    std::vector<GLuint> spare_;  // query objects kept for the next frames
    GLuint Query();
};

}  // namespace engine
