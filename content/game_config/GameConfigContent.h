#pragma once
// The configuration assets the game's boot publishes as content authors them: the race's configurations and
// its car template (with the race camera's proxy and its intro), the race camera's configuration, the race
// cars' visual configurations (the visual-car holder, the car models' shaders and looks, the car effects'
// template), the world visuals' configuration with the screen-flip pass's materials, the car sounds'
// configuration with its rig, and the audio configuration of the menus and the races. The program makes one
// for the whole run and hands it the boot scene's configuration assigner before the scene wakes; the
// assigner publishes them in its order.
#include <memory>

#include "content/race_audio/RaceAudioContent.h"
#include "content/race_camera/RaceCameraContent.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/GameObject.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/race/Race_Config.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "toolkit/audio/Audio_Config.h"

class AssignConfig;

class GameConfigContent {
public:
    GameConfigContent();
    // Takes back every shared instance that still points at one of these assets.
    ~GameConfigContent();
    GameConfigContent(const GameConfigContent&) = delete;
    GameConfigContent& operator=(const GameConfigContent&) = delete;

    // Points the assigner's references at these assets and sets the physics layers the race's cars need.
    void AddTo(AssignConfig& assign);

    // The menus' button sound beside the race's sounds, with the mixer of the race audio.
    static engine::Json AudioConfigJson();

    const engine::GameObject& carTemplate() const { return *carTemplate_; }

private:
    RaceCameraIntro intro_;
    std::unique_ptr<engine::GameObject> carTemplate_;
    Race_Config race_;
    RaceGameplay_Config gameplay_;
    RaceInputs_Config inputs_;
    RaceCamera_Config camera_;
    WorldVisualsContent worldVisuals_{false};
    RaceVisualsContent carVisuals_{false};
    RaceAudioContent audio_{false};
    std::unique_ptr<Audio_Config> audioConfig_;
    bool layersSet_ = false;
};
