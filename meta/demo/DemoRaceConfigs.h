#pragma once
// Keeps the stand-alone menu's race descriptions alive as long as the menu's scene.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "shell/general/RaceConfig.h"

class DemoRaceConfigs : public engine::Component {
public:
    std::vector<std::unique_ptr<RaceConfig>> raceConfigs;
};
