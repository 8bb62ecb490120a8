// The unlock card of the built scene "CarUnlock", filled by a showing of a car from the built catalogue:
// hidden while the cars are placed, then the car's name, power, element, card sprite and stars, the stars
// starting 0.8, 1.0, 1.2 and 1.4 s after the animation starts; an evolved car's card takes its element's
// card material, badge, shine and evolved star, and the next plain showing drops them again. The second car
// of a showing of two gets the small floating card, and the scene's camera sees through the field of view
// chosen for the screen and the number of cars.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "meta/displays/car_unlock/HeroInfoCreation.h"
#include "meta/displays/car_unlock/HeroInfoCreationMini.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "meta/displays/car_unlock/StarAnimation.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"
#include "tests/meta/displays/DisplayFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

using namespace engine;

namespace {

// Loads the card bundle and the unlock scene, drives the scene's manager with showings, and reads
// back what the big card, the small card and the camera hold. The fixture puts its own economy,
// saved data and language into global singletons before the scene loads, and TearDown takes them
// out again. A test hands its records to Show and runs frames until the manager stops loading, the
// moment the animation starts. It then checks fields at once, or counts the stars' times from that
// moment.
class CarUnlockCard : public displays_test::DisplayTest {
protected:
    // The singletons are set first, then the bundles are loaded, and the scene comes last. A
    // failed ASSERT leaves SetUp early: the test body is then skipped but TearDown still runs,
    // possibly with unlock still null.
    void SetUp() override {
        DisplayTest::SetUp();
        Language_System::Set_Language("English", std::map<std::string, std::string>{{"level", "Level"}});
        economy.defaultPower = 100;
        // A plain pointer into this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        Meta_Config::instance = &economy;
        MetaData::instance = std::make_unique<MetaData>();
        // Added to the default power of 100, this gives the 112 expected in the card's power text.
        MetaData::instance->bonusPower = 12;
        ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle(HeroInfoCreation::CARD_BUNDLE)));
        ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle("carunlock (metagame)")));
        ASSERT_TRUE(RunUntil(SceneLoader_System::LoadSceneAndSetActive("CarUnlock")));
        ASSERT_TRUE(CarUnlock_Manager::instance);
        unlock = CarUnlock_Manager::instance.get();
        ASSERT_TRUE(unlock->heroInfoCreation) << "the scene's manager knows its card";
        card = unlock->heroInfoCreation.get();
        // A car of the catalogue that is neither its first nor its last.
        const auto& cars = CarList_Config::instance->vehicles;
        // With three or more cars, size / 2 is an inner index: 3 cars give index 1, 4 give index
        // 2. The tests with two cars take the front of the list as their second car, so the two
        // differ.
        ASSERT_GE(cars.size(), 3u);
        car = cars[cars.size() / 2]->name();
    }
    void TearDown() override {
        if (unlock) unlock->SendCarsBack();
        LoadRace::ResetStarts();
        MetaData::instance.reset();
        Meta_Config::instance = nullptr;
        Language_System::Reset();
        DisplayTest::TearDown();
    }
    // Shows one car and runs until the animation starts; the time it started.
    float ShowAndStart(const CarUnlock_Manager::CarCreationData& record, int stars, int quality) {
        unlock->Show({record}, stars, quality, {});
        EXPECT_FALSE(card->gameObject()->activeSelf()) << "no card while the car is placed";
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The time is read in the same frame in which loading ended, so star
        // times count from there.
        EXPECT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
        return Time::time();
    }
    // Runs 120 frames, about 2 s at 60 frames a second, which covers the latest start of 1.4 s. A
    // star that has not started by then keeps its -1.
    std::vector<float> StarStarts(float shown) {
        std::vector<float> starts(card->starAnimations.size(), -1);
        for (int f = 0; f < 120; ++f) {
            Engine::RunFrame();
            // The test for a negative value keeps the first frame in which the star was seen
            // started; later frames do not overwrite it.
            for (size_t i = 0; i < starts.size(); ++i)
                if (starts[i] < 0 && card->starAnimations[i]->Return_Started()) starts[i] = Time::time() - shown;
        }
        return starts;
    }
    Meta_Config economy;
    CarUnlock_Manager* unlock = nullptr;
    HeroInfoCreation* card = nullptr;
    std::string car;
};

TEST_F(CarUnlockCard, AShowingFillsTheCardWithItsCarAndStartsItsStarsOneAfterAnother) {
    // The record holds the car, its element, its stars, then the evolved and the waste flag. The
    // stars and the star quality of the whole showing are passed beside it.
    const float shown = ShowAndStart({car, "blue", 4, false, false}, 4, 1);
    ASSERT_TRUE(card->gameObject()->activeInHierarchy()) << "the card comes with the animation";
    EXPECT_EQ(card->carNameText->text(), Language_System::Return_StringFromXmlWithCode(car));
    EXPECT_EQ(card->powerText->text(), "112") << "the default power and the saved bonus";
    EXPECT_EQ(card->levelText->text(), "Level 1");
    EXPECT_EQ(card->substanceCard->SpriteName(), "hc_blue");
    ASSERT_NE(card->substanceCard->Image()->sprite(), nullptr) << "the card sprite of the scene's bundle";
    EXPECT_EQ(card->elementImage->sprite(), static_cast<Object*>(LoadRace::Return_ElementIcon("blue")));
    // Without this check the comparison above would also pass if both the icon and the image's
    // sprite were null.
    EXPECT_NE(card->elementImage->sprite(), nullptr);
    EXPECT_FALSE(card->evo->activeSelf());
    EXPECT_FALSE(card->cardBackgroundShiny->enabled());
    EXPECT_EQ(card->carImage->material(), nullptr);
    EXPECT_EQ(card->stars, 4);

    const std::vector<float> starts = StarStarts(shown);
    // A fatal check, since the loop below indexes four entries whatever the vector's size.
    ASSERT_EQ(starts.size(), 4u);
    const float expected[] = {0.8f, 1.0f, 1.2f, 1.4f};
    // Starts are sampled once a frame, so one may be seen up to 1/60 s late; the extra 1e-4
    // absorbs float rounding.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(starts[i], expected[i], 1 / 60.0f + 1e-4) << "star " << i;
    EXPECT_TRUE(card->Return_StarsComplete());
    EXPECT_EQ(card->starAnimations[0]->starImage->sprite(), static_cast<Object*>(LoadRace::Return_StarIcon(1))) << "the gold star";
}

TEST_F(CarUnlockCard, AnEvolvedCarsCardTakesItsElementsMaterialAndThePlainCardDropsIt) {
    // The order matters, as all cases run on the same card. Purple has no material of its own and
    // follows dark, so a material left over from dark would fail there; the plain green at the end
    // must drop the evolved badge and shine that purple switched on.
    struct Case {
        std::string element;
        bool evo;
        const char* material;  // none: no material
        const char* cardSprite;
    } cases[] = {{"green", true, "Card Evo - Green", "hc_greenEvo"},
                 {"dark", true, "Card Evo - Dark", "hc_darkEvo"},
                 {"purple", true, nullptr, "hc_purpleEvo"},
                 {"green", false, nullptr, "hc_green"}};
    AssetBundles_Reference* menu = AssetBundles_System::Return_Reference(HeroInfoCreation::CARD_BUNDLE);
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        ShowAndStart({car, c.element, 2, c.evo, false}, 2, c.evo ? 2 : 1);
        Material* want = c.material ? menu->Return_Material(c.material) : nullptr;
        // A material missing from the bundle would make want null, and the comparison below would
        // then pass on a card without any material.
        if (c.material) {
            ASSERT_NE(want, nullptr) << c.material;
        }
        EXPECT_EQ(card->carImage->material(), want) << c.element << " " << c.evo;
        EXPECT_EQ(card->substanceCard->SpriteName(), c.cardSprite);
        EXPECT_EQ(card->evo->activeSelf(), c.evo);
        EXPECT_EQ(card->cardBackgroundShiny->enabled(), c.evo);
        // 70 frames are about 1.17 s, past the first star's start at 0.8 s.
        RunFrames(70);
        EXPECT_EQ(card->starAnimations[0]->starImage->sprite(), static_cast<Object*>(LoadRace::Return_StarIcon(c.evo ? 2 : 1)))
            << "the evolved star for an evolved showing";
        EXPECT_FALSE(card->starAnimations[2]->show) << "two stars only";
    }
}

TEST_F(CarUnlockCard, AWasteCardShowsNeitherPowerNorLevelAndAShowingOfNoCarsLeavesTheCardHidden) {
    // The waste flag overrides the element: "red" leaves no trace in the sprite name, which is
    // "hc_waste".
    ShowAndStart({car, "red", 1, false, true}, 1, 0);
    EXPECT_EQ(card->substanceCard->SpriteName(), "hc_waste");
    EXPECT_EQ(card->powerText->text(), "");
    EXPECT_EQ(card->levelText->text(), "");
    EXPECT_TRUE(card->starsBackground->gameObject()->activeSelf());

    // An empty showing still goes through loading and has to finish it. The card was visible from
    // the waste showing just before, so this also proves that it gets hidden.
    unlock->Show({}, 0, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "no car, no card";
}

TEST_F(CarUnlockCard, AShowingOfTwoCarsFloatsASmallCardOverTheSecondAndAShowingOfOneHidesIt) {
    // The small cards are offset by one from the cars: index 0 belongs to the second record.
    ASSERT_EQ(unlock->heroInfoCreationMini.size(), 1u) << "one small card, for the second car";
    HeroInfoCreationMini* mini = unlock->heroInfoCreationMini[0].get();
    ASSERT_NE(mini, nullptr);
    const std::string second = CarList_Config::instance->vehicles.front()->name();
    // The second car is evolved while the showing's star quality is 1. Its badge is therefore on,
    // yet its stars are expected with icon 1: the icon follows the quality, not the car's flag.
    unlock->Show({{car, "blue", 3, false, false}, {second, "red", 3, true, false}}, 3, 1, {});
    EXPECT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    EXPECT_EQ(card->carNameText->text(), Language_System::Return_StringFromXmlWithCode(car)) << "the big card: the first car";
    EXPECT_EQ(mini->carNameText->text(), Language_System::Return_StringFromXmlWithCode(second));
    EXPECT_EQ(mini->elementImage->sprite(), static_cast<Object*>(LoadRace::Return_ElementIcon("red")));
    EXPECT_TRUE(mini->evoImage->gameObject()->activeSelf());
    EXPECT_TRUE(mini->newCarText->gameObject()->activeSelf());
    for (size_t i = 0; i < mini->stars.size(); ++i) {
        EXPECT_EQ(mini->stars[i]->gameObject()->activeSelf(), i < 3) << "star " << i;
        if (i < 3) {
            EXPECT_EQ(mini->stars[i]->sprite(), static_cast<Object*>(LoadRace::Return_StarIcon(1)));
        }
    }
    // 20 frames are a third of a second, longer than the fade.
    RunFrames(20);
    EXPECT_FLOAT_EQ(mini->canvasGroup->alpha, 1) << "faded in within a quarter of a second";

    // The small card is fully visible at this point, so a showing of one car has to fade it out,
    // not just leave it alone.
    ShowAndStart({car, "blue", 3, false, false}, 3, 1);
    RunFrames(20);
    EXPECT_FALSE(mini->show);
    EXPECT_FLOAT_EQ(mini->canvasGroup->alpha, 0) << "one car: no small card";
}

TEST_F(CarUnlockCard, TheScenesCameraSeesThroughTheFieldOfViewChosenForTheScreenAndTheCars) {
    ASSERT_TRUE(unlock->cameraController && unlock->cameraController->targetCamera);
    const Camera* camera = unlock->cameraController->targetCamera.get();
    const std::string second = CarList_Config::instance->vehicles.front()->name();
    // 1280 x 720 is about 1.78 wide to high and 1024 x 768 is 1.33. The first case returns at the
    // end to show that neither the narrow screen's 48 nor the second car's wider view sticks.
    struct Case {
        int width, height;
        bool two;
        float fieldOfView;
    } cases[] = {{1280, 720, false, 30}, {1280, 720, true, 31.5f}, {1024, 768, true, 48}, {1280, 720, false, 30}};
    for (const Case& c : cases) {
        // The size is set before Show, because the field of view is chosen for the showing.
        ui::Display::SetSize(c.width, c.height);
        std::vector<CarUnlock_Manager::CarCreationData> records{{car, "blue", 3, false, false}};
        if (c.two) records.push_back({second, "red", 3, false, false});
        unlock->Show(records, 3, 1, {});
        ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
        // One more frame lets the chosen value reach the camera that renders, which is what is
        // read here.
        Engine::RunFrame();
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView) << c.width << " x " << c.height << (c.two ? ", two cars" : "");
    }
}

}  // namespace
