#pragma once
// Settings of the render pipeline as a whole: render scale of the screen, main-light shadows, HDR, and how
// many renderers (plain, post-processing) cameras can pick from.

#include "engine/core/Object.h"

namespace engine {

class RenderPipelineAsset : public Object {
public:
    explicit RenderPipelineAsset(std::string name = "Pipeline") : Object(std::move(name)) {}

    float renderScale() const { return renderScale_; }
    // Clamped to 0.1..2.
    void SetRenderScale(float scale);
    bool supportsHDR = false;
    int rendererCount = 2;
    // Whether the main light casts shadows; reached as a member switch by the game's pipeline settings.
    bool mainLightShadowsSupported = true;

private:
    float renderScale_ = 1;
};

}  // namespace engine
