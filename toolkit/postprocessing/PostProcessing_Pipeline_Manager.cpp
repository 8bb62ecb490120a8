/*
 * Holds render settings as static state and passes changes of the post-processing switch to its
 * listeners. The render scale goes through the cached default asset, while the shadow accessors
 * use the current pipeline and need Initialize to have run first.
 */
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

#include "engine/core/Log.h"

namespace CustomTool::PostProcessing::Pipeline {

namespace {
engine::RenderPipelineAsset* CachedAsset() {
    if (!PostProcessing_Pipeline_Manager::pipelineAsset)
        PostProcessing_Pipeline_Manager::pipelineAsset = engine::GraphicsSettings::defaultRenderPipeline();
    return PostProcessing_Pipeline_Manager::pipelineAsset;
}
}  // namespace

void PostProcessing_Pipeline_Manager::Initialize() {
    // This stores which member to access, not its value, so it can be applied to whichever
    // pipeline is current later.
    MainLightCastShadows_FieldInfo = &engine::RenderPipelineAsset::mainLightShadowsSupported;
}

void PostProcessing_Pipeline_Manager::PostProcessingActive(bool value) {
    // Store before raising: the volume controllers ignore the event's argument and read this
    // field.
    postProcessingActive = value;
    postProcessingAction.Invoke(value);
}

float PostProcessing_Pipeline_Manager::RenderScale() {
    return CachedAsset()->renderScale();
}
void PostProcessing_Pipeline_Manager::RenderScale(float value) {
    CachedAsset()->SetRenderScale(value);
}

bool PostProcessing_Pipeline_Manager::MainLightCastShadows() {
    // Before Initialize the read logs an error and answers false.
    if (!MainLightCastShadows_FieldInfo) {
        engine::Log::Error("PostProcessing: main-light shadows read before Initialize");
        return false;
    }
    return engine::GraphicsSettings::currentRenderPipeline()->*MainLightCastShadows_FieldInfo;
}

void PostProcessing_Pipeline_Manager::MainLightCastShadows(bool value) {
    if (!MainLightCastShadows_FieldInfo) {
        engine::Log::Error("PostProcessing: main-light shadows set before Initialize");
        return;
    }
    engine::GraphicsSettings::currentRenderPipeline()->*MainLightCastShadows_FieldInfo = value;
}

void PostProcessing_Pipeline_Manager::Reset() {
    pipelineAsset = nullptr;
    // After this the shadow accessors refuse to work until Initialize runs again.
    MainLightCastShadows_FieldInfo = nullptr;
    postProcessingActive = false;
    postProcessingAction.Clear();
    hdr = false;
}

}  // namespace CustomTool::PostProcessing::Pipeline
