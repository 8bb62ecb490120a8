// The car display on the game's built car bundles: models and reflections borrowed from and returned to
// the pool, the pool topped up to what one display takes, bundles loaded once for two displays, the newest
// of overlapping assignments shown, the bounce restarted by a new car or a tap, and bad car names.
#include "meta/displays/car_display/CarDisplay_Manager.h"

#include <gtest/gtest.h>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "meta/displays/car_display/CarDisplay_CameraGyro.h"
#include "tests/meta/displays/DisplayFixture.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

using namespace engine;

namespace {

// Shows cars on real displays and checks the result through the display, its container and the
// pool counts. A display loads the bundle "car - <name>", borrows a model and, if wanted, a
// reflection from the pool of that car, and parents them to carContainer; changing the car,
// showing an empty name or disabling the display returns them. Pools and bundles are shared
// between displays and looked up by name, so tests compare counts or first put a pool into a known
// state. Loading is asynchronous, so most steps run frames until a task or condition is done.
class CarDisplayTest : public displays_test::DisplayTest {
protected:
    // haveReflection is set before the first assignment, because it decides whether a display
    // takes one entity or two from the pool.
    CarDisplay_Manager* MakeDisplay(const char* name = "Car Display", bool reflection = true) {
        GameObject* go = GameObject::Create(name);
        GameObject* container = GameObject::Create("Car Container", go->transform());
        auto* d = go->AddComponent<CarDisplay_Manager>();
        d->carContainer = container->transform();
        d->haveReflection = reflection;
        return d;
    }
    // True means that the assignment ended within the frames RunUntil allows, not that a car is on
    // show: an empty or unknown name gives true as well.
    bool Show(CarDisplay_Manager* d, const std::string& car, bool evo = false) {
        return RunUntil(d->AssignCarAsync(car, "red", false, evo, false));
    }
    // May return null for a car that has no pool, so a caller that cannot be sure of one checks
    // first.
    static GameObjectPool_EntityData* Pool(const std::string& car) {
        return GameObjectPool_System::Return_EntityData_ByPrefabName(car);
    }
    // Counts the bounce starts of every model of the car's pool from now on.
    int* CountBounces(const std::string& car) {
        // The references include entities that are lent out, so models on display are hooked too.
        // Only those that exist at this moment are hooked, and a second call for the same car
        // would count each bounce twice.
        for (auto& e : Pool(car)->references)
            if (auto* m = dynamic_cast<CarVisualsModel_Controller*>(e.get()))
                m->onSuspentionVendorEvent.Add([this] { ++bounces; });
        return &bounces;
    }
    int bounces = 0;
};

TEST_F(CarDisplayTest, ACarIsShownWithItsReflectionAndAnEmptyNameGivesThemBack) {
    CarDisplay_Manager* d = MakeDisplay();
    ASSERT_TRUE(Show(d, "acunanx"));
    ASSERT_TRUE(d->model && d->modelReflection);
    EXPECT_FALSE(d->Return_Loading());
    EXPECT_EQ(d->Return_CurrentCarName(), "acunanx");
    EXPECT_EQ(d->model->transform()->parent(), d->carContainer.get());
    // The reflection is the same model turned upside down by a negative y scale and set 0.05 below
    // the container's origin.
    EXPECT_EQ(d->modelReflection->transform()->localScale(), Vector3(1, -1, 1));
    EXPECT_FLOAT_EQ(d->modelReflection->transform()->localPosition().y, -0.05f);
    EXPECT_EQ(Pool("acunanx")->Return_ReferencesInPoolCount(), 0) << "both of its entities are lent";
    EXPECT_NEAR(d->model->Return_WheelHigh(2)->localEulerAngles().y, 30, 1e-3) << "steered";

    // Showing no car is the way to empty a display. The resting count goes from 0 to 2, which
    // accounts for the model and the reflection.
    ASSERT_TRUE(Show(d, ""));
    EXPECT_FALSE(d->model || d->modelReflection);
    EXPECT_EQ(d->Return_CurrentCarName(), "");
    EXPECT_EQ(Pool("acunanx")->Return_ReferencesInPoolCount(), 2);
    EXPECT_EQ(d->carContainer->childCount(), 0);
}

TEST_F(CarDisplayTest, GomiSitsHigherAndItsReflectionLowerAndWheelsCanPointAhead) {
    CarDisplay_Manager* d = MakeDisplay();
    // Both settings are made before the car is shown, since they are used when it is placed.
    d->gomiBonusY = 0.3f;
    d->rotateFrontWheels = false;
    ASSERT_TRUE(Show(d, "gomi"));
    EXPECT_FLOAT_EQ(d->model->transform()->localPosition().y, 0.3f);
    // The bonus raises the car and lowers its mirror image by the same amount: -0.05 - 0.3 =
    // -0.35.
    EXPECT_FLOAT_EQ(d->modelReflection->transform()->localPosition().y, -0.35f);
    for (int wheel : {2, 3}) EXPECT_NEAR(d->model->Return_WheelHigh(wheel)->localEulerAngles().y, 0, 1e-4);
}

// With a reflection the display fills the pool up to two: 2, 1, 0 and 0 entities are created for
// 0, 1, 2 and 3 resting. Without one it creates a single entity for 0 resting and also for 1
// resting, so the number is not simply the need minus what rests.
TEST_F(CarDisplayTest, ThePoolIsToppedUpToWhatOneDisplayTakes) {
    struct Case {
        bool reflection;
        int resting, created;
    } cases[] = {{true, 0, 2}, {false, 0, 1}, {true, 1, 1}, {false, 1, 1}, {true, 2, 0}, {true, 3, 0}};
    // The bundle is loaded ahead of the display, because the pool can only be filled beforehand
    // from the template entity inside it.
    ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle("car - forustang")));
    auto* templateEntity = AssetBundles_System::Return_Reference("car - forustang")
                               ->Return_GameObject("forustang")
                               ->GetComponent<GameObjectPool_Entity>();
    ASSERT_NE(templateEntity, nullptr);
    for (const auto& c : cases) {
        // Removes what the round before left, so that the resting count starts from nothing.
        GameObjectPool_System::DeletePoolEntity("forustang");
        if (c.resting > 0) {
            auto* record = GameObjectPool_System::Return_Entity_ByCreation(templateEntity);
            ASSERT_TRUE(RunUntil(GameObjectPool_System::CreatePoolEntitiesAsync(record, c.resting)));
        }
        // Taken after the filling, so the difference below counts only what the display created.
        // With 0 resting there may be no pool yet, which counts as 0.
        const int before = Pool("forustang") ? Pool("forustang")->Return_TotalCount() : 0;
        CarDisplay_Manager* d = MakeDisplay("Display", c.reflection);
        ASSERT_TRUE(Show(d, "forustang"));
        EXPECT_EQ(Pool("forustang")->Return_TotalCount() - before, c.created)
            << c.resting << " resting, reflection " << c.reflection;
        // The models hang under the display's container, so they go back to the pool before the
        // display is destroyed; otherwise they would be destroyed along with it.
        d->SendCurrentCarBack();
        DestroyImmediate(d->gameObject());
    }
}

TEST_F(CarDisplayTest, TwoDisplaysAskingForOneCarLoadItsBundleOnce) {
    int loads = 0;
    // Kept in a variable so that the same delegate can be removed later, as it refers to a local
    // counter. The comparison adds 1 for this bundle and 0 for others.
    Delegate<void(const std::string&)> count([&](const std::string& name) { loads += name == "car - kazumi"; });
    AssetBundles_System::action.Add(count);
    CarDisplay_Manager* a = MakeDisplay("A");
    CarDisplay_Manager* b = MakeDisplay("B");
    // No frame is run between the two calls, so the second request arrives before the first
    // display has been waited for.
    a->AssignCar("kazumi", "red", false, false, false);
    b->AssignCar("kazumi", "blue", false, false, false);
    ASSERT_TRUE(RunUntil([&] { return !a->Return_Loading() && !b->Return_Loading(); }));
    AssetBundles_System::action.Remove(count);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(a->model && a->modelReflection && b->model && b->modelReflection)
        << "neither goes without a model that the other took";
    EXPECT_NE(a->model.get(), b->model.get());
}

TEST_F(CarDisplayTest, OfTwoOverlappingAssignmentsTheNewestIsShown) {
    CarDisplay_Manager* d = MakeDisplay();
    // Both assignments start before any frame is run, which makes them overlap.
    auto older = d->AssignCarAsync("solvix", "red", false, false, false);
    auto newer = d->AssignCarAsync("maraudo", "red", false, false, false);
    ASSERT_TRUE(RunUntil(newer));
    ASSERT_TRUE(RunUntil(older)) << "the older one ends too, so whoever awaits it goes on";
    // A few extra frames give a late result of the older assignment the chance to appear, so the
    // checks below would catch it.
    RunFrames(3);
    EXPECT_EQ(d->Return_CurrentCarName(), "maraudo");
    ASSERT_TRUE(d->model);
    // rfind from position 0 tests for a prefix, so a suffix in the name of a pooled object does
    // not matter.
    EXPECT_EQ(d->model->gameObject()->name().rfind("maraudo", 0), 0u);
    EXPECT_FALSE(d->Return_Loading());
    EXPECT_EQ(d->carContainer->childCount(), 2) << "only the newest car and its reflection";
    // The older assignment may be dropped before its pool exists. If there is a pool, the resting
    // count must equal the total, so nothing is still lent.
    if (auto* solvix = Pool("solvix")) {
        EXPECT_EQ(solvix->Return_ReferencesInPoolCount(), solvix->Return_TotalCount()) << "the older car is all back";
    }
}

TEST_F(CarDisplayTest, TheSameCarAgainKeepsItsBounceAndAnotherCarRestartsIt) {
    CarDisplay_Manager* d = MakeDisplay();
    ASSERT_TRUE(Show(d, "acunanx"));
    // Hooked after the first showing, when the pool's models exist and their first bounce is no
    // longer counted.
    int* starts = CountBounces("acunanx");
    ASSERT_TRUE(Show(d, "acunanx", true));
    EXPECT_EQ(*starts, 0);
    // The hooks sit on the models of acunanx, so the bounce of this car is not counted. The 2
    // below comes from the hooked pair being borrowed again.
    ASSERT_TRUE(Show(d, "forustang"));
    ASSERT_TRUE(Show(d, "acunanx"));
    EXPECT_EQ(*starts, 2) << "the model and its reflection";
}

TEST_F(CarDisplayTest, ATapRestartsTheBounceButNotWithinFourTenthsOfASecond) {
    // Input takes ownership of the source, and the raw pointer is kept to steer it. The pointer is
    // valid only until the source is replaced at the end of the test.
    auto owned = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource* script = owned.get();
    Input::SetSource(std::move(owned));
    CarDisplay_Manager* d = MakeDisplay();
    ASSERT_TRUE(Show(d, "acunanx"));
    int* starts = CountBounces("acunanx");
    // The finger is down for one frame and up in the next, so the display sees a press and a
    // release and the next tap counts as a new one.
    auto tap = [&] {
        script->SetFinger(0, {100, 100});
        Engine::RunFrame();
        script->LiftFinger(0);
        Engine::RunFrame();
    };
    tap();
    EXPECT_EQ(*starts, 2) << "the model and its reflection";
    EXPECT_GT(d->suspentionTimer, 0.3f);
    RunFrames(5);
    tap();
    EXPECT_EQ(*starts, 2) << "too soon";
    // Waits for the lock to run out rather than for a number of frames, so the test does not
    // depend on the frame length. The next tap then adds 2 to the 2 from before.
    RunUntil([&] { return d->suspentionTimer <= 0; });
    script->Tap(KeyCode::Space);
    Engine::RunFrame();
    EXPECT_EQ(*starts, 4) << "the space key taps too";
    Input::SetSource(nullptr);
}

TEST_F(CarDisplayTest, ACarWithoutBundleOrTemplateIsLoggedAndLeavesTheDisplayEmptyAndReady) {
    CarDisplay_Manager* d = MakeDisplay();
    // A car is on show first, so the failure also has to remove it and not merely leave an empty
    // display empty.
    ASSERT_TRUE(Show(d, "acunanx"));
    testing_support::LogCapture log;
    ASSERT_TRUE(Show(d, "nosuchcar"));
    EXPECT_TRUE(log.Contains("No template of the car nosuchcar in the bundle car - nosuchcar"));
    EXPECT_FALSE(d->Return_Loading()) << "a caller waiting for the display goes on";
    EXPECT_EQ(d->Return_CurrentCarName(), "");
    EXPECT_FALSE(d->model);
    ASSERT_TRUE(Show(d, "acunanx")) << "and the display takes the next car";
    EXPECT_TRUE(d->model);
}

TEST_F(CarDisplayTest, DisablingGivesTheCarBackAndEnablingBorrowsItAgain) {
    CarDisplay_Manager* d = MakeDisplay();
    ASSERT_TRUE(Show(d, "acunanx"));
    d->gameObject()->SetActive(false);
    EXPECT_EQ(Pool("acunanx")->Return_ReferencesInPoolCount(), 2);
    d->gameObject()->SetActive(true);
    // Enabling works at once, without a frame in between. It borrows the model alone and not the
    // reflection, so one of the two entities stays in the pool and the container has one child.
    EXPECT_EQ(Pool("acunanx")->Return_ReferencesInPoolCount(), 1);
    EXPECT_EQ(d->carContainer->childCount(), 1);
    d->gameObject()->SetActive(false);
    EXPECT_EQ(Pool("acunanx")->Return_ReferencesInPoolCount(), 2) << "nothing stays lent";
}

TEST_F(CarDisplayTest, TheGyroTiltStaysWithinItsBounds) {
    auto owned = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource* script = owned.get();
    Input::SetSource(std::move(owned));
    script->SetAccelerometer(true);
    GameObject* rig = GameObject::Create("Gyro");
    auto* gyro = rig->AddComponent<CarDisplay_CameraGyro>();
    gyro->pivotX = GameObject::Create("X", rig->transform())->transform();
    gyro->pivotY = GameObject::Create("Y", gyro->pivotX->gameObject()->transform())->transform();
    Engine::RunFrame();
    // The tilt starts in the middle of each range: -15 lies halfway between -25 and -5, and -20
    // halfway between -40 and 0.
    EXPECT_FLOAT_EQ(gyro->rotX, -15);
    EXPECT_FLOAT_EQ(gyro->rotY, -20);
    // The rows build on each other. The first two push the tilt to opposite ends of both ranges,
    // and the third has no acceleration and must leave it where the second put it.
    struct Case {
        Vector3 g;
        float x, y;
    } cases[] = {{{3, 3, 0}, -5, 0}, {{-3, -3, 0}, -25, -40}, {{0, 0, 0}, -25, -40}};
    for (const auto& c : cases) {
        script->SetAcceleration(c.g);
        RunFrames(120);
        EXPECT_FLOAT_EQ(gyro->rotX, c.x);
        EXPECT_FLOAT_EQ(gyro->rotY, c.y);
        // Euler angles are read back as positive values, so a tilt of -5 is compared as 355 and
        // -25 as 335.
        EXPECT_NEAR(gyro->pivotX->localEulerAngles().x, c.x < 0 ? c.x + 360 : c.x, 1e-3);
    }
    Input::SetSource(nullptr);
}

}  // namespace
