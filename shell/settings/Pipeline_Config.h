#pragma once
// The two render-pipeline assets of the game: the menus and garage draw with one, races with the other.
// Published once at start-up as the shared `instance`.

#include "engine/core/Object.h"
#include "engine/render/RenderPipelineAsset.h"

class Pipeline_Config {
public:
    static inline Pipeline_Config* instance = nullptr;

    engine::Handle<engine::RenderPipelineAsset> metagamePipeline;
    engine::Handle<engine::RenderPipelineAsset> racePipeline;
};
