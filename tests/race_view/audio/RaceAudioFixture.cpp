/*
 * Builds the sound environment each race audio test runs in and takes it down again. SetUp opens
 * the null device, creates the content, registers tone clips as bundles and only then starts the
 * audio system, which needs the configuration in place. The test owns the content, configuration
 * and clips, while static members elsewhere merely point at them, so TearDown clears those
 * pointers before the owners go. Starts pile up in the device's record until Started takes them,
 * which is why set-up steps end by emptying it.
 */
#include "tests/race_view/audio/RaceAudioFixture.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "race/presentation/AudioPause.h"

namespace race_audio_test {

// These lists are static and outlive a test, while a test may subscribe a lambda that captures its
// own locals. Left in place, it would be called by a later test after those locals are gone.
void ForgetAudioSubscribers() {
    Audio_System::onWorldAudioSourceCreated.Clear();
    Audio_System::onPauseSfxVoiceAction.Clear();
    Audio_System::initializeAudioPiece.Clear();
    AudioPause::onInitializeRaceAction.Clear();
    AudioPause::onAllCarsReachedEndAction.Clear();
    AudioListener_Controller::activeAudioListener.reset();
}

void RaceAudioTest::SetUp() {
    EngineTest::SetUp();
    engine::AudioDevice::Open(engine::AudioBackendKind::Null);
    Device().recording = true;
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
    logConfig.logInBuilds = true;
    DebugLog_Config::instance = &logConfig;
    GameObjectPool_System::Initialize();
    content = std::make_unique<RaceAudioContent>();
    // Needs the content created just before, as the ground clip names come from its car
    // configuration.
    RegisterRaceBundles();
    Audio_AssetBundles_System::Initialize();
    audioConfig = Audio_Config::FromJson(RaceAudioContent::AudioConfigJson());
    ASSERT_TRUE(audioConfig);
    Audio_Config::instance = audioConfig.get();
    // Subscribed before the audio system initializes, so that sources created during that call are
    // announced to the world manager too.
    Audio_System::onWorldAudioSourceCreated.Add(&RaceAudioWorld_Manager::OnWorldAudioSourceCreated);
    Audio_System::Initialize();
    // Drops starts made during set-up, so a test begins with an empty record.
    Started();
}

void RaceAudioTest::TearDown() {
    ForgetAudioSubscribers();
    GameObjectPool_System::CleanGameObjectPool();
    EngineTest::TearDown();
    // The references hold handles to the tones, so they are dropped before the clips that own
    // them.
    AssetBundles_System::references.clear();
    // Both instances are raw pointers into this test object and must not survive it.
    Audio_Config::instance = nullptr;
    DebugLog_Config::instance = nullptr;
    audioConfig.reset();
    content.reset();
    clips.clear();
    engine::AudioDevice::Close();
}

void RaceAudioTest::Register(const std::string& bundle, const std::vector<std::string>& names) {
    auto ref = std::make_unique<AssetBundles_Reference>();
    ref->assetBundleName = bundle;
    // Creates the list even when no names are given, so a bundle can be registered with no clips,
    // as the unload test does.
    ref->allReferences.emplace();
    for (const std::string& name : names) {
        // The fixture keeps the clip alive; the bundle only gets a handle to it.
        clips.push_back(audio_test::ToneClip(name, 0.5f));
        ref->allReferences->push_back({engine::Handle<engine::Object>(clips.back().get()), "AudioClip"});
    }
    AssetBundles_System::references.push_back(std::move(ref));
}

void RaceAudioTest::RegisterRaceBundles() {
    std::vector<std::string> general = {"Explosion", "Reverse", "Brakes", "Nitro_Loop", "Nitro_Start", "Nitro_Heavy",
                                        "Scrape", "Draft", "HighSpeed", "Bump"};
    for (const char* stem : {"GearChange_", "Crash_", "Bump_", "ExhaustFire_"})
        for (int i = 1; i <= 4; ++i) general.push_back(stem + std::to_string(i));
    // Adds two loops per ground type, so the bundle follows the configuration when ground types
    // are added.
    for (const std::string& g : content->carConfig().groundTypeNames) {
        general.push_back(g + "_Base");
        general.push_back(g + "_Skid");
    }
    Register("audio - car - general", general);
    for (const char* type : {"Default", "Electric"}) {
        std::vector<std::string> engine;
        for (const char* suffix : {"_engine_start", "_idle", "_low_on", "_med_on", "_high_on"})
            engine.push_back(std::string(type) + suffix);
        Register(std::string("audio - engine - ") + type, engine);
    }
    Register("audio - race", {"Pause", "Close Finish", "End Finish", "Glass Crack"});
    // Only this piece has a bundle, so tests that need music playing use "Race 1".
    Register("audio - race - bgm 1", {"bgm 1"});
    Register("audio - world", {"Impact_"});
}

// Adds one entity to the template's pool on each call, so a test can hold several rigs at once.
// The rig hangs under a hub that stands for the car, and tests reach that car as the rig's parent.
RaceAudioCar_Controller* RaceAudioTest::Rig(bool user, const std::string& engineType) {
    auto* source = content->rigTemplate().GetComponent<GameObjectPool_Entity>();
    GameObjectPool_EntityData* pool = GameObjectPool_System::Return_Entity_ByCreation(source);
    auto fill = GameObjectPool_System::CreatePoolEntitiesAsync(pool, 1);
    engine::Engine::RunUntilComplete(fill, 10);
    engine::GameObject* hub = engine::GameObject::Create(user ? "Player Car" : "Enemy Car");
    auto* rig = dynamic_cast<RaceAudioCar_Controller*>(GameObjectPool_System::Return_GameObjectPoolEntity(source, hub->transform()));
    rig->Initialize("car", 1500, 7000, user, engineType, user);
    AudioPause::OnInitializeRace();
    // Leaves out the sounds of the start-up itself, so a test sees only what it triggers.
    Started();
    return rig;
}

// The frame time is a global setting, so the earlier value is put back for whatever runs next.
void RaceAudioTest::Frames(int count, float seconds) {
    const float before = engine::Time::virtualFrameTime();
    engine::Time::SetVirtualFrameTime(seconds);
    engine::Engine::RunFrames(count);
    engine::Time::SetVirtualFrameTime(before);
}

engine::NullAudioBackend& RaceAudioTest::Device() {
    return *engine::AudioDevice::nullBackend();
}

std::vector<engine::NullAudioBackend::Played> RaceAudioTest::Started() {
    auto out = std::move(Device().played);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before recording
    // goes on.
    Device().played.clear();
    return out;
}

std::vector<std::string> RaceAudioTest::StartedClips() {
    std::vector<std::string> names;
    for (auto& p : Started()) names.push_back(p.clip);
    return names;
}

float RaceAudioTest::Mixer(const std::string& parameter) const {
    // An impossible level as the starting value: a parameter that is not read shows up as 999 and
    // not as a plausible 0 dB.
    float v = 999;
    audioConfig->audioMixer->GetFloat(parameter, v);
    return v;
}

}  // namespace race_audio_test
