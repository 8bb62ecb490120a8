#pragma once
// The world's sounds in a race: their bundles, the world volume on the mixer, the ambience of the race's
// tracks, and the fade to silence a while after the race-end screen opens. It also gives every source the
// audio system creates its pause component.
#include <vector>

#include "race/presentation/IRaceAudioWorld_Manager.h"

namespace engine {
class GameObject;
}

class RaceAudioWorld_Manager : public IRaceAudioWorld_Manager {
public:
    static constexpr const char* VOL_WORLD = "Vol - World";
    static constexpr float END_DELAY = 4;
    static constexpr float WORLD_LEVEL = 0.75f;

    float delay = 0;
    float audioMultiplier = 0;
    bool raceEnded = false;

    BundleList Return_AssetBundles() override;
    std::vector<std::string> Return_AssetBundles_Unload() const;
    void Initialize(const std::vector<int>& _tracks) override;
    void Step() override;
    void Deactivate() override;
    void OnOpenRaceEnd() override;
    // "Vol - World" = the world volume setting x m x 0.75, in decibels.
    static void AudioMultiplier(float _m);

    static void OnWorldAudioSourceCreated(engine::GameObject* _object);
};
