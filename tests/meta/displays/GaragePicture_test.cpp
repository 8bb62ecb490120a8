// The garage scene of the built "garage" bundle on the software renderer: the car in its colours standing in
// the middle of the view with its mirrored reflection showing through the floor below it, and an orbit drag
// changing the car's outline; and the main menu's load of the scene, which only logs when it fails.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_CameraController.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/displays/garage/Main_Garage.h"
#include "tests/meta/displays/DisplayPictures.h"

using namespace engine;

namespace {

class GaragePicture : public displays_test::DisplayPictureTest {
protected:
    void SetUp() override {
        DisplayPictureTest::SetUp();
        LoadScene("garage", "Garage");
        ASSERT_TRUE(Garage_Manager::instance) << "the scene's manager woke";
        garage = Garage_Manager::instance.get();
        view.CamLocked(true);
        view.Step();
        view.CamUnlocked(true);
        view.Step();
    }
    // Shows the car (or none) and lets the camera settle.
    void Show(const std::string& car) {
        view.ShowCar(car);
        ASSERT_TRUE(RunUntil([&] { return !garage->carDisplay->Return_Loading(); }));
        RunFrames(3);
    }
    Camera& camera() { return *garage->garageCamera; }
    Garage_Manager* garage = nullptr;
    Main_Garage view;
};

TEST_F(GaragePicture, TheCarStandsInTheMiddleInItsOwnColour) {
    Show("");
    auto empty = Picture(camera());
    struct Case {
        const char* car;
        bool blue;
    } cases[] = {{"acunanx", true}, {"forustang", false}};
    for (const auto& c : cases) {
        Show(c.car);
        auto shown = Picture(camera());
        const Change middle = Changed(*empty, *shown, kW / 2 - 25, kH / 2 - 12, kW / 2 + 25, kH / 2 + 12);
        EXPECT_GT(middle.count, 400) << c.car << " fills the middle";
        // The body's classic paint: blue for the one, red for the other.
        const float blueOverRed = middle.mean.b - middle.mean.r;
        EXPECT_GT(c.blue ? blueOverRed : -blueOverRed, 0.05f) << c.car;
        EXPECT_EQ(Changed(*empty, *shown, 0, kH - 8, 8, kH).count, 0) << "the corner shows the room either way";
    }
}

TEST_F(GaragePicture, TheMirroredReflectionShowsThroughTheFloorUnderTheCar) {
    Show("acunanx");
    auto withReflection = Picture(camera());
    garage->carDisplay->haveReflection = false;
    Show("forustang");
    Show("acunanx");
    auto without = Picture(camera());
    // The band under the car: only the reflection changes it.
    const Change under = Changed(*without, *withReflection, 0, 0, kW, kH / 2 - 8, 0.03f);
    EXPECT_GT(under.count, 150) << "the reflection shows below the car";
    EXPECT_GT(under.mean.b, under.mean.r) << "in the car's own blue";
    const Change car = Changed(*without, *withReflection, 0, kH / 2 + 8, kW, kH, 0.03f);
    EXPECT_EQ(car.count, 0) << "the car itself looks the same";
}

TEST_F(GaragePicture, AnOrbitDragChangesTheCarsOutline) {
    auto owned = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource* script = owned.get();
    Input::SetSource(std::move(owned));
    Show("acunanx");
    auto before = Picture(camera());
    Vector2 finger{80, 60};
    script->SetFinger(0, finger);
    Engine::RunFrame();
    for (int i = 0; i < 60; ++i) {
        finger.x += 40;
        script->SetFinger(0, finger);
        Engine::RunFrame();
    }
    script->LiftFinger(0);
    RunFrames(2);
    auto after = Picture(camera());
    EXPECT_GT(Changed(*before, *after, kW / 2 - 30, kH / 2 - 15, kW / 2 + 30, kH / 2 + 15).count, 300);
    Input::SetSource(nullptr);
}

// Pixels where the one car stands and the other does not, each against the empty garage.
int OutlineDifference(const Texture2D& empty, const Texture2D& a, const Texture2D& b) {
    using P = displays_test::DisplayPictureTest;
    int count = 0;
    for (int y = 0; y < P::kH; ++y)
        for (int x = 0; x < P::kW; ++x) {
            const bool inA = P::Diff(empty.GetPixel(x, y), a.GetPixel(x, y)) > 0.08f;
            const bool inB = P::Diff(empty.GetPixel(x, y), b.GetPixel(x, y)) > 0.08f;
            count += inA != inB;
        }
    return count;
}

TEST_F(GaragePicture, CarsOfAlmostOneSizeShowOutlinesOfTheirOwn) {
    Show("");
    auto empty = Picture(camera());
    struct Case {
        const char* a;
        const char* b;
    } cases[] = {{"solvix", "veltrano"}, {"solvix", "zentaro"}, {"corvash", "feributef8"}};
    // Each picture once the car's arrival bounce has ended.
    auto settled = [&](const char* car) {
        Show(car);
        RunFrames(150);
        return Picture(camera());
    };
    for (const auto& c : cases) {
        auto a = settled(c.a);
        auto b = settled(c.b);
        auto again = settled(c.a);
        EXPECT_LT(OutlineDifference(*empty, *a, *again), 10) << c.a << " looks the same when shown again";
        EXPECT_GT(OutlineDifference(*empty, *a, *b), 800) << c.a << " and " << c.b;
    }
}

class GarageLoad : public displays_test::DisplayTest {};

TEST_F(GarageLoad, TheMenuLoadsTheGarageWithTheTierCarAndAFailedLoadOnlyLogs) {
    struct Case {
        bool bundle;
        bool loaded;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        if (c.bundle) {
            ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle("garage")));
        }
        testing_support::LogCapture log;
        Main_Garage view;
        view.currentCar = "none yet";
        ASSERT_TRUE(RunUntil(view.LoadAsync())) << "the task completes either way";
        EXPECT_EQ(static_cast<bool>(Garage_Manager::instance), c.loaded);
        EXPECT_EQ(log.Contains("Loading the garage failed"), !c.loaded);
        if (c.loaded) {
            EXPECT_EQ(view.currentCar, "") << "the tier car: no economy published, no car";
            EXPECT_FALSE(view.activated) << "locked on the menu pose";
        }
    }
}

}  // namespace
