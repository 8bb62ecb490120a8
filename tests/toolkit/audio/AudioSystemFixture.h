/*
 * Builds the common starting state for the audio tests and takes it down again. SetUp makes the
 * clips, resolves the JSON against them and publishes the result through Audio_Config::instance,
 * where the audio system can find it; Boot then initializes the system and starts the per-frame
 * stepping. The audio classes keep their state in statics that outlive a test, so these are reset
 * both before and after each one. Clips must exist before the configuration and be released after
 * it. Pooled and PlayingCount let tests inspect the pool by index.
 */
#pragma once
// A headless engine on the null sound device with a published audio configuration read from JSON, and a
// boot object that steps the audio system every frame as the game manager does.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_LoopManager.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace audio_test {

// The content a test starts from: the game's mixer groups and parameters and a few containers.
inline const char* kConfigJson = R"json({
  "audioMixer": {
    "groups": [{"name": "Music"}, {"name": "SFX"}, {"name": "HUD", "parent": "SFX"}, {"name": "World", "parent": "SFX"},
               {"name": "Voice"}],
    "exposedParameters": [{"name": "Vol - Master", "group": "Master"}, {"name": "Vol - SFX", "group": "SFX"},
                          {"name": "Vol - Music", "group": "Music"}, {"name": "Vol - HUD", "group": "HUD"},
                          {"name": "Vol - World", "group": "World"}]
  },
  "audioSourcesPool": 10,
  "musicContainer": [
    {"containerName": "Music - Menu", "musicContainer": [
      {"name": "Theme", "volume": 0.8, "clips": ["long"], "playStart": 1.5, "loopStart": 2, "loopEnd": 3},
      {"name": "Calm", "volume": 0.6, "clips": ["long"]},
      {"name": "Drive", "volume": 0.7, "clips": ["long"], "loopStart": 0, "loopEnd": 1}]},
    {"containerName": "Music - Empty"}
  ],
  "sfxContainer": [
    {"containerName": "UI (Menu)", "audioMixer": "HUD", "sfxContainer": [
      {"name": "Click", "volume": 0.9, "clips": ["short"], "minPitch": 0.8, "maxPitch": 1.2},
      {"name": "Hum", "clips": ["long"], "loop": true},
      {"name": "Flat", "clips": ["short"], "minPitch": 0, "maxPitch": 3}]},
    {"containerName": "UI (Menu)", "sfxContainer": [{"name": "Shadowed", "clips": ["short"]}]},
    {"containerName": "Many", "audioMixer": "SFX", "sfxContainer": [
      {"name": "A0", "clips": ["long"]}, {"name": "A1", "clips": ["long"]}, {"name": "A2", "clips": ["long"]},
      {"name": "A3", "clips": ["long"]}, {"name": "A4", "clips": ["long"]}, {"name": "A5", "clips": ["long"]},
      {"name": "A6", "clips": ["long"]}, {"name": "A7", "clips": ["long"]}, {"name": "A8", "clips": ["long"]},
      {"name": "A9", "clips": ["long"]}, {"name": "B", "clips": ["long"]}]},
    {"containerName": "Silent", "sfxContainer": [{"name": "Nothing"}]}
  ],
  "voiceContainer": [
    {"containerName": "Mechanic", "audioMixer": "Voice", "languageContainer": [
      {"language": "", "voiceContainer": [{"name": "Hello", "volume": 0.7, "clips": ["short"]}]},
      {"language": "es", "voiceContainer": [{"name": "Hola", "clips": ["short"]}]}]}
  ]
})json";

// Steps the audio system in every frame's update, as the boot scene's game manager does.
class AudioStepper : public engine::Component {
public:
    void Update() override { Audio_System::Step(); }
};

// Leaves the audio system uninitialized, so a test can subscribe to events, change the
// configuration or check the refusal of early calls before it runs Initialize or Boot.
class AudioSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioDevice::Open(engine::AudioBackendKind::Null);
        engine::SceneManager::CreateScene("Main");
        // At 60 frames per second "short" lasts 15 frames and "long" 300. Tests count frames
        // against these lengths, so changing one shifts their expectations.
        clips["short"] = ToneClip("short", 0.25f);
        clips["long"] = ToneClip("long", 5.0f);
        // Repeated here although TearDown does it too, because code that ran earlier in the
        // process may have left the statics changed.
        ResetAudioStatics();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        auto j = engine::ParseJson(kConfigJson);
        // Hands out plain pointers to clips that the map keeps owning. A name not in the map gets
        // an empty entry from operator[], so it resolves to null.
        config = Audio_Config::FromJson(*j, [&](const std::string& n) { return clips[n].get(); });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null configuration.
        ASSERT_TRUE(config);
        Audio_Config::instance = config.get();
    }
    // The engine side goes first, while the configuration, clips and device still exist for
    // whatever it destroys. The published pointers are cleared before config is released, so they
    // don't dangle, and clips go after the configuration that refers to them.
    void TearDown() override {
        EngineTest::TearDown();
        ResetAudioStatics();
        Audio_Config::instance = nullptr;
        DebugLog_Config::instance = nullptr;
        config.reset();
        clips.clear();
        engine::AudioDevice::Close();
    }
    static void ResetAudioStatics() {
        Audio_System::initialized = false;
        Audio_System::activeMusic = nullptr;
        Audio_System::isFading = false;
        Audio_System::fadingTimer = Audio_System::fadingDuration = 0;
        Audio_System::fadeOn = false;
        Audio_System::onFadeFinishAction = nullptr;
        Audio_System::voiceLanguage.clear();
        // Handlers added by tests often capture locals by reference. One left registered would
        // write into a dead stack frame when the next test raises the event.
        Audio_System::initializeAudioPiece.Clear();
        Audio_System::onPauseSfxVoiceAction.Clear();
        Audio_System::onWorldAudioSourceCreated.Clear();
        Audio_LoopManager::loopClip.clear();
        AudioListener_Controller::activeAudioListener.reset();
        AudioListener_Controller::audioListenerChangedAction.Clear();
    }
    // Initialize must come first, since a Step before it logs an error, which would disturb tests
    // that count log lines.
    void Boot() {
        Audio_System::Initialize();
        engine::GameObject::Create("GameManager")->AddComponent<AudioStepper>();
    }
    // The index is the same one used for the activeSource_ tag lists. A bad index throws from at()
    // instead of reading past the pool.
    static engine::AudioSource* Pooled(int i) { return Audio_System::audioSources.at(i).get(); }
    static int PlayingCount() {
        int n = 0;
        for (auto& s : Audio_System::audioSources) n += s->isPlaying();
        return n;
    }

    // Declared before config and therefore destroyed after it, which keeps the order right even
    // without TearDown's explicit release.
    std::map<std::string, std::unique_ptr<engine::AudioClip>> clips;
    std::unique_ptr<Audio_Config> config;
    DebugLog_Config logConfig;
};

}  // namespace audio_test
