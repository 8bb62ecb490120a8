#pragma once
// The render pipeline's custom post-processing feature: puts its pass in every camera's queue.
#include <memory>
#include <vector>

#include "engine/render/RenderFeature.h"
#include "race_view/visuals_world/CustomPostProcessPass.h"

class CustomPostProcessRenderer : public engine::RenderFeature {
public:
    std::unique_ptr<CustomPostProcessPass> pass;

    void Create() override { pass = std::make_unique<CustomPostProcessPass>(); }
    void AddRenderPasses(std::vector<engine::RenderPass*>& queue, const engine::RenderingData&) override {
        if (pass) queue.push_back(pass.get());
    }
    // The pipeline's one feature of this kind, added to the pipeline on first call.
    static CustomPostProcessRenderer& Install();
};
