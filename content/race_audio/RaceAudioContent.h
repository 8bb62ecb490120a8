#pragma once
// The race audio's configuration as the game publishes it before a race loads: the car sounds'
// configuration with the sound rig's template (a rig and its four wheel parts), the ground types and the
// crash low-pass curve; and the game's audio configuration as content describes it, with the mixer's
// groups and exposed parameters, the race's interface sounds and the race music pieces.
#include <memory>

#include "content/worlds/WorldSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

class RaceAudioCar_Config;

class RaceAudioContent {
public:
    static constexpr const char* kRigTemplate = "Race.Audio.Car";
    static constexpr const char* kWorldAudio = "World Audio";

    // Publishes the car sounds' configuration, unless `publish` is false (the boot's configuration assigner
    // then publishes it); it stays published as long as this object lives.
    explicit RaceAudioContent(bool publish = true);
    ~RaceAudioContent();
    RaceAudioContent(const RaceAudioContent&) = delete;
    RaceAudioContent& operator=(const RaceAudioContent&) = delete;

    RaceAudioCar_Config& carConfig() { return *carConfig_; }
    engine::GameObject& rigTemplate() { return *rigTemplate_; }

    // The audio configuration's JSON (`Audio_Config::FromJson`): clips come from the race's sound bundles.
    static engine::Json AudioConfigJson();

    // The world's ambience references: one ambience object per track number, each with a looping source of
    // the world's ambience clip from "audio - ambience" that plays while its track is the player's and
    // pauses with the game's sounds. Only those tracks are filled.
    static std::unique_ptr<engine::GameObject> WorldAmbience(const std::string& world, const std::vector<int>& tracks);
    // Adds them to the world's gameplay scene; false, with the reason, when the scene is missing.
    static bool AddWorldAmbience(const WorldSource& source, WorldScenes& scenes, std::string& error);

private:
    std::unique_ptr<engine::GameObject> rigTemplate_;
    std::unique_ptr<RaceAudioCar_Config> carConfig_;
};
