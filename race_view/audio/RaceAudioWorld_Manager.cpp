/*
 * Drives the world group's mixer volume over a race and switches its track ambience on and off.
 * Initialize sets the full level and passes the track list to the scene references, OnOpenRaceEnd
 * arms a countdown, and Step runs that down before fading. Step does nothing until the race-end
 * screen has opened, and Deactivate mutes the group and clears the fade state for the next race.
 */
#include "race_view/audio/RaceAudioWorld_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/AudioPause.h"
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceAudioWorld_Manager, "RaceAudioWorld_Manager")

namespace {
constexpr const char* kWorldBundle = "audio - world";
constexpr const char* kAmbienceBundle = "audio - ambience";
}  // namespace

RaceManager_Section::BundleList RaceAudioWorld_Manager::Return_AssetBundles() {
    return {{kWorldBundle, true}, {kAmbienceBundle, true}};
}

std::vector<std::string> RaceAudioWorld_Manager::Return_AssetBundles_Unload() const {
    return {kWorldBundle, kAmbienceBundle};
}

void RaceAudioWorld_Manager::Initialize(const std::vector<int>& _tracks) {
    raceEnded = false;
    audioMultiplier = 1;
    AudioMultiplier(1);
    if (auto* refs = dynamic_cast<RaceAudioWorld_SceneReferences*>(IRaceAudioWorld_SceneReferences::instance.get()))
        refs->EnableTrack(_tracks);
}

void RaceAudioWorld_Manager::Step() {
    if (!raceEnded) return;
    const float dt = engine::Time::deltaTime();
    // With END_DELAY at 4 the level holds for about four seconds, then drops by dt a frame and
    // reaches 0 about one second later.
    if (delay > 0) {
        delay = std::max(0.0f, delay - dt);
        return;
    }
    // Once silent, the mixer is no longer written every frame.
    if (audioMultiplier <= 0) return;
    audioMultiplier = std::max(0.0f, audioMultiplier - dt);
    AudioMultiplier(audioMultiplier);
}

void RaceAudioWorld_Manager::Deactivate() {
    raceEnded = false;
    audioMultiplier = 1;
    // The mixer gets 0 although the field goes back to 1; the next Initialize raises the volume
    // again.
    AudioMultiplier(0);
    // The world's scene can outlive the race (a restart, a test that keeps it): its ambience stops with the
    // race instead of playing on under the muted group.
    if (auto* refs = dynamic_cast<RaceAudioWorld_SceneReferences*>(IRaceAudioWorld_SceneReferences::instance.get()))
        refs->DeactivateAllTracks();
}

void RaceAudioWorld_Manager::OnOpenRaceEnd() {
    raceEnded = true;
    delay = END_DELAY;
    audioMultiplier = 1;
}

void RaceAudioWorld_Manager::AudioMultiplier(float _m) {
    // Halfway through the fade, a setting of 0.8 gives 0.8 x 0.5 x 0.75 = 0.3.
    Audio_System::UpdateAudioMixerVolume({AudioMixerVolume(VOL_WORLD, RaceInputFeedbackData::volWorld * _m * WORLD_LEVEL)});
}

void RaceAudioWorld_Manager::OnWorldAudioSourceCreated(engine::GameObject* _object) {
    if (_object) _object->AddComponent<AudioPause>();
}
