/*
 * Shows or hides a volume's object from two shared values: the global switch and the active volume
 * pointer. Both kinds of change arrive through the manager's one event, on which each subscribed
 * controller works out its own state again.
 */
#include "toolkit/postprocessing/PostProcessing_Pipeline_VolumeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController;
ENGINE_REGISTER_AS(engine::Component, PostProcessing_Pipeline_VolumeController,
                   "PostProcessing_Pipeline_VolumeController")

namespace CustomTool::PostProcessing::Pipeline {

void PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(
    PostProcessing_Pipeline_VolumeController* target) {
    // Set the pointer before raising the event, since listeners compare themselves with it. The
    // switch is sent unchanged, and a null target hides every subscribed volume.
    activeVolume = target;
    PostProcessing_Pipeline_Manager::postProcessingAction.Invoke(
        PostProcessing_Pipeline_Manager::postProcessingActive);
}

void PostProcessing_Pipeline_VolumeController::Start() {
    if (!subscribed) {
        PostProcessing_Pipeline_Manager::postProcessingAction.Add(
            this, &PostProcessing_Pipeline_VolumeController::OnPostProcessingState);
        subscribed = true;
    }
    // The switch or the active volume may have been set before this subscription, so the state is
    // computed once directly.
    UpdateVolumeState();
}

void PostProcessing_Pipeline_VolumeController::OnPostProcessingState(bool) {
    UpdateVolumeState();
}

void PostProcessing_Pipeline_VolumeController::UpdateVolumeState() {
    gameObject()->SetActive(PostProcessing_Pipeline_Manager::postProcessingActive && activeVolume == this);
}

void PostProcessing_Pipeline_VolumeController::OnDestroy() {
    if (subscribed) {
        PostProcessing_Pipeline_Manager::postProcessingAction.Remove(
            this, &PostProcessing_Pipeline_VolumeController::OnPostProcessingState);
        subscribed = false;
    }
    // The pointer is raw and would dangle after destruction; another volume's claim is left
    // untouched.
    if (activeVolume == this) activeVolume = nullptr;
}

}  // namespace CustomTool::PostProcessing::Pipeline
