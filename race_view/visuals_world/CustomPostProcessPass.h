#pragma once
// The pass the custom post-processing feature adds to every camera before post-processing: two temporary
// screen targets without depth and a command buffer, with the flip effect's switch choosing which target
// is the latest destination. It records no drawing, so the picture stays as the camera drew it.
#include "engine/render/RenderFeature.h"

namespace engine {
class RenderTexture;
}

class CustomPostProcessPass : public engine::RenderPass {
public:
    static constexpr const char* kBufferName = "Custom Post Processing";
    static constexpr const char* kTempA = "_TempRT";
    static constexpr const char* kTempB = "_TempRTB";

    engine::RenderTexture* source = nullptr;
    engine::RenderTexture* destinationA = nullptr;
    engine::RenderTexture* destinationB = nullptr;
    engine::RenderTexture* latestDest = nullptr;

    CustomPostProcessPass();

    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;

private:
    bool loggedMissing_ = false;
};
