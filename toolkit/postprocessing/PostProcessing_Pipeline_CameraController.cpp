/*
 * Applies the global post-processing switch to the pipeline data beside a camera. OnEnable looks
 * the components up, applies the current state and subscribes; UpdatePpState then runs on each
 * event until the component is disabled or destroyed.
 */
#include "toolkit/postprocessing/PostProcessing_Pipeline_CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_CameraController;
ENGINE_REGISTER_AS(engine::Component, PostProcessing_Pipeline_CameraController,
                   "PostProcessing_Pipeline_CameraController")

namespace CustomTool::PostProcessing::Pipeline {

void PostProcessing_Pipeline_CameraController::OnEnable() {
    // The lookup happens once; if nothing was found, it is not repeated on later enables.
    if (!lookedUp_) {
        cam = GetComponent<engine::Camera>();
        if (cam) cameraData = cam->GetComponent<engine::CameraPipelineData>();
        lookedUp_ = true;
    }
    // The event reports only later writes, so the present state has to be read here.
    if (cameraData) UpdatePpState(PostProcessing_Pipeline_Manager::postProcessingActive);
    if (!subscribed) {
        PostProcessing_Pipeline_Manager::postProcessingAction.Add(
            this, &PostProcessing_Pipeline_CameraController::UpdatePpState);
        subscribed = true;
    }
}

void PostProcessing_Pipeline_CameraController::UpdatePpState(bool on) {
    engine::CameraPipelineData* data = cameraData.get();
    if (!data) return;
    data->SetRenderer(on ? targetRendererIndex : 0);
    data->renderPostProcessing = on;
}

void PostProcessing_Pipeline_CameraController::Unsubscribe() {
    // Disabling and destroying both lead here; the flag turns the second call into a no-op.
    if (!subscribed) return;
    PostProcessing_Pipeline_Manager::postProcessingAction.Remove(
        this, &PostProcessing_Pipeline_CameraController::UpdatePpState);
    subscribed = false;
}

}  // namespace CustomTool::PostProcessing::Pipeline
