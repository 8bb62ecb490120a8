#pragma once
// The race's authored configuration: the gameplay configuration's time curves, the computer drivers'
// feelers, the physics layers that meet, and the race car template (the test car with the race layer, its
// slipstream box and zone reader). The game's boot and the headless race runner both race on these.
#include <memory>

#include "engine/core/GameObject.h"

class RaceGameplay_Config;
class RaceInputs_Config;

class RaceConfigContent {
public:
    static constexpr int kGroundLayer = 6, kCarLayer = 7, kRespawnLayer = 8, kSlipstreamLayer = 9, kTriggerLayer = 11,
                         kObstacleLayer = 14;

    static void AuthorGameplay(RaceGameplay_Config& config);
    static void AuthorInputs(RaceInputs_Config& config);
    // Slipstream boxes meet car bodies only; track triggers do not meet each other.
    static void SetLayerCollisions();
    static std::unique_ptr<engine::GameObject> BuildCarTemplate();
};
