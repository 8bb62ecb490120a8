#pragma once
// The race audio on the null sound device, which records every start: the game's audio configuration with
// its mixer and the race's containers, the race's sound bundles registered with short tones under their
// real clip names, the published car sounds' configuration, and rigs made from its template as the race
// pool makes them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/race_audio/RaceAudioContent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace race_audio_test {

// Drops what the audio system, the pause component and the listener switch hold across tests.
void ForgetAudioSubscribers();

class RaceAudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a bundle holding one short tone per name (none: the race's sound bundles, every clip).
    void Register(const std::string& bundle, const std::vector<std::string>& clips);
    void RegisterRaceBundles();
    // A rig made from the published template and spawned, lent out as the spawner lends it, under a hub.
    RaceAudioCar_Controller* Rig(bool user = true, const std::string& engine = "Default");
    // Runs frames of `seconds` each.
    static void Frames(int count, float seconds = 1.0f / 60);

    static engine::NullAudioBackend& Device();
    // What started since the last call, oldest first.
    std::vector<engine::NullAudioBackend::Played> Started();
    // Names of the clips started since the last call.
    std::vector<std::string> StartedClips();
    float Mixer(const std::string& parameter) const;

    std::unique_ptr<RaceAudioContent> content;
    std::unique_ptr<Audio_Config> audioConfig;
    DebugLog_Config logConfig;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace race_audio_test
