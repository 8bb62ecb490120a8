// The game program's speed, each figure beside its baseline in the same run:
// - frames per second of a race in the window (SDL's off-screen driver, Mesa's software renderer where no
//   graphics card is) at 1280×720 with the HUD, world visuals and eight cars, beside the same race drawn as
//   the bare scene (HUD and world visuals off); goal: at least 60;
// - race seconds per wall second of the headless road with every presentation manager on, beside the race
//   alone with the presentation off, as the race runner runs it.
// Each race is reached through the road's own screens (--autoplay) in a process of its own; the device
// counts as benchmarked, so that no quality benchmark runs in the measured race.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "apps/zorvanti/Game.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/RaceHud_References.h"
#include "shell/general/SettingsData.h"

namespace {
using F = RaceInputFeedbackData;

struct Presentation {
    bool hud, worldVisuals, rest;
};

// Switches the race managers as the settings record would (the race reads the record's copy at its load).
void Switch(const Presentation& p) {
    SettingsData* s = SettingsData::instance.get();
    if (!s) return;
    // The device counts as benchmarked at its present preset: a new record's first race would run the
    // quality benchmark instead, which needs the world visuals' look points and changes the quality midway.
    s->Set_BenchmarkQuality(s->graphicsIndex);
    s->gameRaceHud = p.hud;
    s->gameRaceVisualsWorld = p.worldVisuals;
    s->gameRaceCamera = s->gameRaceCameraEffects = s->gameRaceVisualsCar = s->gameRaceVisualsCarModel =
        s->gameRaceVisualsCarEffects = true;
    s->gameRaceAudioCar = s->gameRaceAudioWorld = s->gameRaceAudioHud = p.rest;
}

// A game started as the options say, a race of the main road launched and run to its start.
class RaceInGame {
public:
    RaceInGame(bool window, const Presentation& p, const char* folder) {
        GameOptions o;
        o.display = window ? GameOptions::Display::Window : GameOptions::Display::Headless;
        o.dataDir = (std::filesystem::temp_directory_path() / folder).string();
        // The road's first race, reached through the screens as a player reaches it.
        o.autoplay = 1;
        std::filesystem::remove_all(o.dataDir);
        game_ = std::make_unique<Game>(o);
        ok_ = game_->Start() && game_->display().windowed == window;
        ok_ = ok_ && Until([this] { return game_->booted(); }, 2000);
        if (!ok_) return;
        // The switches apply to the race the road launches next.
        Switch(p);
        SettingsData::CopyToRace();
        F::inputAutoAi = true;
        ok_ = Until([] { return RaceManager::instance && RaceManager::instance->activated; }, 30000);
    }
    ~RaceInGame() {
        if (RaceManager::instance) {
            RaceManager::instance->Deactivate(true);
            game_->Frame();
        }
        if (game_) game_->Finish();
        F::inputAutoAi = false;
    }
    bool ok() const { return ok_; }
    bool Until(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most && !done(); ++i) game_->Frame();
        return done();
    }
    void Frame() { game_->Frame(); }

private:
    std::unique_ptr<Game> game_;
    bool ok_ = false;
};

// What one measurement gives: how many frames it ran, in how long, and how much race time went by.
struct Figures {
    bool ok = false;
    char error[96] = {};
    int64_t frames = 0;
    double wall = 0, raceSeconds = 0;
};

// Runs one measurement in a process of its own, as the game runs once per process: a second game in the
// same process would start on what the first left behind (the window, the renderer, the registered
// statics).
Figures InOwnProcess(const std::function<Figures()>& measure) {
    int fds[2];
    Figures f;
    if (pipe(fds) != 0) return f;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Figures got = measure();
        const ssize_t written = write(fds[1], &got, sizeof got);
        _exit(written == static_cast<ssize_t>(sizeof got) ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = pid > 0 ? read(fds[0], &f, sizeof f) : -1;
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (got != static_cast<ssize_t>(sizeof f)) {
        f = {};
        std::snprintf(f.error, sizeof f.error, "the measuring process ended without its figures");
    }
    return f;
}

Figures Refused(const char* why) {
    Figures f;
    std::snprintf(f.error, sizeof f.error, "%s", why);
    return f;
}

// Frames of the race in the window; the software renderer works behind the calls, so each frame waits
// for its picture to be done.
Figures WindowFrames(const Presentation& p, int frames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RaceInGame race(true, p, "bench-zorvanti-window");
    if (!race.ok()) return Refused("the race did not start in the window");
    for (int i = 0; i < 30; ++i) race.Frame();  // past the first frames' uploads
    Figures f;
    const float raceStart = engine::Time::time();
    const auto began = std::chrono::steady_clock::now();
    for (; f.frames < frames; ++f.frames) {
        race.Frame();
        benchmark::DoNotOptimize(engine::RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1));
    }
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    f.raceSeconds = engine::Time::time() - raceStart;
    f.ok = true;
    return f;
}

// Frames of the headless race, as fast as the machine allows.
Figures HeadlessFrames(const Presentation& p, int frames) {
    RaceInGame race(false, p, "bench-zorvanti-headless");
    if (!race.ok()) return Refused("the race did not start");
    Figures f;
    const float raceStart = engine::Time::time();
    const auto began = std::chrono::steady_clock::now();
    for (; f.frames < frames; ++f.frames) race.Frame();
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    f.raceSeconds = engine::Time::time() - raceStart;
    f.ok = true;
    return f;
}

void Report(benchmark::State& state, const Figures& f) {
    if (!f.ok) {
        state.SkipWithError(f.error);
        return;
    }
    for (auto _ : state) state.SetIterationTime(f.frames > 0 ? f.wall / static_cast<double>(f.frames) : 0);
    state.counters["fps"] = f.wall > 0 ? static_cast<double>(f.frames) / f.wall : 0;
    state.counters["race_s_per_wall_s"] = f.wall > 0 ? f.raceSeconds / f.wall : 0;
}

constexpr int kWindowFrames = 120, kHeadlessFrames = 1500;

void BM_RaceFrameBareScene(benchmark::State& s) {
    Report(s, InOwnProcess([] { return WindowFrames({false, false, false}, kWindowFrames); }));
}
void BM_RaceFrameWithHudAndWorldVisuals(benchmark::State& s) {
    Report(s, InOwnProcess([] { return WindowFrames({true, true, false}, kWindowFrames); }));
}
void BM_HeadlessRaceAlone(benchmark::State& s) {
    Report(s, InOwnProcess([] { return HeadlessFrames({false, false, false}, kHeadlessFrames); }));
}
void BM_HeadlessRaceWithPresentation(benchmark::State& s) {
    Report(s, InOwnProcess([] { return HeadlessFrames({true, true, true}, kHeadlessFrames); }));
}

}  // namespace

// Each is measured once in its own process; the time is per frame.
BENCHMARK(BM_RaceFrameBareScene)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameWithHudAndWorldVisuals)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRaceAlone)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessRaceWithPresentation)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
