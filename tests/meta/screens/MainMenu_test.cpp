// The main menu as the boot scene lays it out: stat upgrades against the coins, the markers and faces of a
// stat, the car-maxed event, the race button's content check, and the next race's track against the race
// builder's choice.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/screens/Main_Stat.h"
#include "meta/screens/Main_Stat_Slot.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/ScreenLayouts.h"
#include "shell/launch/StartRace.h"
#include "tests/meta/screens/ScreensFixture.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "wiring/MetaRaceEconomy.h"

using namespace screens_testing;

namespace {

// Presses the main menu's upgrade and race calls against the fixture's save data and economy, then
// reads the outcome from the save, the widgets' texts and alphas, and two callback counters. SetUp
// adds the callbacks before showing the menu, and pushes car and race data only after a frame has
// run, since the stats have no index before that. Expected prices come from the same economy
// object the tests read elsewhere, so they follow its tuning. A test that writes the save directly
// has to call the matching update before it looks at the widgets again.
class MainMenu : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        menu = Add(screens::BuildMainMenu(canvasObject));
        menu->onCarMaxedAction.Add([this] { ++maxed; });
        menu->onStartRaceAction.Add([this] { ++races; });
        manager->ShowMenu("MainMenu");
        engine::Engine::RunFrame();  // the menu starts: its stats learn their index and code
        menu->UpdateCarData();
        menu->UpdateRaceData();
    }
    // The arguments follow the stat index, 0 for speed up to 3 for nitro, so they match
    // OnUpgrade(i) and Return_Level(i). Only the save changes here; the menu's widgets are not
    // refreshed.
    void Levels(int a, int b, int c, int d) {
        MetaData_Car& car = Meta().Car();
        car.stat_Speed = a;
        car.stat_Acceleration = b;
        car.stat_Handling = c;
        car.stat_Nitro = d;
    }
    Main_Stat& Stat(int i) { return *menu->stats[static_cast<size_t>(i)]; }
    // Priced from the stat's present level, so this is what the next upgrade costs. Call it before
    // OnUpgrade to learn the charge; called afterwards it gives the following level's price.
    int Cost(int i) { return economy->Return_Cost(static_cast<float>(Meta().carTier), Meta().Return_Level(i)); }
    // An absent scene, an absent popup and an inactive popup all count as closed, so this can be
    // asked before any popup has been opened.
    bool DownloadPopupOpen() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::GameObject* popup = scene ? scene->FindRoot(AssetBundleDownloader::POPUP_UID) : nullptr;
        return popup && popup->activeInHierarchy();
    }
    MenuBase_Main* menu = nullptr;
    int maxed = 0, races = 0;
};

TEST_F(MainMenu, AnUpgradeNeedsTheWholeCostAndSpendsIt) {
    struct Case {
        const char* what;
        // A value of 0 or more is subtracted from the cost. -1 is no amount but a marker for an
        // empty wallet.
        int short_;  // coins below the cost
        bool upgraded;
    } cases[] = {{"exactly the cost", 0, true}, {"one coin short", 1, false}, {"nothing", -1, false}};
    for (const Case& c : cases) {
        // The first case raises stat 1 to level 1; without this reset the later cases would start
        // there, at another price.
        Levels(0, 0, 0, 0);
        const int cost = Cost(1);
        Meta().coins = c.short_ < 0 ? 0 : cost - c.short_;
        // A refused upgrade must leave this amount as it was. The accepted one starts with exactly
        // the cost, so it must end at 0.
        const int before = Meta().coins;
        menu->OnUpgrade(1);
        EXPECT_EQ(Meta().Return_Level(1), c.upgraded ? 1 : 0) << c.what;
        EXPECT_EQ(Meta().coins, c.upgraded ? 0 : before) << c.what;
        EXPECT_EQ(Meta().bonusPower, c.upgraded ? economy->upgradeBonusPlayerPower : 0) << c.what;
        // The first case earns the bonus, and left in place it would fail the next ones, which
        // expect 0 after a refusal.
        Meta().bonusPower = 0;
    }
    // One level on one stat, with the other three at 0, must not count as a maxed car.
    EXPECT_EQ(maxed, 0);
}

TEST_F(MainMenu, TheCostOnTheButtonIsTheNextLevelsAndAFullStatShowsItsMaxFace) {
    const int slots = economy->Return_CarTierStatSlots();
    // The steps below buy exactly twice and then expect a full stat, so they hold only for a tier
    // of two slots. Another count stops the test here instead of failing in each later check.
    ASSERT_EQ(slots, 2) << "the first tier of the game's economy";
    Meta().coins = 100000;
    EXPECT_EQ(Stat(0).costText->text(), std::to_string(Cost(0)));
    EXPECT_EQ(Stat(0).buttonUpgradeCanvasGroup->alpha, 1);
    menu->OnUpgrade(0);
    // Cost(0) is asked again after the purchase and now prices level 1, so the text must have been
    // refreshed by OnUpgrade itself; the test calls no update.
    EXPECT_EQ(Stat(0).costText->text(), std::to_string(Cost(0))) << "the second level's price";
    menu->OnUpgrade(0);
    EXPECT_EQ(Stat(0).costText->text(), "0");
    EXPECT_EQ(Stat(0).buttonUpgradeCanvasGroup->alpha, 0);
    EXPECT_EQ(Stat(0).buttonMaxCanvasGroup->alpha, 1);
    EXPECT_FALSE(Stat(0).button->Return_EnabledState());
    // The third press comes with the stat already at its two slots. Both the level and the coins
    // are compared, so a press that charged without raising the level would be caught too.
    const int coins = Meta().coins;
    menu->OnUpgrade(0);
    EXPECT_EQ(Meta().Return_Level(0), slots) << "a full stat buys nothing";
    EXPECT_EQ(Meta().coins, coins);
}

TEST_F(MainMenu, MarkersShowTheLevelsAndHideThoseTheTierDoesNotHave) {
    struct Case {
        int level, slots;
        // One letter per marker from left to right. For level 2 of 3, markers 0 and 1 are
        // unlocked, marker 2 is locked and the last two are hidden: UUL--. When the level reaches
        // the slots, 3 of 3, the unlocked ones all turn to the max face: MMM--.
        const char* faces;  // U unlocked, L locked, M max, - hidden (out of the layout)
    } cases[] = {{0, 3, "LLL--"}, {2, 3, "UUL--"}, {3, 3, "MMM--"}, {3, 4, "UUUL-"}, {4, 4, "MMMM-"}, {5, 5, "MMMMM"}};
    for (const Case& c : cases) {
        // Progress is called directly, so slot counts other than the current tier's can be shown
        // without changing the save.
        Stat(2).Progress(c.level, c.slots);
        std::string faces;
        for (auto& slot : Stat(2).slots) {
            // The layout flag is read before the alphas, so a face left visible on a hidden marker
            // by an earlier case does not matter. A marker in the layout with no face at full
            // alpha gives a question mark, which matches no expected string.
            const bool out = slot->layoutElement->ignoreLayout;
            faces += out                                    ? '-'
                     : slot->unlockedCanvasGroup->alpha == 1 ? 'U'
                     : slot->maxCanvasGroup->alpha == 1      ? 'M'
                     : slot->lockedCanvasGroup->alpha == 1   ? 'L'
                                                             : '?';
        }
        EXPECT_EQ(faces, c.faces) << c.level << " of " << c.slots;
    }
}

TEST_F(MainMenu, MaxingTheFourthStatRaisesCarMaxedOnce) {
    const int slots = economy->Return_CarTierStatSlots();
    // Three stats are full and the fourth is one level short, so a single purchase completes the
    // car.
    Levels(slots, slots, slots, slots - 1);
    Meta().coins = 100000;
    menu->OnUpgrade(3);
    EXPECT_EQ(Meta().Return_Level(3), slots);
    EXPECT_EQ(maxed, 1);
    // Every stat is pressed again, since a repeated callback could come from any of the four.
    for (int i = 0; i < 4; ++i) menu->OnUpgrade(i);
    EXPECT_EQ(maxed, 1) << "a maxed car buys nothing more and is not maxed again";
}

TEST_F(MainMenu, StatLabelsAndTheCarShowTheirTextsInTheCurrentLanguage) {
    EXPECT_EQ(Stat(0).labelText->text->text(), "Speed");
    EXPECT_EQ(Stat(3).labelText->text->text(), "Nitro");
    EXPECT_EQ(menu->carNameText->text->text(), "Gomi");
    EXPECT_EQ(menu->tierText->text(), "1");
    EXPECT_EQ(menu->worldText->text->text(), "Coast");
    EXPECT_EQ(menu->raceText->text(), "1");
}

TEST_F(MainMenu, CoastStartsAtOnceAnotherWorldWithMissingBundlesOpensTheDownload) {
    // With nothing cached, a content check would hold the first race back, so the count of 1 below
    // shows that the coast skips the check.
    ASSERT_FALSE(AssetBundles_System::IsManifestBundleReady()) << "no content server: nothing is cached";
    menu->Call_Race();
    EXPECT_EQ(races, 1) << "the built-in world needs no content check";
    EXPECT_EQ(menu->worldCanvasGroup->alpha, 0) << "the world block hides as the race starts";
    EXPECT_FALSE(DownloadPopupOpen());

    // The content server lists the city's bundles, with their sizes; none is cached.
    ListOnServer({"visual_city", "gameplay_city"}, 2000);
    Meta().worldTier = 2;  // city
    // The first start left the world block hidden. This update reads the new tier and brings the
    // block back, which the next line confirms before the second start.
    menu->UpdateRaceData();
    EXPECT_EQ(menu->worldCanvasGroup->alpha, 1);
    menu->Call_Race();
    engine::Engine::RunFrame();
    // Still the coast's start from above; the city's call added none.
    EXPECT_EQ(races, 1) << "no race without the world's content";
    ASSERT_TRUE(DownloadPopupOpen());
    auto* popup = engine::SceneManager::GetActiveScene()
                      ->FindRoot(AssetBundleDownloader::POPUP_UID)
                      ->GetComponent<AssetBundleDownloader>();
    EXPECT_TRUE(popup->requireDownloadPanel->activeSelf()) << "the player is asked first";
    // Two bundles of 2000 KB make 4000 KB, and 4000 / 1024 = 3.906, shown with two decimals as
    // 3.91.
    EXPECT_EQ(popup->requiredKbText->text(), "Download 3.91mb");
    EXPECT_EQ(popup->bundles, (std::vector<std::string>{"visual_city", "gameplay_city"}));
}

// The menu's picture and the race that starts come from two separate calls, Return_NextTrack and
// Return_RaceInitData. If they disagreed, the player would be shown one track and driven to
// another, so both are asked about the same save in each case.
TEST_F(MainMenu, TheNextRaceShowsTheTrackTheRaceBuilderWillUse) {
    MetaRaceEconomy raceEconomy;
    StartRace::economy = &raceEconomy;
    struct Case {
        int race, worldTier, done;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {7, 1, 5}, {8, 1, 5}, {12, 2, 4}, {40, 5, 9}};
    for (const Case& c : cases) {
        Meta().race = c.race;
        Meta().carTier = Meta().worldTier = c.worldTier;
        Meta().worldTierRacesComplete = c.done;
        // Runs after the fields are written and before either side reads them, so both work from
        // the same repaired save.
        Meta().Repair();
        const auto [world, track] = MenuBase_Main::Return_NextTrack();
        const RaceInitializeData built = StartRace::Return_RaceInitData().data;
        // Guards the read of tracks[0] below, and holds the builder to a single track per race.
        ASSERT_EQ(built.tracks.size(), 1u);
        EXPECT_EQ(world, built.world) << "race " << c.race;
        EXPECT_EQ(track, built.tracks[0]) << "race " << c.race << " after " << c.done << " races in the tier";
    }
    // The static pointer refers to an object on this test's stack, so it must not outlive the
    // test.
    StartRace::economy = nullptr;
}

}  // namespace
