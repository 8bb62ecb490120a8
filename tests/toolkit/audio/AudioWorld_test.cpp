// World sources, looping effects with holders, the configuration asset and the listener switch.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "tests/toolkit/audio/AudioSystemFixture.h"

using namespace audio_test;
using engine::GameObject;

TEST_F(AudioSystemTest, WorldSourceHangsUnderAllAudioSourcesAtTheOwnersPlacePlusOffset) {
    Boot();
    auto* car = GameObject::Create("Car");
    car->transform()->SetPosition({10, 0, 5});
    std::vector<std::string> seen;
    // The event is raised inside NewAudioSource, before the source is set up: the handler sees no
    // mixer group, while the returned source has one. A handler can rely on the object and its
    // component, but not on their settings.
    Audio_System::onWorldAudioSourceCreated.Add([&](GameObject* g) {
        auto* s = g->GetComponent<engine::AudioSource>();
        seen.push_back(g->name() + (s && !s->outputAudioMixerGroup ? " unconfigured" : " configured"));
    });
    // The three numbers after the owner are the offset: (10, 0, 5) plus (0, 1, 2) gives the (10,
    // 1, 7) checked below. The closing flags are loop, play at once, and destroy when finished.
    auto* a = Audio_System::NewAudioSource(car, 0, 1, 2, "Base", 5, 50, 0.4f, clips["long"].get(), true, true,
                                           false);
    auto* b = Audio_System::NewAudioSource(car, "Skid", 0, 0, 1, nullptr, false, false, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"Base unconfigured", "Skid unconfigured"}));
    engine::Transform* holder = a->transform()->parent();
    EXPECT_EQ(holder->gameObject()->name(), "All Audio Sources");
    EXPECT_EQ(holder->parent(), car->transform());
    EXPECT_EQ(b->transform()->parent(), holder) << "the second source reuses the holder";
    EXPECT_EQ(car->transform()->childCount(), 1);
    EXPECT_NEAR(glm::distance(a->transform()->position(), engine::Vector3(10, 1, 7)), 0, 1e-4);

    // Neither call names a mixer group, so the source falls back to SFX.
    EXPECT_EQ(a->outputAudioMixerGroup->name(), "SFX");
    EXPECT_FLOAT_EQ(a->spatialBlend, 1);
    EXPECT_FLOAT_EQ(a->dopplerLevel, 0.5f);
    EXPECT_FLOAT_EQ(a->minDistance, 5);
    EXPECT_FLOAT_EQ(a->maxDistance, 50);
    EXPECT_TRUE(a->loop);
    EXPECT_TRUE(a->playOnAwake);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(b->spatialBlend, 0) << "both distances 0: flat";
    EXPECT_FALSE(b->playOnAwake);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSystemTest, WorldSourceDestroysItselfAfterItsClip) {
    Boot();
    auto* car = GameObject::Create("Car");
    // Handles are used instead of plain pointers because they turn false once the source is
    // destroyed, where a raw pointer would dangle.
    engine::Handle<engine::AudioSource> once =
        Audio_System::NewAudioSource(car, "Impact", 5, 10, 1, clips["short"].get(), false, true, true);
    engine::Handle<engine::AudioSource> empty =
        Audio_System::NewAudioSource(car, "Empty", 5, 10, 1, nullptr, false, true, true);
    engine::Engine::RunFrame();
    EXPECT_FALSE(empty) << "no clip: gone at the end of the frame";
    EXPECT_TRUE(once);
    // Together with the first frame this makes 15, exactly 0.25 s at 60 per second, and the source
    // must still exist. After 17 frames it must be gone, which leaves a little room for when the
    // end is noticed.
    engine::Engine::RunFrames(14);
    EXPECT_TRUE(once);
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(once) << "a quarter-second clip lasts fifteen frames";
}

// Holders are counted per effect. Two plays give one entry with a count of 2; the first stop
// lowers it to 1 and the sound goes on, the second reaches 0 and stops it through the pool, which
// also clears the tags.
TEST_F(AudioSystemTest, LoopedEffectLastsWhileItHasHolders) {
    Boot();
    Audio_LoopManager::PlayLoopSfx("UI (Menu)", "Hum");
    Audio_LoopManager::PlayLoopSfx("UI (Menu)", "Hum");
    ASSERT_EQ(Audio_LoopManager::loopClip.size(), 1u);
    EXPECT_EQ(Audio_LoopManager::loopClip[0].indexes, 2);
    EXPECT_TRUE(Pooled(0)->isPlaying());
    EXPECT_FALSE(Pooled(1)->isPlaying()) << "a second holder restarts the loop on its own source";
    Audio_LoopManager::StopLoopSfx("UI (Menu)", "Hum");
    EXPECT_TRUE(Pooled(0)->isPlaying());
    Audio_LoopManager::StopLoopSfx("UI (Menu)", "Hum");
    EXPECT_FALSE(Pooled(0)->isPlaying());
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "");
    Audio_LoopManager::StopLoopSfx("UI (Menu)", "Hum");
    // An extra stop must not push the count to -1, or the next play would only bring it back to 0
    // while the loop is running. The entry itself stays in the list at zero.
    EXPECT_EQ(Audio_LoopManager::loopClip[0].indexes, 0) << "never below zero";

    // Stopping an effect that was never started still adds an entry for it, with no holders and
    // nothing playing.
    Audio_LoopManager::StopLoopSfx("Many", "A3");
    ASSERT_EQ(Audio_LoopManager::loopClip.size(), 2u);
    EXPECT_EQ(Audio_LoopManager::loopClip[1].indexes, 0);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(AudioSystemTest, ConfigurationFromJsonResolvesClipsMixerAndBoundsThePool) {
    auto& sfx = config->sfxContainer;
    ASSERT_EQ(sfx.size(), 4u);
    // Comparing addresses tells the two same-named containers apart, which comparing names could
    // not do.
    EXPECT_EQ(config->Return_SfxBox_ByName("UI (Menu)"), &sfx[0]) << "the first of two same-named containers";
    EXPECT_EQ(sfx[0].sfxContainer[0].clips.at(0).get(), clips["short"].get());
    EXPECT_TRUE(config->audioMixer);
    // The mixer read from JSON belongs to the configuration, so it lives no longer than the
    // Audio_Config that created it.
    EXPECT_EQ(config->audioMixer.get(), config->ownedMixer.get());
    EXPECT_EQ(
        config->Return_VoiceBox_ByName("Mechanic")->Return_Language("es")->Return_Voice_ByName("Hola")->name,
        "Hola");
    EXPECT_EQ(config->Return_MusicBox_ByName("Music - Empty")->Return_Music_Random(), nullptr);
    // "Calm" gives no loopEnd in the JSON, so the field keeps its built-in value.
    EXPECT_FLOAT_EQ(config->Return_MusicBox_ByName("Music - Menu")->musicContainer[1].loopEnd, 50000)
        << "default kept";

    testing_support::LogCapture log;
    // Sections may be absent and the clip resolver may be left out. An oversized pool is lowered
    // to kMaxPool instead of being rejected.
    auto big = Audio_Config::FromJson(*engine::ParseJson(R"({"audioSourcesPool": 100000})"));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->audioSourcesPool, Audio_Config::kMaxPool);
    // A section of the wrong type, or a root that is not an object, yields no configuration at all
    // instead of a partly filled one.
    EXPECT_FALSE(Audio_Config::FromJson(*engine::ParseJson(R"({"sfxContainer": 3})")));
    EXPECT_FALSE(Audio_Config::FromJson(*engine::ParseJson(R"([1, 2])")));
}

TEST(AudioPieceTest, PitchRangeAndSetCopyTheirOwnKindOnly) {
    AudioPiece_Sfx sfx;
    struct Case {
        float min, max;
        float lo, hi;
    };
    // A zero in either bound switches random pitch off and gives 1, as the first two cases show.
    // Equal bounds give exactly that pitch.
    for (const Case& c :
         {Case{0, 3, 1, 1}, Case{1, 0, 1, 1}, Case{0.5f, 0.5f, 0.5f, 0.5f}, Case{0.8f, 1.2f, 0.8f, 1.2f}}) {
        sfx.minPitch = c.min;
        sfx.maxPitch = c.max;
        // A single draw could land inside the range by luck, so each case is drawn twenty times.
        for (int i = 0; i < 20; ++i) {
            float p = sfx.Return_Pitch();
            EXPECT_GE(p, c.lo);
            EXPECT_LE(p, c.hi);
        }
    }
    AudioPiece_Music music;
    music.name = "M";
    music.loopStart = 4;
    AudioPiece_Sfx target;
    target.minPitch = 2;
    // Set accepts another kind of piece and copies what both have in common, such as the name.
    // Fields the source lacks keep their old value, so minPitch stays 2.
    target.Set(music);
    EXPECT_EQ(target.name, "M");
    EXPECT_FLOAT_EQ(target.minPitch, 2) << "a music piece carries no pitch";
    // With no clips the random choice gives null, so a caller has to expect it.
    EXPECT_EQ(target.Return_RandomAudioClip(), nullptr);
}

TEST_F(AudioSystemTest, ListenerSwitchKeepsOnlyTheChosenListenerOn) {
    auto make = [](const char* name) {
        auto* g = GameObject::Create(name);
        // The listener is added before its controller, so it is already on the object when the
        // controller arrives and switches it off.
        auto* l = g->AddComponent<engine::AudioListener>();
        g->AddComponent<AudioListener_Controller>();
        return l;
    };
    engine::AudioListener* garage = make("Garage");
    engine::AudioListener* race = make("Race");
    EXPECT_FALSE(garage->enabled()) << "nothing chosen yet";
    AudioListener_Controller::Set_AudioListener(garage);
    EXPECT_TRUE(garage->enabled());
    EXPECT_FALSE(race->enabled());
    AudioListener_Controller::Set_AudioListener(race);
    EXPECT_FALSE(garage->enabled());
    EXPECT_TRUE(race->enabled());
    EXPECT_EQ(engine::AudioDevice::activeListener(), race);
    // Null is a valid choice and leaves both listeners off.
    AudioListener_Controller::Set_AudioListener(nullptr);
    EXPECT_FALSE(garage->enabled());
    EXPECT_FALSE(race->enabled());

    engine::AudioListener* late = make("Late");
    EXPECT_FALSE(late->enabled()) << "an instance enabled later stays off until its own is chosen";
    auto* controller = late->GetComponent<AudioListener_Controller>();
    AudioListener_Controller::Set_AudioListener(late);
    controller->SetEnabled(false);
    EXPECT_FALSE(late->enabled()) << "a disabled controller switches its listener off";
    // The disabled controller has dropped its registration, so this choice is not applied yet. It
    // is remembered, though: enabling the controller again compares its listener with the current
    // choice and turns it on.
    AudioListener_Controller::Set_AudioListener(late);
    EXPECT_FALSE(late->enabled()) << "and no longer follows the switch";
    controller->SetEnabled(true);
    EXPECT_TRUE(late->enabled());
    // Garage, Race and Late make three. Late was disabled and enabled again, so a registration
    // that was not removed in between would bring the count to four.
    EXPECT_EQ(AudioListener_Controller::audioListenerChangedAction.Count(), 3u) << "one registration each";
}

TEST_F(AudioSystemTest, RootListenerIsOptional) {
    // Both settings are changed before Initialize, which is when the listener and the pool are
    // created from them. That is why the test does not start from Boot.
    config->addAudioListenerToGameObject = false;
    config->audioSourcesPool = 2;
    Audio_System::Initialize();
    EXPECT_FALSE(Audio_System::listener);
    EXPECT_EQ(Audio_System::audioSources.size(), 2u);
}
