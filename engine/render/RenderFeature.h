#pragma once
// The render pipeline's extension point: a feature, added once, puts its passes in the queue of every camera
// about to be drawn; each pass is set up for the camera, executed at its event and cleaned up after the
// camera drew. Passes record into command buffers that the render context runs.

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class CommandBuffer;

enum class RenderPassEvent { BeforeRenderingPostProcessing };

// The camera being drawn and the size of its target.
struct RenderingData {
    const Camera* camera = nullptr;
    const CameraView* view = nullptr;
    int width = 1, height = 1;
    // An editor's scene view; the game has none, so this stays false.
    bool sceneView = false;
};

class RenderContext {
public:
    // Runs the buffer's commands (the back ends draw blits of the camera's own picture only through the
    // post pass, so a buffer without commands changes nothing).
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    int executed() const { return executed_; }

private:
    int executed_ = 0;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
    virtual void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data) {}
    virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
    virtual void OnCameraCleanup(CommandBuffer& cmd) {}
};

class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    virtual void Create() = 0;
    // Enqueues this feature's passes for the camera being drawn.
    virtual void AddRenderPasses(std::vector<RenderPass*>& queue, const RenderingData& data) = 0;
};

// The features of the pipeline in use; a feature is borrowed and must be removed before it goes.
class RenderFeatures {
public:
    // Adds the feature (once) and creates it.
    static void Add(RenderFeature* feature);
    static void Remove(RenderFeature* feature);
    static const std::vector<RenderFeature*>& all();
    // Runs every feature's passes around one camera's drawing: `draw` is the camera's own drawing.
    template <class Draw>
    static void Around(const RenderingData& data, Draw draw);

private:
    static std::vector<RenderPass*>& Queue();
    static CommandBuffer& SetupBuffer();
};

template <class Draw>
void RenderFeatures::Around(const RenderingData& data, Draw draw) {
    if (all().empty()) {
        draw();
        return;
    }
    std::vector<RenderPass*>& queue = Queue();
    queue.clear();
    for (RenderFeature* f : all()) f->AddRenderPasses(queue, data);
    RenderContext context;
    for (RenderPass* p : queue) p->OnCameraSetup(SetupBuffer(), data);
    for (RenderPass* p : queue)
        if (p->renderPassEvent == RenderPassEvent::BeforeRenderingPostProcessing) p->Execute(context, data);
    draw();
    for (RenderPass* p : queue) p->OnCameraCleanup(SetupBuffer());
}

}  // namespace engine
