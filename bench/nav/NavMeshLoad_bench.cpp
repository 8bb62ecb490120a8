// What a race spends on its drivers' navigation mesh: cutting it from the world's road triangles, as races
// did, against reading the mesh the content build baked, in one run; the ratio is baked over cut.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshData.h"

namespace {

double Seconds(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_NavMeshCutAgainstBaked(benchmark::State& state) {
    static const std::string worlds[] = {"city", "coast", "desert", "snowy", "tropical"};
    const std::string& world = worlds[state.range(0)];
    engine::Engine::Init({});
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
    const auto scenes = std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
    const std::string baked = engine::NavMeshData::FromJson(scenes.navMeshSource)->Bake();
    double cut = 0, read = 0;
    for (auto _ : state) {
        cut += Seconds([&] { benchmark::DoNotOptimize(engine::NavMeshData::FromJson(scenes.navMeshSource)); });
        read += Seconds([&] { benchmark::DoNotOptimize(engine::NavMeshData::FromBaked(baked)); });
    }
    engine::Engine::Shutdown();
    state.SetLabel(world);
    state.counters["cut_ms"] = benchmark::Counter(cut * 1000, benchmark::Counter::kAvgIterations);
    state.counters["baked_ms"] = benchmark::Counter(read * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio_baked_to_cut"] = cut > 0 ? read / cut : 0;
    state.counters["baked_kb"] = static_cast<double>(baked.size()) / 1024;
}
BENCHMARK(BM_NavMeshCutAgainstBaked)->DenseRange(0, 4)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
