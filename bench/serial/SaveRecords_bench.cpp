// Saving and loading the player's progress ("meta.dat" with ten car tiers) beside the settings record
// ("settings.dat"), alternately in one run: the counters give each one's cost and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Application.h"
#include "shell/general/MetaData.h"
#include "shell/general/SettingsData.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times a save followed at once by a load, for two records in turn, so a slow spell of the machine
// tends to fall on both. Seconds are summed per record and turned into means after the loop. The
// folder must be set as the data path before the first save.
double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

MetaData TenCars() {
    MetaData m;
    m.race = 140;
    m.carTier = 10;
    m.worldTier = 5;
    // Clearing first leaves exactly ten cars, whatever a new record starts with.
    m.cars.clear();
    // For i = 5 the entry is {5, 6, 1, 3}, as the third value wraps after 3.
    for (int i = 0; i < 10; ++i) m.cars.push_back(MetaData_Car{i, i + 1, i % 4, 3});
    m.coins = 48210;
    m.boosts = 12;
    return m;
}

template <class T>
double SaveAndLoad(const T& record, const char* name) {
    const auto t = Clock::now();
    LocalData_System::Save_Local(record, name);
    auto back = LocalData_System::Load_Local<T>(name, false);
    benchmark::DoNotOptimize(back);
    return Since(t);
}

void BM_MetaBesideSettings_SaveAndLoad(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "zorvanti-bench-records";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    const MetaData meta = TenCars();
    const SettingsData settings;
    double metaSeconds = 0, settingsSeconds = 0;
    for (auto _ : state) {
        metaSeconds += SaveAndLoad(meta, MetaData::kFileName);
        settingsSeconds += SaveAndLoad(settings, SettingsData::kFileName);
    }
    // Turns summed seconds into microseconds per iteration: 0.5 s over 1000 iterations gives 500.
    const double perRound = 1e6 / static_cast<double>(state.iterations());
    state.counters["meta_us"] = metaSeconds * perRound;
    state.counters["settings_us"] = settingsSeconds * perRound;
    state.counters["ratio"] = settingsSeconds > 0 ? metaSeconds / settingsSeconds : 0;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_MetaBesideSettings_SaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
