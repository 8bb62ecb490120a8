/*
 * Borrows two screen-sized targets for a camera, submits a command buffer and gives the targets
 * back. The setup, execute and cleanup steps share the target pointers, so they have to run in
 * that order for a camera.
 */
#include "race_view/visuals_world/CustomPostProcessPass.h"

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VolumeStack.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/FlipEffectComponent.h"

CustomPostProcessPass::CustomPostProcessPass() {
    renderPassEvent = engine::RenderPassEvent::BeforeRenderingPostProcessing;
}

void CustomPostProcessPass::OnCameraSetup(engine::CommandBuffer&, const engine::RenderingData& data) {
    // Pooled: the same two targets come back every frame while the screen keeps its size.
    destinationA = engine::RenderTexture::GetTemporary(data.width, data.height, 0);
    destinationB = engine::RenderTexture::GetTemporary(data.width, data.height, 0);
}

void CustomPostProcessPass::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
    // The scene view is skipped, though its targets are still taken in setup and returned in
    // cleanup.
    if (data.sceneView) return;
    if (!CustomPostProcessingMaterials::Instance()) {
        // Said once, not every camera of every frame.
        if (!loggedMissing_) engine::Log::Error("Custom Post Processing Materials instance is null");
        loggedMissing_ = true;
        return;
    }
    // Resetting the flag lets the error be logged again if the materials disappear later.
    loggedMissing_ = false;
    engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(kBufferName);
    // Cleared first so that no commands from an earlier use of the pooled buffer are executed.
    cmd->Clear();
    latestDest = source;
    // Picks the target that is not the latest one; when the latest is neither of them,
    // destinationA is chosen.
    if (engine::VolumeStack::Active<FlipEffectComponent>())
        latestDest = latestDest == destinationA ? destinationB : destinationA;
    context.ExecuteCommandBuffer(*cmd);
    engine::CommandBufferPool::Release(cmd);
}

void CustomPostProcessPass::OnCameraCleanup(engine::CommandBuffer&) {
    engine::RenderTexture::ReleaseTemporary(destinationA);
    engine::RenderTexture::ReleaseTemporary(destinationB);
    destinationA = destinationB = nullptr;
}
