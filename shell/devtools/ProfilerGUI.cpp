/*
 * Records engine counters while the component is enabled and turns them, together with the
 * renderer's per-pass statistics, into two on-screen text windows. OnEnable starts the recorders
 * and switches renderer profiling on, Update rebuilds both texts, and OnDisable stops the
 * recorders, hides the windows and puts the profiling switch back. The recorders are filled
 * elsewhere at the end of a frame, so Update only reads what they already hold. Area and
 * PassesArea find their windows or create them on first use.
 */
#include "shell/devtools/ProfilerGUI.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER(engine::Component, ProfilerGUI)

namespace {

constexpr double kNanosecondsToMilliseconds = 0.000001;
constexpr int64_t kMegabyte = 1048576;
constexpr const char* kPassesName = "Render Passes";

std::string Fixed1(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Digit grouping with commas and no decimals.
std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping above 0 keeps 123 from getting a leading comma, and the sign is
    // added last so that it is not counted as a digit.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

std::string Milliseconds(const char* label, const ProfilerRecorder& r) {
    // Samples are in nanoseconds, so an average of 16600000 is shown as 16.6 ms.
    return std::string(label) + ": " + Fixed1(ProfilerGUI::GetRecorderFrameAverage(r) * kNanosecondsToMilliseconds) +
           " ms\n";
}

std::string Megabytes(const char* label, const ProfilerRecorder& r) {
    // Integer division drops the remainder: 1572864 bytes, one and a half megabytes, shows as 1
    // mb.
    return std::string(label) + ": " + std::to_string(r.LastValue() / kMegabyte) + " mb\n";
}

}  // namespace

double ProfilerGUI::GetRecorderFrameAverage(const ProfilerRecorder& _recorder) {
    const int n = _recorder.Capacity();
    // Capacity is 0 for a recorder that is not running, which would otherwise divide by zero.
    if (n == 0) return 0;
    double sum = 0;
    for (int64_t sample : _recorder.Samples()) sum += static_cast<double>(sample);
    // Dividing by the capacity makes the average climb while the recorder fills: three samples of
    // 10 ms in a recorder of 15 give 2 ms.
    return sum / n;
}

std::string ProfilerGUI::BuildText() const {
    std::string sb;
    sb.reserve(500);
    // Times are averaged over the recorder's samples to steady the display, while memory and
    // drawing figures show the newest sample.
    sb += Milliseconds("Main Thread", mainThreadTimeRecorder);
    sb += Milliseconds("CPU Total Frame", cpuTotalFrameRecorder);
    sb += Milliseconds("CPU Main Thread Frame", cpuMainThreadFrameRecorder);
    sb += Milliseconds("CPU Render Thread Frame", cpuRenderThreadFrameRecorder);
    sb += Milliseconds("Behaviour Update", behaviourUpdateThreadTimeRecorder);
    sb += Milliseconds("Late Update", behaviourLateUpdateThreadTimeRecorder);
    sb += Milliseconds("Fixed Update", behaviourFixedUpdateThreadTimeRecorder);
    sb += Milliseconds("Physics Fixed Update", physicsFixedUpdateThreadTimeRecorder);
    sb += Milliseconds("Wait for target FPS", waitForTargetFpsThreadTimeRecorder);
    sb += "\n";
    sb += Megabytes("Total Reserved Memory", totalReservedMemoryRecorder);
    sb += Megabytes("System Used Memory", systemUsedMemoryRecorder);
    sb += Megabytes("GC Reserved Memory", gcReservedMemoryRecorder);
    sb += "GC Alloc: " + std::to_string(gcAllocMemoryRecorder.LastValue()) + " bytes\n";
    sb += "\n";
    sb += Milliseconds("Render Thread", renderThreadTimeRecorder);
    sb += Milliseconds("GPU", renderRecorderMainThreadRecorder);
    sb += Milliseconds("GFX Wait Main Thread", gfxWaitForMainThreadRecorder);
    sb += "SetPass Calls: " + std::to_string(setPassCallsRecorder.LastValue()) + "\n";
    sb += "Draw Calls: " + std::to_string(drawCallsRecorder.LastValue()) + "\n";
    sb += "Batches: " + std::to_string(batchesRecorder.LastValue()) + "\n";
    sb += "Vertices: " + Grouped(verticesRecorder.LastValue()) + "\n";
    sb += "Tris: " + Grouped(trisRecorder.LastValue()) + "\n";
    return sb;
}

std::string ProfilerGUI::BuildPassesText(const engine::FrameStats& stats) {
    if (stats.sections.empty()) return "No frame profiled yet\n";
    std::string sb;
    auto line = [&](const std::string& name, const engine::FrameSection& s) {
        char text[128];
        // The buffer bounds the line at 127 characters, so a very long pass name cuts off what
        // follows it. Pixels are shown in millions: 2073600 prints as 2.07 Mpx.
        std::snprintf(text, sizeof text, "%s: %.1f ms, %.2f Mpx, %d draws\n", name.c_str(), s.ms, s.pixels / 1e6,
                      s.draws);
        sb += text;
    };
    // Sums the passes for the closing line: passes of 4.0 ms and 2.5 ms give a frame of 6.5 ms.
    engine::FrameSection frame;
    for (const engine::FrameSection& pass : stats.ByPass()) {
        line(pass.pass, pass);
        frame.ms += pass.ms;
        frame.pixels += pass.pixels;
        frame.draws += pass.draws;
    }
    sb += "\n";
    line("frame", frame);
    return sb;
}

// The overlay that woke last is the published one.
void ProfilerGUI::Awake() { instance = this; }

void ProfilerGUI::OnEnable() {
    using C = ProfilerCategory;
    // The capacity follows how BuildText reads the recorder: 15 for values it averages, 1 for
    // those it takes from LastValue.
    mainThreadTimeRecorder.Start(C::Internal, "Main Thread", 15);
    cpuTotalFrameRecorder.Start(C::Internal, "CPU Total Frame Time", 15);
    cpuMainThreadFrameRecorder.Start(C::Internal, "CPU Main Thread Frame Time", 15);
    cpuRenderThreadFrameRecorder.Start(C::Internal, "CPU Render Thread Frame Time", 15);
    behaviourUpdateThreadTimeRecorder.Start(C::Internal, "BehaviourUpdate", 15);
    behaviourLateUpdateThreadTimeRecorder.Start(C::Internal, "LateBehaviourUpdate", 15);
    behaviourFixedUpdateThreadTimeRecorder.Start(C::Internal, "FixedBehaviourUpdate", 15);
    physicsFixedUpdateThreadTimeRecorder.Start(C::Internal, "FixedUpdate.PhysicsFixedUpdate", 15);
    waitForTargetFpsThreadTimeRecorder.Start(C::Internal, "WaitForTargetFPS", 15);
    totalReservedMemoryRecorder.Start(C::Memory, "Total Reserved Memory", 1);
    gcReservedMemoryRecorder.Start(C::Memory, "GC Reserved Memory", 1);
    systemUsedMemoryRecorder.Start(C::Memory, "System Used Memory", 1);
    gcAllocMemoryRecorder.Start(C::Memory, "GC Allocated In Frame", 1);
    renderThreadTimeRecorder.Start(C::Internal, "Render Thread", 15);
    renderRecorderMainThreadRecorder.Start(C::Internal, "GPU Frame Time", 15);
    gfxWaitForMainThreadRecorder.Start(C::Render, "Gfx.WaitForGfxCommandsFromMainThread", 15);
    setPassCallsRecorder.Start(C::Render, "SetPass Calls Count", 1);
    drawCallsRecorder.Start(C::Render, "Draw Calls Count", 1);
    batchesRecorder.Start(C::Render, "Batches Count", 1);
    verticesRecorder.Start(C::Render, "Vertices Count", 1);
    trisRecorder.Start(C::Render, "Triangles Count", 1);
    if (engine::ui::DebugTextArea* area = Area()) area->SetEnabled(true);
    // The earlier setting has to be saved before profiling is forced on, because OnDisable
    // restores it; saved afterwards it would always be true.
    wasProfiling_ = engine::RenderSystem::profiling();
    engine::RenderSystem::SetProfiling(true);
    PassesArea()->SetEnabled(true);
}

void ProfilerGUI::OnDisable() {
    // Each recorder started in OnEnable has to be listed here too, or it would go on being sampled
    // while the overlay is off.
    for (ProfilerRecorder* r :
         {&mainThreadTimeRecorder, &cpuTotalFrameRecorder, &cpuMainThreadFrameRecorder, &cpuRenderThreadFrameRecorder,
          &behaviourUpdateThreadTimeRecorder, &behaviourLateUpdateThreadTimeRecorder,
          &behaviourFixedUpdateThreadTimeRecorder, &physicsFixedUpdateThreadTimeRecorder,
          &waitForTargetFpsThreadTimeRecorder, &totalReservedMemoryRecorder, &gcReservedMemoryRecorder,
          &systemUsedMemoryRecorder, &gcAllocMemoryRecorder, &renderThreadTimeRecorder,
          &renderRecorderMainThreadRecorder, &gfxWaitForMainThreadRecorder, &setPassCallsRecorder,
          &drawCallsRecorder, &batchesRecorder, &verticesRecorder, &trisRecorder})
        r->Dispose();
    // Looks the windows up directly instead of through Area and PassesArea, which would create a
    // missing window just to disable it.
    if (auto* area = gameObject()->GetComponent<engine::ui::DebugTextArea>()) area->SetEnabled(false);
    if (engine::Transform* passes = transform()->Find(kPassesName))
        if (auto* area = passes->gameObject()->GetComponent<engine::ui::DebugTextArea>()) area->SetEnabled(false);
    engine::RenderSystem::SetProfiling(wasProfiling_);
}

void ProfilerGUI::OnDestroy() {
    // An overlay that woke later may have taken the handle over; clearing it unconditionally would
    // unpublish that one.
    if (instance.get() == this) instance.reset();
}

void ProfilerGUI::Update() {
    statsText = BuildText();
    if (engine::ui::DebugTextArea* area = Area()) area->text = statsText;
    passesText = BuildPassesText(engine::RenderSystem::frameStats());
    PassesArea()->text = passesText;
}

engine::ui::DebugTextArea* ProfilerGUI::Area() {
    auto* area = gameObject()->GetComponent<engine::ui::DebugTextArea>();
    if (!area) {
        area = gameObject()->AddComponent<engine::ui::DebugTextArea>();
        // Title and placement are set only on creation, so later changes to the window survive the
        // call made in each Update.
        area->title = "Profiler";
        area->position = {10, 10};
        area->size = {350, 350};
    }
    return area;
}

engine::ui::DebugTextArea* ProfilerGUI::PassesArea() {
    engine::Transform* passes = transform()->Find(kPassesName);
    // The second window sits on a child object found by name, so that looking up a text area by
    // type on either object concerns one window. The child is created once and reused.
    if (!passes) passes = engine::GameObject::Create(kPassesName, transform())->transform();
    auto* area = passes->gameObject()->GetComponent<engine::ui::DebugTextArea>();
    if (!area) {
        area = passes->gameObject()->AddComponent<engine::ui::DebugTextArea>();
        area->title = kPassesName;
        // The left edge is the first window's 10 plus its width of 350 plus a gap of 10.
        area->position = {370, 10};
        area->size = {350, 190};
    }
    return area;
}
