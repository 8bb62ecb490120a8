/*
 * Splits a frame into timed runs of draws with a sample count each. A section stays open until the
 * pass or shader changes or a caller ends it, and its query object goes to a spare list once the
 * end of the frame has read the result.
 */
#include "engine/render/GlFrameProfiler.h"

namespace engine {

void GlFrameProfiler::Release() {
    open_ = false;
    for (Open& o : frame_) spare_.push_back(o.samples);
    frame_.clear();
    if (!spare_.empty()) glDeleteQueries(static_cast<GLsizei>(spare_.size()), spare_.data());
    spare_.clear();
}

GLuint GlFrameProfiler::Query() {
    if (spare_.empty()) {
        GLuint q = 0;
        glGenQueries(1, &q);
        return q;
    }
    GLuint q = spare_.back();
    spare_.pop_back();
    return q;
}

void GlFrameProfiler::Section(const char* pass, const std::string& shader) {
    if (!enabled_) return;
    if (open_ && frame_.back().section.pass == pass && frame_.back().section.shader == shader) return;
    EndSection();
    Open o;
    o.section.pass = pass;
    o.section.shader = shader;
    o.samples = Query();
    // Waits out earlier work before the clock starts, so that the section is not charged for it.
    glFinish();
    start_ = std::chrono::steady_clock::now();
    glBeginQuery(GL_SAMPLES_PASSED, o.samples);
    frame_.push_back(std::move(o));
    open_ = true;
}

void GlFrameProfiler::CountDraw() {
    if (open_) ++frame_.back().section.draws;
}

void GlFrameProfiler::EndSection() {
    if (!open_) return;
    glEndQuery(GL_SAMPLES_PASSED);
    glFinish();
    frame_.back().section.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    open_ = false;
}

FrameStats GlFrameProfiler::EndFrame() {
    EndSection();
    FrameStats stats;
    for (Open& o : frame_) {
        GLuint64 samples = 0;
        // Asking for GL_QUERY_RESULT blocks until the count is ready, so the query can be reused
        // at once.
        glGetQueryObjectui64v(o.samples, GL_QUERY_RESULT, &samples);
        o.section.pixels = samples;
        stats.sections.push_back(std::move(o.section));
        spare_.push_back(o.samples);
    }
    frame_.clear();
    return stats;
}

}  // namespace engine
