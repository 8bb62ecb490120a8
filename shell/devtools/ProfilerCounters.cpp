/*
 * Measures frame times, process memory and drawing work, and pushes one value per frame into each
 * registered recorder. Register and Unregister maintain the shared list live_, and Hook attaches
 * the two frame callbacks only while that list has entries. OnFrameStart takes the time stamps;
 * OnFrameEnd derives the main thread's work from them and then asks Read for each recorder's
 * counter. The time stamps are static, so the recorders share one set of measurements.
 */
#include "shell/devtools/ProfilerCounters.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace {

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Counter {
    ProfilerCategory category;
    const char* name;
};
// Knows accepts only these pairs of category and name. A name added here also needs its own branch
// in Read, or it falls through to the draw call count.
constexpr Counter kKnown[] = {
    {ProfilerCategory::Internal, "Main Thread"},
    {ProfilerCategory::Internal, "CPU Total Frame Time"},
    {ProfilerCategory::Internal, "CPU Main Thread Frame Time"},
    {ProfilerCategory::Memory, "Total Reserved Memory"},
    {ProfilerCategory::Memory, "System Used Memory"},
    {ProfilerCategory::Render, "SetPass Calls Count"},
    {ProfilerCategory::Render, "Draw Calls Count"},
    {ProfilerCategory::Render, "Batches Count"},
    {ProfilerCategory::Render, "Vertices Count"},
    {ProfilerCategory::Render, "Triangles Count"},
};

// The pages of the process's virtual size and resident set, from the kernel's accounting.
int64_t StatmPages(int field) {
    std::ifstream in("/proc/self/statm");
    int64_t values[2] = {0, 0};
    in >> values[0] >> values[1];
    // Pages become bytes: 25600 pages of 4096 bytes give 104857600. A file that cannot be opened
    // or parsed gives 0.
    return in ? values[field] * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

bool ProfilerCounters::Knows(ProfilerCategory _category, const std::string& _counter) {
    return std::any_of(std::begin(kKnown), std::end(kKnown),
                       [&](const Counter& c) { return c.category == _category && _counter == c.name; });
}

void ProfilerCounters::Hook() {
    // The engine drops its frame hooks at shutdown, so they are put back whenever they are missing.
    engine::Engine::inputStep().Remove(&ProfilerCounters::OnFrameStart);
    engine::Engine::endOfFrame().Remove(&ProfilerCounters::OnFrameEnd);
    // The removal above also keeps repeated registrations from stacking up callbacks; with no live
    // recorder both stay detached.
    if (live_.empty()) return;
    engine::Engine::inputStep().Add(&ProfilerCounters::OnFrameStart);
    engine::Engine::endOfFrame().Add(&ProfilerCounters::OnFrameEnd);
}

void ProfilerCounters::Register(ProfilerRecorder* _recorder) {
    // The list holds plain pointers it does not own; a recorder leaves it through Dispose, which
    // its destructor calls. A duplicate entry would push two samples per frame.
    if (std::find(live_.begin(), live_.end(), _recorder) == live_.end()) live_.push_back(_recorder);
    Hook();
}

void ProfilerCounters::Unregister(ProfilerRecorder* _recorder) {
    live_.erase(std::remove(live_.begin(), live_.end(), _recorder), live_.end());
    Hook();
}

void ProfilerCounters::OnFrameStart() {
    previousFrameStart_ = frameStart_;
    frameStart_ = Now();
}

void ProfilerCounters::OnFrameEnd() {
    // A start of 0 means no frame start has been seen yet, as when the first recorder registers in
    // the middle of a frame. This must be set before the loop, because Read returns it.
    frameWork_ = frameStart_ ? Now() - frameStart_ : 0;
    for (ProfilerRecorder* r : std::vector<ProfilerRecorder*>(live_)) r->Push(Read(r->category(), r->counter()));
}

ProfilerCounters::Draws ProfilerCounters::Return_FrameDraws() {
    Draws d;
    const engine::Material* last = nullptr;
    for (const engine::DrawRecord& draw : engine::RenderSystem::frameDraws()) {
        ++d.drawCalls;
        // Counts changes between neighbours: materials A, A, B, A make 3. The test for 0 makes the
        // first record count even when its material is null.
        if (draw.material != last || d.setPassCalls == 0) ++d.setPassCalls;
        last = draw.material;
        if (!draw.mesh) continue;
        // The whole mesh is added for each record, so a mesh drawn as two parts adds its vertices
        // twice, while triangles are counted per part.
        d.vertices += static_cast<int64_t>(draw.mesh->vertices.size());
        if (draw.subMesh >= 0 && draw.subMesh < draw.mesh->subMeshCount())
            d.triangles += static_cast<int64_t>(draw.mesh->GetTriangles(draw.subMesh).size() / 3);
    }
    return d;
}

int64_t ProfilerCounters::Return_ReservedMemory() { return StatmPages(0); }
int64_t ProfilerCounters::Return_UsedMemory() { return StatmPages(1); }

int64_t ProfilerCounters::Read(ProfilerCategory _category, const std::string& _counter) {
    if (!Knows(_category, _counter)) return 0;
    if (_counter == "Main Thread" || _counter == "CPU Main Thread Frame Time") return frameWork_;
    // Start to start: stamps of 5000000 and 21000000 give 16000000 ns, or 16 ms. Until a second
    // start has been seen the result is 0.
    if (_counter == "CPU Total Frame Time") return previousFrameStart_ ? frameStart_ - previousFrameStart_ : 0;
    if (_counter == "Total Reserved Memory") return Return_ReservedMemory();
    if (_counter == "System Used Memory") return Return_UsedMemory();
    const Draws d = Return_FrameDraws();
    if (_counter == "SetPass Calls Count") return d.setPassCalls;
    if (_counter == "Vertices Count") return d.vertices;
    if (_counter == "Triangles Count") return d.triangles;
    return d.drawCalls;  // draw calls and batches: one per mesh part drawn
}
