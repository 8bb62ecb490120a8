// The world side of the race audio: each track slot's ambience, the pause component on every source the
// audio system makes, and the props' impact sound.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "race/presentation/AudioPause.h"
#include "race_view/audio/AudioColProp_Controller.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"
#include "tests/race_view/audio/RaceAudioFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"

namespace race_audio_test {
namespace {

class RaceAudioWorldTest : public RaceAudioTest {
protected:
    RaceAudioWorld_SceneReferences* Scene(int tracks) {
        auto* go = engine::GameObject::Create("Audio World References");
        auto* refs = go->AddComponent<RaceAudioWorld_SceneReferences>();
        for (int i = 0; i < tracks; ++i) {
            auto* t = engine::GameObject::Create("Track " + std::to_string(i), go->transform());
            refs->tracks.emplace_back(t->AddComponent<RaceAudioWorldTrack_Controller>());
        }
        return refs;
    }
    static std::vector<bool> Active(RaceAudioWorld_SceneReferences* refs) {
        std::vector<bool> out;
        for (auto& t : refs->tracks) out.push_back(t->gameObject()->activeSelf());
        return out;
    }
    // A source as the audio system makes it, with the pause component the world manager gives it.
    engine::AudioSource* Made(const char* name, bool playNow = false) {
        auto* owner = engine::GameObject::Create(std::string("owner of ") + name);
        return Audio_System::NewAudioSource(owner, name, 1, 10, 1, clips.front().get(), true, playNow, false);
    }
};

TEST_F(RaceAudioWorldTest, EachSlotOfTheRaceHasItsTracksAmbience) {
    auto* refs = Scene(3);
    EXPECT_EQ(IRaceAudioWorld_SceneReferences::instance.get(), refs);
    RaceAudioWorld_Manager m;
    m.Initialize({2, 0, 2});
    EXPECT_EQ(Active(refs), (std::vector<bool>{false, false, true}));
    refs->Set_CurrentTrack(1);
    EXPECT_EQ(Active(refs), (std::vector<bool>{true, false, false}));
    refs->Set_CurrentTrack(2);
    EXPECT_EQ(Active(refs), (std::vector<bool>{false, false, true}));
    // The slot already current is left as it is, even when its object was switched off meanwhile.
    refs->tracks[2]->gameObject()->SetActive(false);
    refs->Set_CurrentTrack(2);
    EXPECT_EQ(Active(refs), (std::vector<bool>{false, false, false}));
    refs->Set_CurrentTrack(7);
    refs->Set_CurrentTrack(-1);
}

TEST_F(RaceAudioWorldTest, TracksWithoutAmbienceAndAWorldWithoutReferencesAreQuiet) {
    RaceAudioWorld_Manager m;
    m.Initialize({0});  // no references in this world: only the volume is set
    auto* refs = Scene(1);
    m.Initialize({0, 4});
    EXPECT_EQ(Active(refs), (std::vector<bool>{true}));
    refs->Set_CurrentTrack(1);
    EXPECT_EQ(Active(refs), (std::vector<bool>{false}));
    engine::Destroy(refs->gameObject());
    Frames(1);
    m.Initialize({0});
}

TEST_F(RaceAudioWorldTest, EverySourceTheAudioSystemMakesGetsAPauseComponent) {
    engine::AudioSource* s = Made("Hum", true);
    auto* pause = s->gameObject()->GetComponent<AudioPause>();
    ASSERT_TRUE(pause);
    Frames(1);
    EXPECT_EQ(pause->audioSource.get(), s);
    Audio_System::PauseState_SfxVoice(true);
    EXPECT_TRUE(s->isPaused());
    Audio_System::PauseState_SfxVoice(false);
    EXPECT_FALSE(s->isPaused());
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(RaceAudioWorldTest, RaceLifePointsSwitchExactlyTheSourcesThatDoNotStay) {
    struct Case {
        bool stayOnEnd, worldSound, playOnRaceInitialize, autoplay, startsEnabled;
        bool onAtStart, playsAtStart, onAtEnd;
    } cases[] = {
        {false, false, true, false, false, true, false, false},  // a car sound: on for the race, off at the end
        {true, false, true, false, false, false, false, true},   // stays: untouched by both
        {false, true, true, true, false, true, true, false},     // world sound that starts with the race
        {false, true, true, true, true, true, true, false},      // ... also when it was on and silent already
        {false, true, false, false, true, true, false, false},   // world sound that waits to be played
        {false, true, true, false, true, true, false, false},    // world sound without the autoplay flag
    };
    for (const Case& c : cases) {
        auto* owner = engine::GameObject::Create("ambience");
        auto* s = owner->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->clip = clips.front().get();
        s->SetEnabled(c.startsEnabled);
        s->playOnAwake = c.autoplay;
        auto* pause = owner->AddComponent<AudioPause>();
        pause->stayOnEnd = c.stayOnEnd;
        pause->worldSound = c.worldSound;
        pause->playOnRaceInitialize = c.playOnRaceInitialize;
        // Subscriptions follow the settings the component has when it comes on.
        pause->SetEnabled(false);
        pause->SetEnabled(true);
        Frames(1);
        if (c.worldSound) {
            EXPECT_EQ(s->outputAudioMixerGroup->name(), "World");
        }
        AudioPause::OnInitializeRace();
        EXPECT_EQ(s->enabled(), c.onAtStart || (c.stayOnEnd && c.startsEnabled));
        EXPECT_EQ(s->isPlaying(), c.playsAtStart);
        s->SetEnabled(true);
        AudioPause::OnAllCarsReachedEnd();
        EXPECT_EQ(s->enabled(), c.onAtEnd);
        engine::Destroy(owner);
        Frames(1);
    }
}

TEST_F(RaceAudioWorldTest, RigsWaitingInThePoolStayOffAtRaceInitialisation) {
    auto* lent = Rig();
    lent->Deactivate();  // back in the pool
    AudioPause::OnInitializeRace();
    for (auto* s : lent->Return_Sources()) EXPECT_FALSE(s->enabled()) << s->gameObject()->name();
    EXPECT_EQ(Device().PlayingCount(), 0);
}

TEST_F(RaceAudioWorldTest, APauseComponentWithoutASourceLogsInsteadOfActing) {
    auto* owner = engine::GameObject::Create("empty");
    owner->AddComponent<AudioPause>();
    testing_support::LogCapture log;
    AudioPause::OnInitializeRace();
    AudioPause::OnAllCarsReachedEnd();
    EXPECT_EQ(log.Count(AudioPause::NO_SOURCE_LOG), 2);
}

TEST_F(RaceAudioWorldTest, PropImpactKeepsOneSourceWhateverTheBundleEvents) {
    auto* prop = engine::GameObject::Create("cone");
    auto* sound = prop->AddComponent<AudioColProp_Controller>();
    Frames(1);
    ASSERT_TRUE(sound->audioSource);
    ASSERT_TRUE(sound->audioClip);
    engine::AudioSource* first = sound->audioSource.get();
    AssetBundles_System::action.Invoke("AUDIO - WORLD");
    AssetBundles_System::action.Invoke("audio - world");
    AssetBundles_System::action.Invoke("audio - race");
    EXPECT_EQ(sound->audioSource.get(), first);
    EXPECT_EQ(prop->GetComponentsInChildren<engine::AudioSource>().size(), 1u);
    Started();
    sound->PlaySFX();
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"Impact_"});
}

TEST_F(RaceAudioWorldTest, APropWhoseBundleIsMissingPlaysNothing) {
    AssetBundles_System::references.clear();
    auto* sound = engine::GameObject::Create("cone")->AddComponent<AudioColProp_Controller>();
    Frames(1);
    sound->PlaySFX();
    EXPECT_FALSE(sound->audioSource);
    EXPECT_TRUE(Started().empty());
}

}  // namespace
}  // namespace race_audio_test
