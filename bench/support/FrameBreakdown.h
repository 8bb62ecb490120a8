#pragma once
// What the frame benchmarks print beside their times: the frame rate against its goal, and the renderer's
// own breakdown of one profiled frame (per pass and per shader), also kept as counters "ms_<pass>".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/RenderSystem.h"

namespace bench_support {

// Times `frames` calls of `frame` (each one a whole frame, finished), then profiles one more.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame, double goalFps, const std::string& label) {
    using Clock = std::chrono::steady_clock;
    double wallMs = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame();
        wallMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++frames;
    }
    if (frames == 0) return;
    engine::RenderSystem::SetProfiling(true);
    frame();
    const engine::FrameStats stats = engine::RenderSystem::frameStats();
    engine::RenderSystem::SetProfiling(false);
    const double fps = 1000.0 * frames / wallMs;
    state.counters["fps"] = fps;
    state.counters["goal_fps"] = goalFps;
    for (const engine::FrameSection& p : stats.ByPass()) state.counters["ms_" + p.pass] = p.ms;
    if (stats.sections.empty()) return;
    std::printf("%s: %.1f fps (%.1f ms), goal %.0f fps: %s\n%s", label.c_str(), fps, wallMs / frames, goalFps,
                fps >= goalFps ? "met" : "not met", stats.Describe().c_str());
    std::fflush(stdout);
}

}  // namespace bench_support
