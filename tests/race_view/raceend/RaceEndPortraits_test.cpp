// The race-end screen's pictures from the built portrait bundles, drawn by OpenGL on Mesa's software renderer:
// each order row shows its car's portrait (the car's paint inside the row's car picture), and the message
// shows the driver's portrait of the model it names.
#include <gtest/gtest.h>


#include "content/cars/CarListSource.h"
#include "content/portraits/CarPortrait.h"
#include "content/portraits/ModelPortrait.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"
#include "race_view/raceend/RowView_RaceEndOrder.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Player.h"
#include "shell/launch/StartRace.h"
#include "tests/content/portraits/PortraitPixels.h"
#include "tests/race_view/raceend/RaceEndPictureFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"

namespace raceend_test {
namespace {
// Plays a whole race-end screen with real cars and judges it by counting pixels. SetUp loads the
// bundles and the car list, Cars turns the list's first entries into race data, and Finish plays
// that data through the HUD manager and returns a screenshot. RowPaint and Painted then count the
// pixels of an expected paint inside a picture's box on that shot. The boxes are read from the
// live screen, so they must be taken while the race that made the shot is still up.
class RaceEndPortraits : public RaceEndPictureTest {
protected:
    RaceEndPortraits() : RaceEndPictureTest({{"End_Finish", "FINISH"}}) {}
    void SetUp() override {
        RaceEndPictureTest::SetUp();
        // The bundles the boot loads, from the built content.
        AssetBundles_System::streamingAssetsPath = std::string(GAME_CONTENT_OUT) + "/Android";
        // Each load runs to its end before the next begins. A bundle that did not load stops the
        // test here with its name, instead of showing up later as a missing picture.
        for (const std::string name : {"ui_metagame", "ui_metagame_model_model1", "ui_metagame_model_model2",
                                        "ui_metagame_model_model3"}) {
            AssetBundles_System::AssetBundleLoader loader;
            auto load = loader.Load_AssetBundle(name, true);
            engine::Engine::RunUntilComplete(load, 600);
            ASSERT_TRUE(AssetBundles_System::Return_Reference(name)) << name;
        }
        std::string error;
        auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
        ASSERT_TRUE(list) << error;
        cars = *list;
    }
    void TearDown() override {
        // The lookups are static and outlive the fixture. Left filled, they would reach the next
        // test, and the test without lookups needs them empty.
        RaceData_Player::Return_ElementSprite.Clear();
        RaceData_ApproachIndicator::Return_ElementSprite.Clear();
        // Unloading is a task that needs engine frames, so it runs before the base fixture is torn
        // down.
        auto unload = AssetBundles_System::Unload_AssetBundles_All();
        engine::Engine::RunUntilComplete(unload, 60);
        RaceEndPictureTest::TearDown();
    }
    // A race of the list's first cars, on the main road (no elements), with the race's portrait lookup.
    IRaceHud_Manager::InitializeData Cars(int count, int playerCars, bool portraits) {
        IRaceHud_Manager::InitializeData d = Race(count, playerCars);
        // Race car i is list entry i. RowPaint counts on this when it takes the paint of cars[i]
        // for row i. The count must not exceed the list's length, which is not checked here.
        for (int i = 0; i < count; ++i) {
            d.cars[i] = cars[i].name;
            d.elements[i] = "";
        }
        // Splits the cars by position: with 4 cars and 1 player car, entry 0 is the player's and
        // entries 1 to 3 are the rivals'.
        d.playerCars.assign(d.cars.begin(), d.cars.begin() + playerCars);
        d.enemyCars.assign(d.cars.begin() + playerCars, d.cars.end());
        // The race launch's own picture lookups, as the shell sets them before a race.
        if (portraits) StartRace::Subs();
        return d;
    }
    // Runs the race-end screen to its continue button with the cars finishing in set-up order.
    std::unique_ptr<engine::Texture2D> Finish(const IRaceHud_Manager::InitializeData& d) {
        Start(d);
        // With four cars the places are worth 10 points, so these marks give thresholds of 5 + 4,
        // 5 + 5 and 5 + 6: 9, 10 and 11.
        manager->OnStarsPointsDifference(8, 10, 12);
        manager->OnOpenRaceEnd();
        const int n = static_cast<int>(d.cars.size());
        std::vector<int> places, points;
        // Four cars get places 1 to 4 and points 4 to 1, so finishing order equals set-up order.
        for (int i = 0; i < n; ++i) {
            places.push_back(i + 1);
            points.push_back(n - i);
        }
        RaceResultData result = Result(places, points, static_cast<int>(d.playerCars.size()));
        // Gives result entry i the name of set-up car i, so both describe the same car.
        for (int i = 0; i < n; ++i) result.carData[i].carName = d.cars[i];
        manager->OnAllCarsReachedEnd(&result);
        RunUntil([&] { return ContinueShown(); });
        EXPECT_TRUE(ContinueShown());
        // The condition never holds, so this plays a full half second more before the pixels are
        // read.
        RunUntil([] { return false; }, 0.5f);
        auto shot = std::make_unique<engine::Texture2D>(kW, kH);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    }
    static int Painted(const engine::Texture2D& shot, const Box& b, const engine::Color& paint) {
        // The box is clipped to the screen, as a picture may reach past its edge and GetPixel must
        // stay inside the shot: an x0 of -12 starts at 0.
        return portraits_test::PaintedPixels([&](int x, int y) { return shot.GetPixel(x, y); }, std::max(0, b.x0),
                                             std::max(0, b.y0), std::min(kW, b.x1), std::min(kH, b.y1), paint, 0.05f);
    }
    // For each row, its car's painted pixels inside the row's car picture.
    std::vector<int> RowPaint(const engine::Texture2D& shot, const IRaceHud_Manager::InitializeData& d) {
        std::vector<int> out;
        // Rows are indexed by set-up order, not by place; the finishing order lives in the list's
        // layout.
        const auto& rows = end->carsDataPanel->raceEndListView->rows;
        for (size_t i = 0; i < d.cars.size(); ++i) {
            const CarListEntry& car = cars[i];
            out.push_back(Painted(shot, BoxOf(rows[i]->carRenderImage.get()), CarPortrait::Paint(car, "")));
        }
        return out;
    }

    std::vector<CarListEntry> cars;
};

TEST_F(RaceEndPortraits, EachRowShowsItsCarsPortrait) {
    const auto d = Cars(4, 1, true);
    const auto shot = Finish(d);
    const std::vector<int> painted = RowPaint(*shot, d);
    for (size_t i = 0; i < painted.size(); ++i) EXPECT_GT(painted[i], 40) << "row of " << d.cars[i];
}

// The control for the test above: it shows that the paint counted there comes from the portrait
// and not from the row's own graphics.
TEST_F(RaceEndPortraits, WithoutThePortraitLookupTheRowsShowNoCar) {
    const auto d = Cars(4, 1, false);
    const auto shot = Finish(d);
    const std::vector<int> painted = RowPaint(*shot, d);
    for (size_t i = 0; i < painted.size(); ++i) EXPECT_LT(painted[i], 5) << "row of " << d.cars[i];
}

TEST_F(RaceEndPortraits, TheMessageShowsTheDriversPortraitOfItsModel) {
    for (int playerCars : {1, 4}) {
        SCOPED_TRACE(playerCars);
        const auto shot = Finish(Cars(4, playerCars, true));
        // Models count from 1. The range is checked before the index is used to look up the
        // model's colours.
        const int model = end->modelIndex;
        ASSERT_GE(model, 1);
        ASSERT_LE(model, ModelPortrait::kModels);
        AssetBundles_Image* image = end->messageModelImage.get();
        ASSERT_TRUE(image && image->Image());
        const Box b = BoxOf(image->Image());
        const int area = (b.x1 - b.x0) * (b.y1 - b.y0);
        ASSERT_GT(area, 1000) << "the portrait is on screen";
        const ModelPortrait::Look look = ModelPortrait::LookOf(model);
        // The limits scale with the picture: in a box of 100 by 100 pixels, the named model's
        // helmet needs more than 500 pixels and any other model's must stay under 100.
        EXPECT_GT(Painted(*shot, b, look.helmet), area / 20) << "model " << model << "'s helmet";
        for (int other = 1; other <= ModelPortrait::kModels; ++other) {
            if (other == model) continue;
            EXPECT_LT(Painted(*shot, b, ModelPortrait::LookOf(other).helmet), area / 100) << other;
        }
        // The old race is stopped and its manager released so that the next pass can start its own
        // within the same test.
        manager->Deactivate();
        manager.reset();
    }
}

}  // namespace
}  // namespace raceend_test
