#pragma once
// The developer's statistics overlay: 21 recorders of frame times, memory and drawing, started while the
// component is enabled, and their text rebuilt every frame and shown in an immediate-mode text area at
// (10, 10), 350 × 350 pixels. Recorders of counters this engine does not keep show 0.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/DebugTextArea.h"
#include "shell/devtools/ProfilerRecorder.h"

class ProfilerGUI : public engine::Component {
public:
    static inline engine::Handle<ProfilerGUI> instance;

    std::string statsText;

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

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::ui::DebugTextArea* Area();
};
