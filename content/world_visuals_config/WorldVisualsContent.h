#pragma once
// The world visuals' configuration as the game shell publishes it at start-up: the countdown's depth of
// field, the death effect's exposure and saturation, the tunnel-light materials with their fade curves,
// and the custom post-processing pass's materials.
#include <memory>

#include "engine/render/Material.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"

class WorldVisualsContent {
public:
    // Publishes both, unless `publish` is false (the boot's configuration assigner then publishes them);
    // they stay published as long as this object lives.
    explicit WorldVisualsContent(bool publish = true);
    ~WorldVisualsContent();
    WorldVisualsContent(const WorldVisualsContent&) = delete;
    WorldVisualsContent& operator=(const WorldVisualsContent&) = delete;

    RaceVisualsWorld_Config& config() { return config_; }
    CustomPostProcessingMaterials& materials() { return materials_; }

private:
    RaceVisualsWorld_Config config_;
    CustomPostProcessingMaterials materials_;
    std::unique_ptr<engine::Material> deadLight_, deadLightAlways_, deadLightOff_, flip_;
};
