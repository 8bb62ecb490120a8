// Saving and loading a settings-sized record (about forty fields, a few lists) through the local data files,
// next to the same record written and read in memory.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfRegistry.h"
#include "engine/serial/NrbfWriter.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

// Measures one filled record four ways: written to memory, read from memory, saved to a file and
// loaded from it. The records list their own members by name to a visitor, and one function builds
// the same contents for every benchmark. The two file benchmarks first create a folder object,
// which points the engine's persistent data path at a temporary folder and deletes that folder
// when the benchmark returns.
enum class BenchQuality : int32_t { Low, Medium, High };
}  // namespace
ENGINE_ENUM_INFO(BenchQuality, "Game.General.BenchQuality", "Game.General");

namespace {
struct BenchCar {
    static constexpr std::string_view kClassName = "Game.General.BenchCar";
    static constexpr std::string_view kModuleName = "Game.General";
    std::string carName = "car";
    int32_t level = 1;
    float power = 0.5f;
    void Fields(engine::FieldVisitor& v) {
        v("carName", carName);
        v("level", level);
        v("power", power);
    }
};

struct BenchSettings {
    static constexpr std::string_view kClassName = "Game.General.BenchSettings";
    static constexpr std::string_view kModuleName = "Game.General";
    // The three arrays are visited as separate numbered fields, so i[3] goes out as "i3". They
    // make 32 fields, and the eight named members below bring the record to 40.
    int32_t i[12] = {};
    float f[12] = {};
    bool b[8] = {};
    std::string language = "English", nickname = "Player", region = "EU";
    BenchQuality quality = BenchQuality::High;
    engine::List<std::string> unlocked;
    engine::List<int32_t> scores;
    engine::List<BenchCar> garage;
    std::vector<int32_t> tracks;
    void Fields(engine::FieldVisitor& v) {
        // Each table needs one name per array element, and the loops below repeat the lengths 12,
        // 12 and 8 by hand. Change array, table and loop together, or a loop runs past an end.
        static const char* const kInts[] = {"i0", "i1", "i2", "i3", "i4",  "i5",
                                            "i6", "i7", "i8", "i9", "i10", "i11"};
        static const char* const kFloats[] = {"f0", "f1", "f2", "f3", "f4",  "f5",
                                              "f6", "f7", "f8", "f9", "f10", "f11"};
        static const char* const kBools[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7"};
        for (int n = 0; n < 12; ++n) v(kInts[n], i[n]);
        for (int n = 0; n < 12; ++n) v(kFloats[n], f[n]);
        for (int n = 0; n < 8; ++n) v(kBools[n], b[n]);
        v("language", language);
        v("nickname", nickname);
        v("region", region);
        v("quality", quality);
        v("unlocked", unlocked);
        v("scores", scores);
        v("garage", garage);
        v("tracks", tracks);
    }
};
ENGINE_NRBF_RECORD(BenchSettings)

BenchSettings Filled() {
    BenchSettings s;
    // The comma puts both assignments in the loop body: n = 3 gives i[3] = 21 and f[3] = 1.5. The
    // flags in b stay false.
    for (int n = 0; n < 12; ++n) s.i[n] = n * 7, s.f[n] = n * 0.5f;
    for (int n = 0; n < 10; ++n) s.unlocked.push_back("world_" + std::to_string(n));
    for (int n = 0; n < 20; ++n) s.scores.push_back(n * 100);
    // The braces fill the members in declaration order, so n = 2 gives "car_2", level 2 and power
    // 0.5; reordering BenchCar's members would break this.
    for (int n = 0; n < 8; ++n) s.garage.push_back(BenchCar{"car_" + std::to_string(n), n, n * 0.25f});
    s.tracks = {1, 2, 3, 4, 5, 6};
    return s;
}

struct Folder {
    Folder() {
        path = std::filesystem::temp_directory_path() / "zorvanti-bench-serial";
        std::filesystem::create_directories(path);
        engine::Application::SetPersistentDataPath(path.string());
    }
    ~Folder() {
        // With an error code, a failed removal is not thrown; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_WriteInMemory(benchmark::State& state) {
    BenchSettings s = Filled();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = engine::NrbfWriter::Write(s);
        bytes = out->size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteInMemory);

void BM_ReadInMemory(benchmark::State& state) {
    // Written once before the loop, so only the reading is timed.
    auto bytes = *engine::NrbfWriter::Write(Filled());
    for (auto _ : state) {
        auto record = engine::NrbfReader::Read(bytes);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ReadInMemory);

void BM_SaveLocal(benchmark::State& state) {
    Folder folder;
    BenchSettings s = Filled();
    for (auto _ : state) LocalData_System::Save_Local(s, "settings.dat");
}
BENCHMARK(BM_SaveLocal);

void BM_LoadLocal(benchmark::State& state) {
    Folder folder;
    // The file has to exist before the first load, and this one save stays outside the timed loop.
    LocalData_System::Save_Local(Filled(), "settings.dat");
    for (auto _ : state) {
        auto record = LocalData_System::Load_Local<BenchSettings>("settings.dat", false);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LoadLocal);

}  // namespace
