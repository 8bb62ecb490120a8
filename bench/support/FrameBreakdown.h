#pragma once
// What the frame benchmarks print beside their times: the frame rate against its goal, and the renderer's
// own breakdown of one profiled frame (per pass and per shader). In the benchmark's own output each run
// keeps "fps", "goal_fps", "ms_<pass>" and "Mpx_<pass>" as counters and a label naming its setting, the
// goal, whether it was met and the pass that takes most of the frame.
//
// The goals, on the software renderer at 1280x720: 60 frames a second at the game's default render scale
// of 0.7 with the main light's shadows off, and 30 at full scale with them on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSystem.h"

namespace bench_support {

// A render scale and whether the main light casts shadows, with the frame rate asked of it (0: none).
struct FrameSetting {
    float scale = 1;
    bool shadows = false;

    double goalFps() const {
        if (scale < 0.75f && !shadows) return 60;
        if (scale >= 1 && shadows) return 30;
        return 0;
    }
    std::string Describe() const {
        char text[64];
        std::snprintf(text, sizeof text, "scale %.2f, shadows %s", scale, shadows ? "on" : "off");
        return text;
    }
    // From the benchmark's arguments: render scale in per cent, shadows 0/1.
    static FrameSetting FromArgs(const benchmark::State& state, int first = 0) {
        return {static_cast<float>(state.range(first)) / 100.0f, state.range(first + 1) != 0};
    }
};

// The two goal settings as a benchmark's arguments (scale in per cent, shadows), after any it has before.
inline void GoalArgs(benchmark::internal::Benchmark* b, std::vector<int64_t> before = {}) {
    for (std::vector<int64_t> setting : {std::vector<int64_t>{70, 0}, std::vector<int64_t>{100, 1}}) {
        std::vector<int64_t> args = before;
        args.insert(args.end(), setting.begin(), setting.end());
        b->Args(args);
    }
}

// Puts the setting on the current render pipeline while it lives; `ApplyToLights` also sets the lights
// already in the scene (the main light is the first directional one that casts shadows).
class SettingScope {
public:
    explicit SettingScope(FrameSetting setting)
        : setting_(setting),
          pipeline_(engine::GraphicsSettings::currentRenderPipeline()),
          oldScale_(pipeline_->renderScale()),
          oldShadows_(pipeline_->mainLightShadowsSupported) {
        pipeline_->SetRenderScale(setting.scale);
        pipeline_->mainLightShadowsSupported = setting.shadows;
    }
    ~SettingScope() {
        pipeline_->SetRenderScale(oldScale_);
        pipeline_->mainLightShadowsSupported = oldShadows_;
    }
    SettingScope(const SettingScope&) = delete;
    SettingScope& operator=(const SettingScope&) = delete;

    void ApplyToLights() const {
        for (engine::Light* l : engine::RenderSystem::lights())
            if (l->type == engine::LightType::Directional)
                l->shadows = setting_.shadows ? engine::LightShadows::Soft : engine::LightShadows::None;
    }

private:
    FrameSetting setting_;
    engine::RenderPipelineAsset* pipeline_;
    float oldScale_;
    bool oldShadows_;
};

// Times `frames` calls of `frame` (each one a whole frame, finished), then profiles one more.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame, FrameSetting setting, const std::string& scene) {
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
    const double goal = setting.goalFps();
    state.counters["fps"] = fps;
    state.counters["goal_fps"] = goal;
    const auto passes = stats.ByPass();
    for (const engine::FrameSection& p : passes) {
        state.counters["ms_" + p.pass] = p.ms;
        state.counters["Mpx_" + p.pass] = static_cast<double>(p.pixels) / 1e6;
    }
    char verdict[96] = "no goal";
    if (goal > 0) std::snprintf(verdict, sizeof verdict, "goal %.0f fps %s", goal, fps >= goal ? "met" : "NOT met");
    std::string label = setting.Describe() + ": " + verdict;
    if (!passes.empty() && stats.totalMs() > 0) {
        char most[96];
        std::snprintf(most, sizeof most, ", most in %s (%.0f%%)", passes.front().pass.c_str(),
                      100 * passes.front().ms / stats.totalMs());
        label += most;
    }
    state.SetLabel(label);
    if (stats.sections.empty()) return;
    std::printf("%s, %s: %.1f fps (%.1f ms a frame), %s\n%s", scene.c_str(), setting.Describe().c_str(), fps,
                wallMs / frames, verdict, stats.Describe().c_str());
    std::fflush(stdout);
}

}  // namespace bench_support
