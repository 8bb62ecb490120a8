#pragma once
// Beside a camera: follows the global post-processing switch, choosing the post-processing renderer and
// pass while it is on and the plain renderer while it is off.

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPipelineData.h"

namespace CustomTool::PostProcessing::Pipeline {

class PostProcessing_Pipeline_CameraController : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::CameraPipelineData> cameraData;
    int targetRendererIndex = 1;
    bool subscribed = false;

    void UpdatePpState(bool on);

    void Fields(engine::FieldVisitor& v) override { v("targetRendererIndex", targetRendererIndex); }
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    bool lookedUp_ = false;
};

}  // namespace CustomTool::PostProcessing::Pipeline
