#pragma once
// The game's global render switches: post-processing on or off (with its change event), whether the car
// materials may assume high-dynamic-range light, the render scale and main-light shadows of the pipeline.

#include "engine/core/Event.h"
#include "engine/render/GraphicsSettings.h"

namespace CustomTool::PostProcessing::Pipeline {

class PostProcessing_Pipeline_Manager {
public:
    // The project's default pipeline asset, cached on first use of the render scale.
    static inline engine::RenderPipelineAsset* pipelineAsset = nullptr;
    // The pipeline's main-light shadow switch, located by Initialize.
    static inline bool engine::RenderPipelineAsset::*MainLightCastShadows_FieldInfo = nullptr;
    static inline bool postProcessingActive = false;
    // Raised with the switch whenever it is written (changed or not) or the active volume changes.
    static inline engine::Event<bool> postProcessingAction;
    static inline bool hdr = false;

    static void Initialize();

    static bool PostProcessingActive() { return postProcessingActive; }
    static void PostProcessingActive(bool value);
    static bool HDR() { return hdr; }
    static void HDR(bool value) { hdr = value; }
    static float RenderScale();
    static void RenderScale(float value);
    // Acts on the pipeline in use at the moment of the call, not the cached default.
    static bool MainLightCastShadows();
    static void MainLightCastShadows(bool value);

    // Back to the start-up state (tests and engine restarts).
    static void Reset();
};

}  // namespace CustomTool::PostProcessing::Pipeline
