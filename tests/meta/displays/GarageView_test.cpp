// The garage manager and the main menu's view of it: the visuals switched off and on (jumping to the first
// waypoint's "Camera Pivot"), the return button's camera switch, entry points before the scene exists, and
// the camera blend between the menu pose and free look.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "meta/displays/garage/Garage_CameraController.h"
#include "meta/displays/garage/Garage_CameraPivot.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/displays/garage/Main_Garage.h"
#include "tests/support/TestSupport.h"
#include "toolkit/cameras/Camera_Controller.h"

using namespace engine;

namespace {

// A garage built by hand in place of the bundled scene: a waypoint with its "Camera Pivot" child,
// the camera rig, and a manager wired to both. The lamp stands for the objects that the visuals
// switch turns on and off.
class GarageViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Left inactive here; a test later makes it the active scene to see the garage take that
        // place back.
        SceneManager::CreateScene("Meta");
        SceneManager::SetActiveScene(SceneManager::CreateScene("Garage"));
        GameObject* root = GameObject::Create("Garage");
        GameObject* spot = GameObject::Create("Waypoint", root->transform());
        GameObject* pivotSpot = GameObject::Create("Camera Pivot", spot->transform());
        // The height of 3 differs from the rig's 0.4, which lets a test see that a jump does not
        // copy it.
        pivotSpot->transform()->SetLocalPosition({0.5f, 3, -1});
        pivotSpot->transform()->SetLocalEulerAngles({20, 130, 0});
        GameObject* rig = GameObject::Create("Camera Controller", root->transform());
        rig->transform()->SetLocalPosition({0, 0.4f, 0});
        GameObject* pivot = GameObject::Create("Pivot", rig->transform());
        GameObject* cam = GameObject::Create("Garage Camera", pivot->transform());
        controller = rig->AddComponent<Garage_CameraController>();
        controller->pivot = pivot->transform();
        controller->camT = cam->transform();
        GameObject* managerObject = GameObject::Create("Garage Manager");
        // Kept inactive until all its references are set, so the manager comes alive with its
        // cameras and waypoints in place.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<Garage_Manager>();
        manager->cameraController = controller;
        manager->garageCamera = cam->AddComponent<Camera>();
        manager->audioListener = cam->AddComponent<AudioListener>();
        manager->vCam = GameObject::Create("Garage VCam", root->transform())->AddComponent<VirtualCamera>();
        manager->waypoints = {spot->AddComponent<Garage_CameraPivot>()};
        effect = GameObject::Create("Lamp", root->transform());
        manager->go = {effect};
        managerObject->SetActive(true);
        Engine::RunFrame();
    }
    void TearDown() override {
        // The active camera is held statically, so it is cleared before the engine takes the
        // camera's object down.
        Camera_Controller::Set_Camera(nullptr);
        EngineTest::TearDown();
    }
    Garage_Manager* manager = nullptr;
    Garage_CameraController* controller = nullptr;
    GameObject* effect = nullptr;
};

TEST_F(GarageViewTest, SwitchingTheVisualsOffAndOnJumpsToTheCameraPivot) {
    EXPECT_EQ(Garage_Manager::instance.get(), manager);
    EXPECT_EQ(Camera_Controller::activeCamera.get(), manager->garageCamera.get()) << "active from its creation";
    Garage_Manager::Menu_EnableVisualGarage(false);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(controller->enabled() || manager->garageCamera->enabled() || manager->vCam->enabled());
    EXPECT_FALSE(Camera_Controller::activeCamera);
    // Turned away from the waypoint's yaw of 130, and the other scene made active, so that the
    // checks below can pass only if switching on restores both.
    controller->transform()->SetLocalEulerAngles({0, 300, 0});
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Meta"));
    Garage_Manager::Menu_EnableVisualGarage(true);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(controller->enabled() && manager->garageCamera->enabled() && manager->vCam->enabled());
    EXPECT_EQ(Camera_Controller::activeCamera.get(), manager->garageCamera.get());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Garage");
    // The jump spreads the pivot's pose over the rig: x and z (0.5 and -1) and the yaw of 130 go
    // to the controller's object, the pitch of 20 to its pivot. The zoom ends at 1, the far limit.
    const Vector3 at = controller->transform()->localPosition();
    EXPECT_NEAR(at.x, 0.5f, 1e-4);
    EXPECT_NEAR(at.y, 0.4f, 1e-4) << "its own height kept";
    EXPECT_NEAR(at.z, -1, 1e-4);
    EXPECT_NEAR(controller->transform()->localEulerAngles().y, 130, 1e-3);
    EXPECT_NEAR(controller->pivot->localEulerAngles().x, 20, 1e-3);
    EXPECT_FLOAT_EQ(controller->Return_ZoomValue(), 1);
}

TEST_F(GarageViewTest, TheReturnButtonFreezesTheCameraOnlyForAPageThatBlocksIt) {
    struct Case {
        bool open, blocks, on;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
    // The rows run on one manager. The first freezes the camera, so the second also shows that a
    // page which does not block thaws it again.
    for (const auto& c : cases) {
        Garage_Manager::Menu_ReturnButton(c.open, c.blocks);
        EXPECT_EQ(controller->enabled(), c.on);
        EXPECT_EQ(manager->garageCamera->enabled(), c.on);
        EXPECT_EQ(manager->vCam->enabled(), c.on);
    }
}

TEST_F(GarageViewTest, EntryPointsBeforeTheSceneExistsDoNothingAndAreNotRemembered) {
    DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(Garage_Manager::instance);
    Garage_Manager::Menu_ChangeCarElement("blue");
    Garage_Manager::Menu_ChangeCar("gomi");
    Garage_Manager::Menu_EnableVisualGarage(true);
    Garage_Manager::Menu_ReturnButton(true, true);
    // A manager created afterwards starts with an empty element and car name, which shows that the
    // calls above were dropped and not queued for it.
    GameObject* again = GameObject::Create("Garage Manager");
    auto* fresh = again->AddComponent<Garage_Manager>();
    EXPECT_EQ(fresh->element, "");
    EXPECT_EQ(fresh->carName, "");
}

TEST_F(GarageViewTest, LockingAtOnceSetsTheMenuPoseInOneStep) {
    Main_Garage view;
    // Yaw and pitch start well away from the menu pose, so a lock that did nothing would fail
    // below.
    controller->transform()->SetLocalEulerAngles({0, 75, 0});
    controller->pivot->SetLocalEulerAngles({-30, 0, 0});
    view.CamLocked(true);
    // The controller is already off before the first step; otherwise it could move the camera
    // while the view sets the pose.
    EXPECT_FALSE(controller->enabled());
    view.Step();
    EXPECT_FALSE(view.change);
    EXPECT_NEAR(controller->transform()->localPosition().y, 0.4f, 1e-5);
    // The menu pose has a yaw of -20 and a pitch of -10.2, which read back as 340 and 349.8.
    EXPECT_NEAR(controller->transform()->localEulerAngles().y, 340, 1e-3);
    EXPECT_NEAR(controller->pivot->localEulerAngles().x, 360 - 10.2f, 1e-3);
    EXPECT_NEAR(controller->camT->localPosition().x, -0.4f, 1e-5);
    EXPECT_NEAR(controller->camT->localPosition().z, 4.5f, 1e-5) << "the zoom takes the distance: far out";
    EXPECT_NEAR(controller->camT->localEulerAngles().y, 180, 1e-3);
}

TEST_F(GarageViewTest, AGradualUnlockTakesAboutTwentyFramesAndThenFreesTheCamera) {
    Main_Garage view;
    view.CamLocked(true);
    view.Step();
    // The first step finishes the lock. This one runs with no blend under way and lets the view
    // read the pose it will start from.
    view.Step();
    view.CamUnlocked(false);
    int frames = 0;
    // The view is a plain object, so the test steps it by hand after each frame. The cap keeps a
    // blend that never ends from hanging the test.
    while (view.change && frames < 100) {
        Engine::RunFrame();
        view.Step();
        ++frames;
        // Checked only while the blend goes on, because the step that ends it also enables the
        // controller.
        if (view.change) {
            EXPECT_FALSE(controller->enabled()) << "frame " << frames;
        }
    }
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 21);
    EXPECT_TRUE(controller->enabled());
    EXPECT_NEAR(controller->camT->localPosition().x, 0, 1e-5) << "the free-look pose";
}

TEST_F(GarageViewTest, AYawReadAs340TurnsTheShortWayOnUnlock) {
    Main_Garage view;
    view.CamLocked(true);
    view.Step();
    controller->SetEnabled(false);
    view.Step();  // no blend: the yaw of 340 is read as past the half turn
    EXPECT_FALSE(view.positiveY);
    view.CamUnlocked(false);
    // Each starts at the opposite end of the range, so the first yaw read replaces both. Equal
    // results of 340 then prove that the yaw stood still; a blend from 340 to -20, the same
    // direction, would have swung through almost a full turn.
    float lowest = 360, highest = 0;
    while (view.change) {
        Engine::RunFrame();
        view.Step();
        const float yaw = view.currentCamARot.y;
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_NEAR(lowest, 340, 1e-3) << "never swings through 0 to -20";
    EXPECT_NEAR(highest, 340, 1e-3);
    // Locking again from 350 read as −10 on the pivot keeps its side too.
    controller->pivot->SetLocalEulerAngles({-10, 0, 0});
    view.CamLocked(false);
    // The pivot reads back as 350, but the blend must hold it as -10: from there to the menu's
    // -10.2 is 0.2 degrees, while from 350 it would be 360.2.
    EXPECT_NEAR(view.camBRot.x, -10, 1e-3);
}

}  // namespace
