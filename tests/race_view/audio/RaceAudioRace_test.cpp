// Whole headless races with the race audio on, on the built content and the null device: the engine loops
// follow the player's rpm from the start, the player's wheels skid while its model drifts, the race music
// plays, pausing pauses every race sound but the muffled music, teardown leaves nothing playing, and races
// in a row keep the number of sources flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <variant>

#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "content/cars/CarListSource.h"
#include "content/race_audio/RaceAudioContent.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/AudioPause.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Wheel.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "tests/race_view/audio/RaceAudioFixture.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

using F = RaceInputFeedbackData;

// The boot scene's game manager ticks the audio system every frame, races included.
class AudioTicker : public engine::Component {
public:
    void Update() override { Audio_System::Step(); }
};

class RaceAudioRaceTest : public testing_support::EngineTest {
protected:
    // The null device unless a test writes the mix through OpenAL Soft.
    virtual void OpenDevice() { engine::AudioDevice::Open(engine::AudioBackendKind::Null); }

    void SetUp() override {
        EngineTest::SetUp();
        OpenDevice();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        GameObjectPool_System::Initialize();
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        visuals = std::make_unique<RaceVisualsContent>();
        audio = std::make_unique<RaceAudioContent>();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        Audio_AssetBundles_System::Initialize();
        audioConfig = Audio_Config::FromJson(RaceAudioContent::AudioConfigJson());
        Audio_Config::instance = audioConfig.get();
        Audio_System::onWorldAudioSourceCreated.Add(&RaceAudioWorld_Manager::OnWorldAudioSourceCreated);
        Audio_System::Initialize();
        engine::GameObject::Create("GameManager")->AddComponent<AudioTicker>();
        F::inputAutoAi = true;
        F::timeScale = 1;
        F::volWorld = 1;
        Switches(true);
    }
    void TearDown() override {
        EndRace();
        Switches(false);
        F::inputAutoAi = false;
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        race_audio_test::ForgetAudioSubscribers();
        audio.reset();
        visuals.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
        Audio_Config::instance = nullptr;
        DebugLog_Config::instance = nullptr;
        audioConfig.reset();
        engine::AudioDevice::Close();
    }
    static void Switches(bool on) {
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = on;
        F::gameRaceAudioCar = F::gameRaceAudioHud = F::gameRaceAudioWorld = on;
    }
    // The runner's seeded set-up on `world`, its cars those of the default list with their engine sounds,
    // and the music drawn from the race music as the game's set-up draws it, after the race's reseed.
    static RaceInitializeData Setup(const std::string& world = "city", uint32_t seed = 3) {
        RaceRunnerOptions o;
        o.seed = seed;
        o.world = world;
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        RaceInitializeData d = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
        std::string error;
        auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
        for (size_t i = 0; list && i < d.carData.size(); ++i) {
            const CarListEntry& car = (*list)[i % list->size()];
            d.carData[i].carName = car.name;
            d.carData[i].engineAudio = car.catalogue.value("carEngineAudioType", "Default");
        }
        engine::Random::InitState(static_cast<int>(seed) * 100);
        d.music = Audio_Config::instance->Return_MusicBox_ByName("Music - Race")->Return_Music_Random()->name;
        return d;
    }
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task, 5000);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    static Car_Controller* Player() {
        for (auto& h : SpawnCars::allCars)
            if (h && h->gameplayCar->Return_IsPlayer()) return h.get();
        return nullptr;
    }
    // Every sound source of the race's cars: the rigs' and their wheels'.
    static std::vector<engine::AudioSource*> RigSources() {
        std::vector<engine::AudioSource*> all;
        for (auto& h : SpawnCars::allCars) {
            auto* rig = h ? dynamic_cast<RaceAudioCar_Controller*>(h->audioCar.get()) : nullptr;
            if (!rig) continue;
            for (auto* s : rig->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) all.push_back(s);
        }
        return all;
    }
    // Audio sources alive anywhere, the persistent scene included.
    static int SourcesAlive() {
        int n = 0;
        std::vector<engine::Scene*> scenes{engine::SceneManager::DontDestroyOnLoadScene()};
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
        for (engine::Scene* scene : scenes)
            if (scene)
                for (engine::GameObject* root : scene->GetRootGameObjects())
                    n += static_cast<int>(root->GetComponentsInChildren<engine::AudioSource>(true).size());
        return n;
    }
    static float Mixer(const char* parameter) {
        float v = 999;
        Audio_Config::instance->audioMixer->GetFloat(parameter, v);
        return v;
    }

    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<RaceVisualsContent> visuals;
    std::unique_ptr<RaceAudioContent> audio;
    std::unique_ptr<Audio_Config> audioConfig;
    DebugLog_Config logConfig;
};

}  // namespace

TEST_F(RaceAudioRaceTest, EnginesFollowTheRpmWheelsSkidMusicPlaysAndPausePausesEverySource) {
    const RaceInitializeData setup = Setup();
    ASSERT_TRUE(Load(setup));
    Car_Controller* player = Player();
    ASSERT_TRUE(player);
    auto* rig = dynamic_cast<RaceAudioCar_Controller*>(player->audioCar.get());
    ASSERT_TRUE(rig) << "the spawner gives the player's car a rig from the pool";
    EXPECT_EQ(rig->gameObject()->name(), "Race.Audio.Car");
    EXPECT_EQ(rig->transform()->parent(), player->transform());
    auto* wheel = dynamic_cast<RaceAudioCar_Wheel*>(rig->rearLeftWheel.get());
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(Audio_System::activeMusic);
    EXPECT_EQ(Audio_System::activeMusic->name, setup.music);
    ASSERT_TRUE(Audio_System::musicSource->clip) << "the music's clip comes from its bundle";
    EXPECT_TRUE(Audio_System::musicSource->isPlaying());
    EXPECT_NEAR(Mixer("Vol - World"), -2.5f, 0.01f);
    int cars = 0;
    for (auto& h : SpawnCars::allCars) cars += h && h->audioCar;
    EXPECT_EQ(cars, static_cast<int>(SpawnCars::allCars.size()));

    const float maxRpm = player->gameplayCar->carSectionEngine.maxEngineRPM;
    int followed = 0, running = 0, skidFrames = 0;
    float lowest = 10, highest = 0, loudestSkid = 0;
    bool paused = false;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        engine::Engine::RunFrame();
        ASSERT_TRUE(rig->engineHighOnSource->isPlaying()) << frame;
        if (rig->engineRunning && !rig->isNitroActive) {
            ++running;
            const float target = rig->Return_TargetPitch();
            const float pitch = rig->engineHighOnSource->pitch;
            followed += std::fabs(pitch - target) < 0.05f;
            lowest = std::min(lowest, pitch);
            highest = std::max(highest, pitch);
            EXPECT_NEAR(target, 0.7f + 0.4f * std::clamp(rig->rpm / maxRpm, 0.0f, 1.0f), 1e-4);
        }
        if (frame == 900) player->visualCarModel->return_drift.Set(engine::Delegate<float()>([] { return 1.0f; }));
        if (frame == 1080) player->visualCarModel->return_drift.Set(engine::Delegate<float()>([] { return 0.0f; }));
        if (frame > 900 && frame <= 1080 && wheel->skidSource->isPlaying()) {
            ++skidFrames;
            loudestSkid = std::max(loudestSkid, wheel->skidSource->volume);
        }
        if (frame == 1300) RaceManager::instance->Invoke_SummonPauseGame();
        if (frame == 1302) {
            paused = true;
            EXPECT_FLOAT_EQ(Mixer("Lowpass - Music"), 0);
            EXPECT_TRUE(Audio_System::musicSource->isPlaying());
            EXPECT_FALSE(Audio_System::musicSource->isPaused());
            for (engine::AudioSource* s : RigSources())
                EXPECT_TRUE(!s->isPlaying() || s->isPaused()) << s->gameObject()->name();
            EXPECT_TRUE(rig->engineHighOnSource->isPaused());
            // The muffled music and the pause sound are all that sound.
            EXPECT_LE(engine::AudioDevice::nullBackend()->PlayingCount(), 2);
            RaceManager::instance->Invoke_SummonResumeGame();
        }
        if (frame == 1304) {
            EXPECT_FLOAT_EQ(Mixer("Lowpass - Music"), -80);
            EXPECT_FALSE(rig->engineHighOnSource->isPaused());
        }
    }
    EXPECT_TRUE(paused);
    EXPECT_GT(running, 1000);
    EXPECT_GT(followed, running * 9 / 10) << "the engine loops' pitch keeps up with the rpm";
    EXPECT_GT(highest - lowest, 0.15f) << "the pitch moves with the engine from the start: " << lowest << " to " << highest;
    EXPECT_GT(skidFrames, 100);
    EXPECT_NEAR(loudestSkid, 0.3f, 1e-4);

    EndRace();
    for (int i = 0; i < 60; ++i) engine::Engine::RunFrame();
    EXPECT_EQ(engine::AudioDevice::nullBackend()->PlayingCount(), 0) << "after the race nothing plays";
    EXPECT_FLOAT_EQ(Mixer("Vol - World"), -80);
}

TEST_F(RaceAudioRaceTest, RacesInARowKeepTheNumberOfSourcesFlat) {
    const RaceInitializeData setup = Setup("tropical", 4);
    int first = -1;
    for (int race = 1; race <= 50; ++race) {
        ASSERT_TRUE(Load(setup)) << race;
        engine::Engine::RunFrames(30);
        EndRace();
        engine::Engine::RunFrames(40);
        const int alive = SourcesAlive();
        if (first < 0) first = alive;
        EXPECT_EQ(alive, first) << "after race " << race;
        EXPECT_EQ(engine::AudioDevice::nullBackend()->PlayingCount(), 0) << "after race " << race;
    }
    // Nine rigs of twenty-nine sources each wait in the pool, with the audio system's own.
    EXPECT_GE(first, 9 * 29);
}

namespace {

// The same race through OpenAL Soft's file writer instead of a sound card: the device mixes in real time,
// so the race runs one frame per sixtieth of a second while it is written.
class RaceAudioWaveTest : public RaceAudioRaceTest {
protected:
    void OpenDevice() override {
        dir = testing_support::MakeScratchDir("race-audio-wave");
        wave = dir + "/race.wav";
        std::ofstream(dir + "/alsoft.conf") << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n"
                                               "frequency=44100\n[wave]\nfile="
                                            << wave << "\n";
        // OpenAL Soft reads its configuration once, when the library is first used in the process.
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        opened = engine::AudioDevice::Open(engine::AudioBackendKind::OpenAL);
        start = std::chrono::steady_clock::now();
    }
    // Runs frames at the pace the device mixes; returns the second of the mix at which they ended.
    double Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        return Now();
    }
    double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    void TearDown() override {
        RaceAudioRaceTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::string dir, wave;
    bool opened = false;
    std::chrono::steady_clock::time_point start;
};

struct Energy {
    double all = 0;   // mean square of the samples
    double high = 0;  // mean square of their first differences: the high frequencies weigh in
};

Energy Between(const engine::PcmData& pcm, double from, double to) {
    Energy e;
    const size_t a = static_cast<size_t>(std::max(0.0, from) * pcm.frequency);
    const size_t b = std::min(pcm.samples.size(), static_cast<size_t>(to * pcm.frequency));
    if (b <= a + 1) return e;
    for (size_t i = a + 1; i < b; ++i) {
        const double s = pcm.samples[i] / 32768.0, d = (pcm.samples[i] - pcm.samples[i - 1]) / 32768.0;
        e.all += s * s;
        e.high += d * d;
    }
    e.all /= static_cast<double>(b - a);
    e.high /= static_cast<double>(b - a);
    return e;
}

}  // namespace

TEST_F(RaceAudioWaveTest, ARaceIsHeardThroughOpenALAndPauseMufflesTheMusicAndStopsTheEffects) {
    ASSERT_TRUE(opened) << "OpenAL Soft's file writer did not open";
    ASSERT_TRUE(Load(Setup()));
    const double activated = Now();
    const double raced = Play(180);
    RaceManager::instance->Invoke_SummonPauseGame();
    const double pausedAt = Play(2);
    const double pauseEnd = Play(90);
    RaceManager::instance->Invoke_SummonResumeGame();
    Play(60);
    EndRace();
    const double ended = Now();
    const double quiet = Play(90);
    engine::AudioDevice::Close();  // the writer completes the file when the device closes

    std::ifstream in(wave, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pcm = engine::AudioFile::Decode(bytes);
    ASSERT_TRUE(pcm) << "no readable WAV at " << wave;
    const Energy racing = Between(*pcm, activated + 0.5, raced - 0.2);
    const Energy pausedPart = Between(*pcm, pausedAt + 0.5, pauseEnd - 0.1);
    const Energy after = Between(*pcm, ended + 0.8, quiet - 0.1);
    EXPECT_GT(racing.all, 1e-4) << "engines and music sound while the race runs";
    EXPECT_GT(pausedPart.all, 1e-6) << "the music keeps playing through the pause";
    EXPECT_LT(pausedPart.high, 0.5 * racing.high) << "paused, the music is muffled and the effects are still";
    EXPECT_LT(pausedPart.all, racing.all);
    EXPECT_LT(after.all, 1e-7) << "after the race nothing plays";
}
