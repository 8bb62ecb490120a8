// The main road in one process, headless, with the screens as the boot scene lays them out: the boot, the
// splash at 100, a pointer tap on its prompt, the main menu with the tier car in the garage, the race
// button, the loading screen, the race on automatic driving to its end, the result screen with the reward,
// its continue, the interstitial the cadence asks for from the local ad back end, and the main menu again;
// the progress record and the analytics log after one race and after three.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/controller/BootSceneScreens.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "toolkit/audio/AudioPiece_Music.h"
#include "toolkit/audio/Audio_System.h"
#include "tests/meta/mainroad/MetaRoad.h"

namespace {

using mainroad_testing::MetaRoadTest;

class MainRoad : public MetaRoadTest {
protected:
    MetaScreens* screens() override { return &bootScreens; }
    MetaBootScene::AddScreens addScreens() override { return bootScreens.Builder(); }

    // The first object of that name below a screen.
    static engine::GameObject* Named(MenuBase* screen, const std::string& name) {
        if (!screen || !screen->mainGO) return nullptr;
        for (auto* t : screen->mainGO->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    // The boot up to the main menu through a tap on the splash's prompt.
    void ToMainMenu() {
        GameManager* gm = Boot();
        ASSERT_TRUE(gm && gm->booted()) << (gm ? gm->stopReason() : "no boot manager");
        engine::GameObject* prompt = Find("Splash/Tap To Start");
        ASSERT_NE(prompt, nullptr);
        ASSERT_EQ(prompt->GetComponent<engine::ui::CanvasGroup>()->alpha, 1) << "the prompt shows at 100";
        ASSERT_TRUE(TapOn(prompt));
        ASSERT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    }
    RaceResult RaceByTaps() {
        return RunRace([this] { EXPECT_TRUE(TapOn(Named(bootScreens.main.get(), "RaceButton"))); },
                       [this] { EXPECT_TRUE(TapOn(Named(bootScreens.raceResult.get(), "TapToContinue"))); });
    }

    // The menu music from the content: the piece of "Music - Menu" on the music source, playing.
    static bool MenuMusicPlays() {
        engine::AudioSource* source = Audio_System::musicSource.get();
        AudioPiece_Music* piece = Audio_System::Return_ActiveMusic();
        return source && source->isPlaying() && source->clip && source->clip->name() == "Menu Music" && piece &&
               piece->name == "Menu";
    }

    // An effect source playing that piece with its clip.
    static bool Sounding(const std::string& container, const std::string& piece) {
        for (size_t i = 0; i < Audio_System::audioSources.size(); ++i) {
            engine::AudioSource* s = Audio_System::audioSources[i].get();
            if (s && s->isPlaying() && s->clip && Audio_System::activeSource_Container[i] == container &&
                Audio_System::activeSource_Piece[i] == piece)
                return true;
        }
        return false;
    }

    BootSceneScreens bootScreens;
};

TEST_F(MainRoad, OneRaceFromTheSplashBackToTheMainMenuPaysItsReward) {
    ToMainMenu();
    // The garage shows the first tier's car under the menu.
    engine::Engine::RunUntil([] {
        return Garage_Manager::instance && Garage_Manager::instance->carDisplay &&
               Garage_Manager::instance->carDisplay->Return_CurrentCarName() == "gomi";
    }, 600);
    ASSERT_TRUE(Garage_Manager::instance && Garage_Manager::instance->carDisplay);
    EXPECT_EQ(Garage_Manager::instance->carDisplay->Return_CurrentCarName(), "gomi");

    resultRewardText = [this] {
        auto* result = bootScreens.raceResult.get();
        return result && result->rewardValueText ? result->rewardValueText->text() : std::string();
    };
    const RaceResult r = RaceByTaps();
    ASSERT_TRUE(r.finished);
    EXPECT_GT(r.reward, 0);
    EXPECT_EQ(r.shownReward, std::to_string(r.reward)) << "the result screen shows the reward";
    EXPECT_TRUE(r.interstitial) << "the default cadence shows one after the first race of a new record";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    const MetaData saved = Saved();
    EXPECT_EQ(saved.race, 2);
    EXPECT_EQ(saved.coins, 20 + r.reward);
    EXPECT_EQ(RaceEvents(), (std::vector<std::string>{"level_load", "level_start", "level_end", "earn_virtual_currency"}));
    EXPECT_TRUE(MenuMusicPlays()) << "the menu music again on the main menu";
}

TEST_F(MainRoad, TheMenuMusicPlaysOnTheMainMenuAndStopsWhenTheRaceStarts) {
    EXPECT_FALSE(Audio_System::Return_ActiveMusic());
    ToMainMenu();
    EXPECT_TRUE(MenuMusicPlays());
    EXPECT_GT(Audio_System::musicSource->volume, 0);
    ASSERT_TRUE(TapOn(Named(bootScreens.main.get(), "RaceButton")));
    EXPECT_TRUE(Sounding("UI (Menu)", "Click")) << "the button's click";
    ASSERT_TRUE(engine::Engine::RunUntil([] { return RaceManager::instance && RaceManager::instance->activated; }, 30000));
    EXPECT_FALSE(MenuMusicPlays()) << "the menu music stops for the race";
    engine::AudioSource* source = Audio_System::musicSource.get();
    EXPECT_FALSE(source && source->isPlaying() && source->clip && source->clip->name() == "Menu Music");
}

TEST_F(MainRoad, ThreeRacesAddUp) {
    ToMainMenu();
    int coins = 20;
    std::vector<std::string> events;
    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        const RaceResult r = RaceByTaps();
        ASSERT_TRUE(r.finished);
        coins += r.reward;
        EXPECT_EQ(r.interstitial, race != 2);
        const MetaData saved = Saved();
        EXPECT_EQ(saved.race, race + 1);
        EXPECT_EQ(saved.coins, coins);
        for (const char* e : {"level_load", "level_start", "level_end", "earn_virtual_currency"}) events.push_back(e);
    }
    EXPECT_EQ(RaceEvents(), events);
}

}  // namespace
