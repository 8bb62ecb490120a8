// The tier-up, car-unlock and options screens as the boot scene lays them out: the confirm buttons' lock
// and their one-tap guard, the unlock scene of the built bundle, and the options page's privacy block.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "meta/screens/MenuBase_CarUnlock.h"
#include "meta/screens/MenuBase_Options.h"
#include "meta/screens/MenuBase_TierUp.h"
#include "meta/screens/ScreenLayouts.h"
#include "shell/menu_options/Options_Manager.h"
#include "tests/meta/screens/ScreensFixture.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

using namespace screens_testing;

namespace {

// Builds each screen with its layout function, shows it through the menu manager, then advances
// frames and calls the confirm or back handlers as taps. The confirm tests count callbacks, so an
// ignored tap and a doubled one both show up as a wrong number. The car-unlock screen has the
// longest path: showing it loads a scene, the presentation there releases the texts, and a confirm
// unloads the scene before the confirm callback is counted.
class CarScreens : public ScreensTest {};

TEST_F(CarScreens, TierUpConfirmUnlocksAfterOneAndAQuarterSecondsAndTakesOneTap) {
    MenuBase_TierUp* tierUp = Add(screens::BuildTierUp(canvasObject));
    int confirms = 0;
    tierUp->onConfirmAction.Add([&] { ++confirms; });
    // The second showing proves that the timer, the lock and the one-tap guard all start afresh.
    // The count while locked equals the round number: 0 at first, then 1 left over from the first
    // round.
    for (int showing = 0; showing < 2; ++showing) {
        manager->ShowMenu("TierUp");
        tierUp->ApplyCar("acunanx", 2);
        EXPECT_EQ(tierUp->carText->text->text(), "Acunanx");
        EXPECT_EQ(tierUp->tierText->text(), "2");
        EXPECT_EQ(tierUp->timer, 0) << "every showing starts the card from 0";
        engine::Engine::RunFrames(70);
        EXPECT_FALSE(tierUp->button->Return_EnabledState());
        // The handler is called directly, past the button, so it has to refuse the tap by itself
        // while locked.
        tierUp->Call_Confirm();
        EXPECT_EQ(confirms, showing) << "locked";
        // Locked at 70 frames and open at 80, so the unlock must fall within these ten.
        engine::Engine::RunFrames(10);
        EXPECT_TRUE(tierUp->button->Return_EnabledState());
        tierUp->Call_Confirm();
        tierUp->Call_Confirm();
        EXPECT_EQ(confirms, showing + 1) << "a double tap confirms once";
        // Takes the card off the stack, so that the next round is a new showing and not a second
        // entry for a visible menu.
        manager->GoBack();
    }
}

TEST_F(CarScreens, OptionsHideThePrivacyBlockInARaceButKeepItsPlace) {
    MenuBase_Options* options = Add(screens::BuildOptions(canvasObject));
    manager->ShowMenu("Options");
    engine::Engine::RunFrame();
    ASSERT_TRUE(options->page) << "the shell's options page is hosted";
    auto* rect = options->privacyRectTransform.get();
    const auto before = rect->rect();
    // Goes into the race, out and in again, so both directions of the switch are checked. Zero
    // alpha with raycasts off makes the block invisible and untappable, while its object stays
    // active and keeps its size in the layout.
    for (bool inRace : {true, false, true}) {
        options->RaceMode(inRace);
        EXPECT_EQ(options->privacyCanvasGroup->alpha, inRace ? 0 : 1);
        EXPECT_EQ(options->privacyCanvasGroup->blocksRaycasts, !inRace);
        EXPECT_EQ(rect->rect().size(), before.size()) << "in its place";
        EXPECT_TRUE(rect->gameObject()->activeInHierarchy());
    }
    options->Call_Back();
    EXPECT_TRUE(manager->activeMenus.empty());
}

class CarUnlockScreen : public ScreensTest {
protected:
    // The callbacks are attached before a test shows the screen, so the end of loading cannot be
    // missed.
    void SetUp() override {
        ScreensTest::SetUp();
        UseCarContent();
        screen = Add(screens::BuildCarUnlock(canvasObject));
        screen->onCarUnlockLoadedAction.Add([this] { ++loaded; });
        screen->onConfirmAction.Add([this] { ++confirmed; });
    }
    MenuBase_CarUnlock* screen = nullptr;
    int loaded = 0, confirmed = 0;
};

TEST_F(CarUnlockScreen, LoadsTheUnlockSceneAndUnloadsItOnceForADoubleTap) {
    Meta().carTier = 2;
    Meta().Repair();
    manager->ShowMenu("CarUnlock");
    screen->ApplyCar(economy->CarName(), 2);
    EXPECT_EQ(screen->loading->alpha, 1) << "the overlay blocks while the scene loads";
    // This tap comes while the scene is still loading and must do nothing: loading still finishes,
    // and confirmed ends at 1 after the later taps.
    screen->Call_Confirm();
    // The frame limit turns a load that never ends into a failure instead of a hang.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return loaded == 1; }, 600)) << "the unlock scene loaded";
    EXPECT_TRUE(SceneLoader_System::Return_IsSceneLoaded(MenuBase_CarUnlock::SCENE));
    ASSERT_TRUE(CarUnlock_Manager::instance);
    EXPECT_EQ(screen->loading->alpha, 0);
    EXPECT_FALSE(screen->showTexts) << "the texts wait for the presentation";
    EXPECT_EQ(screen->pivotACanvasGroup->alpha, 0);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return screen->showTexts; }, 1200)) << "the presentation ended";
    // Gives the texts time to fade in, since their alpha was 0 until the presentation ended.
    engine::Engine::RunFrames(40);
    EXPECT_GT(screen->pivotACanvasGroup->alpha, 0.9f);
    EXPECT_EQ(screen->carText->text->text(), "Acunanx");
    screen->Call_Confirm();
    screen->Call_Confirm();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return confirmed > 0; }, 600));
    // The wait above ends at the first confirm; these extra frames give a wrong second one time to
    // arrive before the count is compared.
    engine::Engine::RunFrames(10);
    EXPECT_EQ(confirmed, 1) << "a double tap unloads once";
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded(MenuBase_CarUnlock::SCENE));
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded(MenuBase_CarUnlock::ASSET_BUNDLE));
}

TEST_F(CarUnlockScreen, AMissingUnlockSceneStillLetsThePlayerConfirm) {
    // Changed before the screen is shown, so its load looks in a folder without the unlock bundle.
    // The loaded callback must still come, or the player would be stuck behind the overlay.
    AssetBundles_System::streamingAssetsPath = dataDir + "/nothing";
    testing_support::LogCapture log;
    manager->ShowMenu("CarUnlock");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return loaded == 1; }, 600));
    // With no scene there is no presentation to end, so the texts are released as soon as loading
    // gives up.
    EXPECT_TRUE(screen->showTexts) << "nothing to wait for";
    screen->Call_Confirm();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return confirmed == 1; }, 600));
    EXPECT_EQ(screen->loading->alpha, 0);
}

}  // namespace
