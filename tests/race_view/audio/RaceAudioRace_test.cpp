// Whole headless races with the race audio on, on the built content and the null device: the engine loops
// follow the player's rpm from the start, the player's wheels skid while its model drifts, the race music
// plays, pausing pauses every race sound but the muffled music, teardown leaves nothing playing, and races
// in a row keep the number of sources flat. Then races heard through OpenAL Soft's mix: part of one with
// a pause, and a whole one heard from its start to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "content/race_audio/RaceAudioContent.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceResultData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/AudioPause.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Wheel.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "tests/race_view/audio/FrameMix.h"
#include "tests/race_view/audio/RaceAudioFixture.h"
#include "tests/race_view/audio/WaveAnalysis.h"
#include "tests/support/ContentRace.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {

using F = RaceInputFeedbackData;

// The boot scene's game manager ticks the audio system every frame, races included.
class AudioTicker : public engine::Component {
public:
    void Update() override { Audio_System::Step(); }
};

class RaceAudioRaceTest : public testing_support::ContentRaceTest {
protected:
    // The null device unless a test hears the mix through OpenAL Soft.
    virtual void OpenDevice() { engine::AudioDevice::Open(engine::AudioBackendKind::Null); }

    void SetUp() override {
        EngineTest::SetUp();
        OpenDevice();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent();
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
        F::volWorld = 1;
        Switches(true);
    }
    void TearDown() override {
        EndRace();
        Switches(false);
        ClearRaceContent();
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
    static RaceInitializeData Setup(const std::string& world = "city", uint32_t seed = 3,
                                    std::vector<int> tracks = {}) {
        RaceInitializeData d = RaceSetup(world, seed, tracks);
        auto list = DefaultCars(d);
        for (size_t i = 0; list && i < d.carData.size(); ++i)
            d.carData[i].engineAudio = (*list)[i % list->size()].catalogue.value("carEngineAudioType", "Default");
        engine::Random::InitState(static_cast<int>(seed) * 100);
        d.music = Audio_Config::instance->Return_MusicBox_ByName("Music - Race")->Return_Music_Random()->name;
        return d;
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

// The same race through OpenAL Soft mixing into memory instead of a sound card: the device mixes only when
// asked, a sixtieth of a second of the mix for every frame of the game's clock, so the mix and the race keep
// in step however busy the machine is. The mix keeps its float samples as they are, without OpenAL Soft's
// limiter, so a mix too loud for the output shows at 1 or past it.
class RaceAudioWaveTest : public RaceAudioRaceTest {
protected:
    static constexpr int kFrequency = 22050;
    void OpenDevice() override {
        engine::Time::SetVirtualFrameTime(1.0f / 60);
        opened = frameMix.Open(kFrequency);
    }
    // Runs frames; returns the second of the mix at which they ended.
    double Play(int frames) {
        engine::Engine::RunFrames(frames);
        return Now();
    }
    double Now() const { return frameMix.seconds(); }
    // Closes the device and hands over what it mixed.
    race_audio_test::Wave Written() { return frameMix.Close(); }

    race_audio_test::FrameMix frameMix;
    bool opened = false;
};

struct Energy {
    double all = 0;   // mean square of the samples
    double high = 0;  // mean square of their first differences: the high frequencies weigh in
};

Energy Between(const race_audio_test::Wave& pcm, double from, double to) {
    Energy e;
    const size_t a = pcm.At(from), b = pcm.At(to);
    if (b <= a + 1) return e;
    for (size_t i = a + 1; i < b; ++i) {
        const double s = pcm.samples[i], d = pcm.samples[i] - pcm.samples[i - 1];
        e.all += s * s;
        e.high += d * d;
    }
    e.all /= static_cast<double>(b - a);
    e.high /= static_cast<double>(b - a);
    return e;
}

}  // namespace

TEST_F(RaceAudioWaveTest, ARaceIsHeardThroughOpenALAndPauseMufflesTheMusicAndStopsTheEffects) {
    ASSERT_TRUE(opened) << "OpenAL Soft cannot mix on demand";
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
    const race_audio_test::Wave pcm = Written();
    ASSERT_GT(pcm.samples.size(), pcm.At(quiet - 0.1)) << "the whole race was mixed";
    const Energy racing = Between(pcm, activated + 0.5, raced - 0.2);
    const Energy pausedPart = Between(pcm, pausedAt + 0.5, pauseEnd - 0.1);
    const Energy after = Between(pcm, ended + 0.8, quiet - 0.1);
    EXPECT_GT(racing.all, 1e-4) << "engines and music sound while the race runs";
    EXPECT_GT(pausedPart.all, 1e-6) << "the music keeps playing through the pause";
    EXPECT_LT(pausedPart.high, 0.5 * racing.high) << "paused, the music is muffled and the effects are still";
    EXPECT_LT(pausedPart.all, racing.all);
    EXPECT_LT(after.all, 1e-7) << "after the race nothing plays";
}

namespace {

std::vector<float> Samples(const engine::AudioClip& clip) {
    std::vector<float> out;
    for (size_t i = 0; i < clip.pcm().samples.size(); i += clip.channels())
        out.push_back(clip.pcm().samples[i] / 32768.0f);
    return out;
}

// A sound the race started and when, in seconds of the written mix.
struct Heard {
    double at = -1;
    std::vector<float> clip;
};

// The race interface's source that plays `piece` now, if one does.
engine::AudioClip* PlayingInterfaceClip(const std::string& piece) {
    for (auto& s : Audio_System::audioSources)
        if (s && s->clip && s->clip->name() == piece && (s->isPlaying() || s->oneShotCount() > 0)) return s->clip.get();
    return nullptr;
}

}  // namespace

// A whole race, from its activation to its teardown, through OpenAL Soft's mix: sound in every
// twentieth of a second of it; the race music in every part of it, lined up with its clip at the source's
// volume; engines, wheels and effects beside the music throughout; the player's gear shifts heard where they
// happened; the race-end sting after the finish; nothing clipped or not a number; then silence.
TEST_F(RaceAudioWaveTest, AWholeRaceIsHeardThroughOpenALFromItsStartToItsEnd) {
    ASSERT_TRUE(opened) << "OpenAL Soft cannot mix on demand";
    // The shortest race of the default worlds: one track, about half a minute.
    ASSERT_TRUE(Load(Setup("snowy", 1, {1})));
    Car_Controller* player = Player();
    ASSERT_TRUE(player);
    auto* rig = dynamic_cast<RaceAudioCar_Controller*>(player->audioCar.get());
    ASSERT_TRUE(rig && !rig->isElectricCar) << "a player whose gears are heard";
    ASSERT_TRUE(Audio_System::musicSource && Audio_System::musicSource->clip);
    const std::vector<float> music = Samples(*Audio_System::musicSource->clip);
    std::vector<std::vector<float>> gearClips;
    for (auto& c : rig->gearShiftingClips)
        if (c) gearClips.push_back(Samples(*c));
    ASSERT_FALSE(gearClips.empty());

    const double activated = Now();
    double musicAt = -1, musicFrom = 0, musicVolume = 0, started = -1, finished = -1;
    Heard sting;
    std::vector<double> gearShifts;
    bool completed = false;
    engine::Delegate<void(RaceResultData*)> onComplete([&](RaceResultData*) { completed = true; });
    RaceManager::onRaceCompleteQuitAction.Add(onComplete);
    engine::Delegate<void(int, int)> onGear([&](int, int) {
        if (!rig->destroyed) gearShifts.push_back(Now());
    });
    player->gameplayCar->carSectionGear.onGearChangeAction.Add(onGear);
    const auto* runtime = RaceGameplay_RuntimeData::instance;
    ASSERT_TRUE(runtime);
    // One frame per sixtieth of a second of the mix, as a player's screen runs them.
    for (int frame = 0; !completed && frame < 60 * 120; ++frame) {
            engine::Engine::RunFrame();
        const double now = Now();
        if (musicAt < 0 && Audio_System::musicSource->isPlaying()) {
            musicAt = now, musicFrom = Audio_System::musicSource->time();
            musicVolume = Audio_System::musicSource->EffectiveVolume();
        }
        if (started < 0 && runtime->raceStarted) started = now;
        if (finished < 0 && player->gameplayCar->Return_ReachEnd()) finished = now;
        if (sting.at < 0)
            if (engine::AudioClip* c = PlayingInterfaceClip("End Finish")) sting = {now, Samples(*c)};
    }
    player->gameplayCar->carSectionGear.onGearChangeAction.Remove(onGear);
    RaceManager::onRaceCompleteQuitAction.Remove(onComplete);
    ASSERT_TRUE(completed) << "the race ran to its end";
    const double ended = Now();
    EndRace();
    const double torn = Now();
    const double closed = Play(150);
    const race_audio_test::Wave w = Written();
    const std::vector<float>& mix = w.samples;
    ASSERT_EQ(w.frequency, 22050);
    ASSERT_GT(mix.size(), w.At(closed - 0.2)) << "the whole race was mixed";
    ASSERT_GT(started, activated + 1) << "a countdown";
    ASSERT_GT(finished, started + 20) << "a whole race";
    ASSERT_GT(musicAt, 0) << "the music played";
    ASSERT_GT(sting.at, finished - 0.1) << "the race-end sting played";
    ASSERT_GE(gearShifts.size(), 3u);

    // Nothing that is not a number, nothing at or past full scale.
    size_t broken = 0, clipped = 0;
    for (float s : mix) broken += !std::isfinite(s), clipped += std::isfinite(s) && std::fabs(s) >= 1;
    EXPECT_EQ(broken, 0u);
    EXPECT_EQ(clipped, 0u);

    // Sound in every twentieth of a second from the activation to the race's end: no silent gap.
    const size_t window = w.frequency / 20;
    double quietest = 1;
    for (size_t a = w.At(activated + 0.2); a + window <= w.At(ended); a += window)
        quietest = std::min(quietest, race_audio_test::Rms(mix, a, a + window));
    EXPECT_GT(quietest, 0.01) << "a silent twentieth of a second in the race";

    // The music: where its clip sounds is found once near its start (a frame's sounds start in the mix
    // where the frame ends), by the changes from sample to sample, in which the bass's cycle does not blur the peak; then
    // each two-second part of the race must hold it at the source's volume; what it leaves unexplained is
    // the race itself (engines, wheels, effects), which must sound beside it.
    const auto changes = [](const std::vector<float>& v) {
        std::vector<float> d(v.size());
        for (size_t i = 1; i < v.size(); ++i) d[i] = v[i] - v[i - 1];
        return d;
    };
    const std::vector<float> mixChanges = changes(mix), musicChanges = changes(music);
    const size_t second = w.frequency;
    const auto musicSample = [&](double t) {  // the clip's sample the music plays at second t of the mix
        const double length = music.size() / double(w.frequency);
        return static_cast<size_t>(std::fmod(musicFrom + (t - musicAt), length) * w.frequency);
    };
    long lag = 0;
    double lagCorrelation = -2;
    for (long l = -static_cast<long>(second / 10); l <= static_cast<long>(second / 5); ++l) {
        const auto f = race_audio_test::FitClip(mixChanges, w.At(musicAt + 0.5) + l, second, musicChanges,
                                                musicSample(musicAt + 0.5));
        if (f.correlation > lagCorrelation) lagCorrelation = f.correlation, lag = l;
    }
    std::vector<float> rest = mix;  // the mix less the music
    int parts = 0;
    for (double t = musicAt + 0.5; t + 2 < ended; t += 2, ++parts) {
        const size_t a = w.At(t) + lag, length = 2 * second;
        const auto f = race_audio_test::FitClip(mix, a, length, music, musicSample(t));
        const auto elsewhere = race_audio_test::FitClip(mix, a, length, music, musicSample(t) + second * 7 / 10);
        EXPECT_GT(f.correlation, 0.15) << "the music at " << t - activated << " s";
        EXPECT_GT(f.correlation, elsewhere.correlation + 0.15) << t - activated;
        EXPECT_NEAR(f.gain, musicVolume, 0.5 * musicVolume) << "the music's level at " << t - activated << " s";
        for (size_t i = 0; i < length; ++i) rest[a + i] -= static_cast<float>(f.gain * music[(musicSample(t) + i) % music.size()]);
        EXPECT_GT(race_audio_test::Rms(rest, a, a + length), 0.05) << "only music at " << t - activated << " s";
    }
    EXPECT_GE(parts, 12);

    // The player's gear shifts: a gear clip lines up with the mix where each was heard, better than at
    // moments without a shift. Both are compared by their changes from sample to sample, where the
    // clunk's click stands out of the rumble of the engines and wheels.
    const std::vector<float> restChanges = changes(rest);
    std::vector<std::vector<float>> gearChanges;
    for (const auto& clip : gearClips) gearChanges.push_back(changes(clip));
    const auto bestNear = [&](double t) {
        double best = -2;
        for (const auto& clip : gearChanges) {
            const size_t a = w.At(t) + lag;
            best = std::max(best, race_audio_test::BestPlace(restChanges, a - second / 20, a + second / 14,
                                                             clip.size(), clip).fit.correlation);
        }
        return best;
    };
    double atShifts = 0, without = 0;
    for (double g : gearShifts) {
        atShifts += bestNear(g) / gearShifts.size();
        for (int k = 1; k <= 4; ++k) without += bestNear(g - 0.15 * k - 0.1) / (4 * gearShifts.size());
    }
    EXPECT_GT(atShifts, std::max(1.5 * without, without + 0.05)) << "the gear shifts are heard";

    // The race-end sting: alone once the race is torn down, it explains the mix until it ends.
    const size_t stingAt = w.At(sting.at) + lag;
    const auto stung = race_audio_test::BestPlace(mix, stingAt - second / 20, stingAt + second / 20, sting.clip.size(), sting.clip);
    EXPECT_GT(stung.fit.correlation, 0.6) << "the race-end sting";
    const size_t tail = w.At(torn + 0.3);
    const auto alone = race_audio_test::FitClip(mix, tail, stung.at + sting.clip.size() - tail, sting.clip, tail - stung.at);
    EXPECT_GT(alone.correlation, 0.95) << "after the teardown only the sting sounds";
    // Then nothing.
    EXPECT_LT(race_audio_test::Rms(mix, stung.at + sting.clip.size() + second / 10, w.At(closed - 0.1)), 1e-4);
    std::printf("whole race: %.1f s from activation to the end, %d parts, music correlation near its start %.2f "
                "(lag %.0f ms), gear shifts %zu (%.2f against %.2f), sting %.2f then %.2f alone, quietest %.3f\n",
                ended - activated, parts, lagCorrelation, lag * 1000.0 / w.frequency, gearShifts.size(), atShifts,
                without, stung.fit.correlation, alone.correlation, quietest);
}
