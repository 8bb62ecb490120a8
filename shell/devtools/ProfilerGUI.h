#pragma once
// The developer's statistics overlay: 21 recorders of frame times, memory and drawing, started while the
// component is enabled, and their text rebuilt every frame and shown in an immediate-mode text area at
// (10, 10), 350 × 350 pixels. Recorders of counters this engine does not keep show 0. Beside it, at
// (370, 10), the renderer's own breakdown of the last frame: each pass's wall time and pixels shaded. The
// renderer profiles every frame while the overlay is on (it waits for the driver between passes, so frames
// are slower than without the overlay).

#include <string>

#include "engine/core/Component.h"
#include "engine/render/FrameStats.h"
#include "engine/ui/DebugTextArea.h"
#include "shell/devtools/ProfilerRecorder.h"

class ProfilerGUI : public engine::Component {
public:
    static inline engine::Handle<ProfilerGUI> instance;

    std::string statsText;
    // The renderer's breakdown as shown: one line per pass, largest time first.
    std::string passesText;

    ProfilerRecorder mainThreadTimeRecorder, cpuTotalFrameRecorder, cpuMainThreadFrameRecorder,
        cpuRenderThreadFrameRecorder, behaviourUpdateThreadTimeRecorder, behaviourLateUpdateThreadTimeRecorder,
        behaviourFixedUpdateThreadTimeRecorder, physicsFixedUpdateThreadTimeRecorder,
        waitForTargetFpsThreadTimeRecorder, totalReservedMemoryRecorder, gcReservedMemoryRecorder,
        systemUsedMemoryRecorder, gcAllocMemoryRecorder, renderThreadTimeRecorder, renderRecorderMainThreadRecorder,
        gfxWaitForMainThreadRecorder, setPassCallsRecorder, drawCallsRecorder, batchesRecorder, verticesRecorder,
        trisRecorder;

    // The sum of the recorder's samples over its whole capacity (missing samples count as 0) divided by
    // the capacity; 0 for a recorder of no capacity.
    static double GetRecorderFrameAverage(const ProfilerRecorder& _recorder);
    // The overlay's text from the recorders as they stand.
    std::string BuildText() const;
    // The breakdown window's text: "opaque: 12.3 ms, 0.92 Mpx, 40 draws" per pass, then the frame's sum.
    static std::string BuildPassesText(const engine::FrameStats& stats);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool wasProfiling_ = false;
    engine::ui::DebugTextArea* Area();
    engine::ui::DebugTextArea* PassesArea();
};
