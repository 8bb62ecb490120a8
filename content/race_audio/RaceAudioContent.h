#pragma once
// The race audio's configuration as the game publishes it before a race loads: the car sounds'
// configuration with the sound rig's template (a rig and its four wheel parts), the ground types and the
// crash low-pass curve; and the game's audio configuration as content describes it, with the mixer's
// groups and exposed parameters, the race's interface sounds and the race music pieces.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

class RaceAudioCar_Config;

class RaceAudioContent {
public:
    static constexpr const char* kRigTemplate = "Race.Audio.Car";

    // Publishes the car sounds' configuration; it stays published as long as this object lives.
    RaceAudioContent();
    ~RaceAudioContent();
    RaceAudioContent(const RaceAudioContent&) = delete;
    RaceAudioContent& operator=(const RaceAudioContent&) = delete;

    RaceAudioCar_Config& carConfig() { return *carConfig_; }
    engine::GameObject& rigTemplate() { return *rigTemplate_; }

    // The audio configuration's JSON (`Audio_Config::FromJson`): clips come from the race's sound bundles.
    static engine::Json AudioConfigJson();

private:
    std::unique_ptr<engine::GameObject> rigTemplate_;
    std::unique_ptr<RaceAudioCar_Config> carConfig_;
};
