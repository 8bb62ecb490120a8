// The cost of the car sounds in a race, headless on the null renderer and the null sound device, on the
// built default content: the car-audio manager's frame step over nine rigs (the race's eight and the
// pool's ninth) against the gameplay manager's frame step in the same frames, as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/support/HeadlessEngine.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/race_audio/RaceAudioContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Manager.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

using Clock = std::chrono::steady_clock;
using F = RaceInputFeedbackData;
// Race frames run untimed between the load and the first timed frame: 480.
constexpr int kFramesAfterStart = 60 * 8;
// Timed frames in one benchmark iteration, 1200, and also the divisor that turns an iteration's
// sum into a cost per frame.
constexpr int kTimedFrames = 60 * 20;

// Wall seconds since `start`; the steady clock never runs backwards, so the sums below can't lose
// time to a clock change.
double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Holds the engine, the content and the audio configuration for one benchmark. `Setup` and `Load`
// are static but work on the engine and content that a live Session has started, so one must exist
// before they are called.
class Session {
public:
    Session() {
        dir_ = bench_support::StartHeadlessEngine("zorvanti-bench-raceaudio");
        engine::AudioDevice::Open(engine::AudioBackendKind::Null);
        // Initialises the renderer only when it is not up yet, so it is not started twice.
        if (!engine::RenderSystem::initialized())
            engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        GameObjectPool_System::Initialize();
        content_ = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        audio_ = std::make_unique<RaceAudioContent>();
        Audio_AssetBundles_System::Initialize();
        audioConfig_ = Audio_Config::FromJson(RaceAudioContent::AudioConfigJson());
        // `audioConfig_` keeps the ownership; `instance` only refers to it. It is set before
        // `Audio_System::Initialize` and has to be cleared before the object is freed.
        Audio_Config::instance = audioConfig_.get();
        Audio_System::Initialize();
        // These switches are static and outlive the Session, so they are set before a race is
        // loaded and the destructor turns them off for whatever runs next in the process.
        F::inputAutoAi = true;
        F::gameRaceAudioCar = true;
    }
    ~Session() {
        // The race goes first, with one more frame run after its deactivation, while the content,
        // renderer and engine still exist. It is skipped when no race was loaded.
        if (RaceManager::instance) {
            RaceManager::instance->Deactivate(true);
            engine::Engine::RunFrame();
        }
        F::gameRaceAudioCar = false;
        F::inputAutoAi = false;
        // Reset by hand because the members' own destruction would come only after this body, when
        // the engine is already shut down.
        audio_.reset();
        content_.reset();
        engine::RenderSystem::Shutdown();
        engine::Engine::Shutdown();
        Audio_Config::instance = nullptr;
        audioConfig_.reset();
        engine::AudioDevice::Close();
        std::filesystem::remove_all(dir_);
    }
    // Builds the city race, then gives its cars names and engine sounds from the car list.
    // `std::get` throws when the source or the set-up holds its other alternative, so a failed
    // build does not get past this method.
    static RaceInitializeData Setup() {
        RaceRunnerOptions o;
        o.world = "city";
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
        RaceInitializeData d = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
        std::string error;
        auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
        // Without a list the cars stay as built. A list shorter than the field is reused from its
        // start: with five entries, car 5 takes entry 0 and car 7 entry 2.
        for (size_t i = 0; list && i < d.carData.size(); ++i) {
            d.carData[i].carName = (*list)[i % list->size()].name;
            d.carData[i].engineAudio = (*list)[i % list->size()].catalogue.value("carEngineAudioType", "Default");
        }
        return d;
    }
    // Runs the engine until the loading task ends. The checks short-circuit, so the result is read
    // only from a task that completed without a fault.
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    // The pool's ninth rig, lent and set up like an opponent's, joins the race's eight.
    void AddNinthRig(IRaceAudioCar_Manager& manager) {
        auto* source = audio_->rigTemplate().GetComponent<GameObjectPool_Entity>();
        // The cast gives null when the pool hands out nothing or another type; the race then keeps
        // the rigs it has, and the `rigs` counter shows the smaller number.
        auto* rig = dynamic_cast<RaceAudioCar_Controller*>(GameObjectPool_System::Return_GameObjectPoolEntity(source, nullptr));
        if (!rig) return;
        rig->Initialize("ninth", 1500, 7000, false, "Default", false);
        rig->Set_EngineRunning(true);
        manager.Add_AllAudioCars(rig);
    }

private:
    std::string dir_;
    // Released explicitly in the destructor, ahead of the engine's shutdown.
    std::unique_ptr<RaceRunnerContent> content_;
    std::unique_ptr<RaceAudioContent> audio_;
    std::unique_ptr<Audio_Config> audioConfig_;
};

// Each frame of the race runs as usual; the two steps are then timed once more each in that frame's state.
// The time reported is the audio step of a frame.
void BM_CarAudioStepBesideGameplayStep(benchmark::State& state) {
    Session session;
    if (!Session::Load(Session::Setup())) {
        state.SkipWithError("the race did not load");
        return;
    }
    RaceManager& race = *RaceManager::instance;
    if (!race.raceAudioCarManager) {
        state.SkipWithError("the race has no car audio");
        return;
    }
    // The ninth rig joins before the untimed frames, so it has been through the same 480 frames as
    // the timing starts.
    session.AddNinthRig(*race.raceAudioCarManager);
    engine::Engine::RunFrames(kFramesAfterStart);
    double audio = 0, gameplay = 0;
    for (auto _ : state) {
        double a = 0, g = 0;
        for (int i = 0; i < kTimedFrames; ++i) {
            // Not timed itself; it moves the race on so that each pair of measurements sees a new
            // state.
            engine::Engine::RunFrame();
            auto t0 = Clock::now();
            race.raceAudioCarManager->Step();
            a += Since(t0);
            t0 = Clock::now();
            race.raceGameplayManager->Step();
            g += Since(t0);
        }
        audio += a;
        gameplay += g;
        // Seconds per frame: 0.06 s summed over 1200 frames is reported as 50 microseconds.
        state.SetIterationTime(a / kTimedFrames);
    }
    state.counters["rigs"] = static_cast<double>(race.raceAudioCarManager->allAudioCars.size());
    // `audio` sums all iterations, and `kAvgIterations` divides by their number: 0.12 s over two
    // iterations gives 100, then 50 microseconds per frame.
    state.counters["audio_us"] = benchmark::Counter(audio * 1e6 / kTimedFrames, benchmark::Counter::kAvgIterations);
    state.counters["gameplay_us"] = benchmark::Counter(gameplay * 1e6 / kTimedFrames, benchmark::Counter::kAvgIterations);
    // Both sums cover the same frames, so the ratio needs no division by frames or iterations.
    state.counters["audio_over_gameplay"] = gameplay > 0 ? audio / gameplay : 0;
}
// Manual time makes the reported figure the one from `SetIterationTime`, which leaves out
// `RunFrame` and the gameplay step.
BENCHMARK(BM_CarAudioStepBesideGameplayStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2);

}  // namespace
