// The game program's speed, each figure beside its baseline in the same run:
// - frames per second of a race in the window (SDL's off-screen driver, Mesa's software renderer where no
//   graphics card is) at 1280×720 with the HUD, world visuals and eight cars, beside the same race drawn as
//   the bare scene (HUD and world visuals off); goal: at least 60;
// - race seconds per wall second of the headless road with every presentation manager on, beside the race
//   alone with the presentation off, as the race runner runs it.
#include <benchmark/benchmark.h>

#include <chrono>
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

void WindowFrames(benchmark::State& state, const Presentation& p) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RaceInGame race(true, p, "bench-zorvanti-window");
    if (!race.ok()) {
        state.SkipWithError("the race did not start in the window");
        return;
    }
    for (int i = 0; i < 30; ++i) race.Frame();  // past the first frames' uploads
    const auto began = std::chrono::steady_clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        race.Frame();
        // The software renderer works behind the calls; wait for the frame to be done.
        benchmark::DoNotOptimize(engine::RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1));
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["fps"] = wall > 0 ? static_cast<double>(frames) / wall : 0;
}

void BM_RaceFrameBareScene(benchmark::State& s) { WindowFrames(s, {false, false, false}); }
void BM_RaceFrameWithHudAndWorldVisuals(benchmark::State& s) { WindowFrames(s, {true, true, false}); }

void RaceSpeed(benchmark::State& state, const Presentation& p) {
    RaceInGame race(false, p, "bench-zorvanti-headless");
    if (!race.ok()) {
        state.SkipWithError("the race did not start");
        return;
    }
    const float raceStart = engine::Time::time();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) race.Frame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["race_s_per_wall_s"] = wall > 0 ? (engine::Time::time() - raceStart) / wall : 0;
}

void BM_HeadlessRaceAlone(benchmark::State& s) { RaceSpeed(s, {false, false, false}); }
void BM_HeadlessRaceWithPresentation(benchmark::State& s) { RaceSpeed(s, {true, true, true}); }

}  // namespace

BENCHMARK(BM_RaceFrameBareScene)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameWithHudAndWorldVisuals)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRaceAlone)->Iterations(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessRaceWithPresentation)->Iterations(1500)->Unit(benchmark::kMicrosecond);
