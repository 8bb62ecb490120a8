// The one active camera, the shared output texture, per-layer cull distances and screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"
#include "toolkit/cameras/CameraCullingLayer.h"
#include "toolkit/cameras/Camera_Controller.h"

using engine::Camera;
using engine::GameObject;

namespace {

// Starts each test with an empty scene and the Null render backend at 64 by 48. The active camera
// and the output texture are statics of the controller class, so they outlive a test and have to
// be cleared here, or one test's choice would decide which cameras the next one sees enabled.
class CamerasTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
        engine::RenderOptions o;
        o.backend = engine::RenderOptions::Backend::Null;
        o.width = 64;
        o.height = 48;
        ASSERT_TRUE(engine::RenderSystem::Init(o));
        Camera_Controller::activeCamera.reset();
        Camera_Controller::renderTexture.reset();
    }
    void TearDown() override {
        // The clock is static too. The screenshot test replaces it with a fixed time, and clearing
        // it here happens even when that test stops at a failed assertion.
        Camera_Controller::return_ScreenShotTime.Clear();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // A camera with a controller on a new object; with `shared` the controller borrows that camera instead.
    Camera_Controller* Controlled(const char* name, Camera* shared = nullptr) {
        auto* go = GameObject::Create(name);
        Camera* cam = shared ? shared : go->AddComponent<Camera>();
        auto* ctl = go->AddComponent<Camera_Controller>();
        ctl->targetCamera = cam;
        ctl->UpdateCamera();  // the controller enabled before its reference was set in this test
        return ctl;
    }
};

TEST_F(CamerasTest, OnlyTheActiveCameraIsEnabled) {
    auto* a = Controlled("a");
    auto* b = Controlled("b");
    // Set_Camera reaches both controllers. Each compares its own target with the chosen camera, so
    // one call turns a on and b off.
    Camera_Controller::Set_Camera(a->targetCamera.get());
    EXPECT_TRUE(a->targetCamera->enabled());
    EXPECT_FALSE(b->targetCamera->enabled());
    Camera_Controller::Set_Camera(b->targetCamera.get());
    EXPECT_FALSE(a->targetCamera->enabled());
    EXPECT_TRUE(b->targetCamera->enabled());
    // Null matches neither target, so both cameras go dark.
    Camera_Controller::Set_Camera(nullptr);
    EXPECT_FALSE(a->targetCamera->enabled());
    EXPECT_FALSE(b->targetCamera->enabled());
}

TEST_F(CamerasTest, ControllersSharingACameraBothEnableIt) {
    auto* a = Controlled("a");
    // The object of b gets no camera of its own, and both controllers write the enabled flag of
    // the same one. Since both targets match the active camera, the order in which they are told
    // makes no difference.
    auto* b = Controlled("b", a->targetCamera.get());
    Camera_Controller::Set_Camera(a->targetCamera.get());
    EXPECT_TRUE(a->targetCamera->enabled());
    EXPECT_EQ(b->targetCamera.get(), a->targetCamera.get());
}

TEST_F(CamerasTest, OutputTextureFollowsTheScreenAndOnlyTheActiveOneDrawsIntoIt) {
    // Created at 16 by 16, unlike the 64 by 48 given to the render system, so the size checks pass
    // only if Set_RenderTexture resizes the texture it is handed.
    engine::RenderTexture out(16, 16);
    Camera_Controller::Set_RenderTexture(&out);
    EXPECT_EQ(out.width(), engine::Screen::width());
    EXPECT_EQ(out.height(), engine::Screen::height());
    auto* a = Controlled("a");
    // Set before Set_Camera, because the texture is handed out while a change of camera is being
    // applied. Controller b leaves the option alone and draws to the screen even when active.
    a->useOutputTexture = true;
    auto* b = Controlled("b");
    Camera_Controller::Set_Camera(a->targetCamera.get());
    EXPECT_EQ(a->targetCamera->targetTexture(), &out);
    Camera_Controller::Set_Camera(b->targetCamera.get());
    EXPECT_EQ(a->targetCamera->targetTexture(), nullptr);
    EXPECT_EQ(b->targetCamera->targetTexture(), nullptr);
}

TEST_F(CamerasTest, ControllerWithoutCameraLogsOnEveryChange) {
    GameObject::Create("empty")->AddComponent<Camera_Controller>();
    testing_support::LogCapture log;
    Camera_Controller::Set_Camera(nullptr);
    Camera_Controller::Set_Camera(nullptr);
    // One controller and two calls give two lines. Passing the same null again still counts as a
    // change.
    EXPECT_EQ(log.Count("NULL CAMERA"), 2);
}

TEST_F(CamerasTest, DisablingAControllerTurnsItsCameraOffAndStopsListening) {
    auto* a = Controlled("a");
    Camera_Controller::Set_Camera(a->targetCamera.get());
    a->SetEnabled(false);
    EXPECT_FALSE(a->targetCamera->enabled());
    // Choosing the camera again must not light it while its controller is disabled.
    Camera_Controller::Set_Camera(a->targetCamera.get());
    EXPECT_FALSE(a->targetCamera->enabled());
    // Enabling catches up with the current active camera by itself, with no further Set_Camera
    // call.
    a->SetEnabled(true);
    EXPECT_TRUE(a->targetCamera->enabled());
}

TEST_F(CamerasTest, CullingLayerAppliesAtStartAndOnRequest) {
    auto* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    auto* layers = go->AddComponent<CameraCullingLayer>();
    layers->cam = cam;
    layers->farClippingDistances[18] = 150;
    // The distances are set before the first frame, which is when the component copies them to the
    // camera.
    engine::Engine::RunFrame();
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[18], 150);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[0], 0);
    // The whole list is replaced, so layer 18 falling from 150 back to 0 shows that applying also
    // writes the zeros.
    layers->farClippingDistances.assign(engine::kLayerCount, 0);
    layers->farClippingDistances[31] = 80;
    layers->ApplyCullingDistances();
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[18], 0);
    EXPECT_FLOAT_EQ(cam->layerCullDistances()[31], 80);
}

TEST_F(CamerasTest, ScreenshotIsNamedByLocalTimeAndOverwritesWithinTheSameSecond) {
    // The name is built from local time while timegm reads the fields as UTC. Fixing the zone
    // makes the two agree wherever the test runs.
    setenv("TZ", "UTC", 1);
    tzset();
    std::tm t{};
    t.tm_year = 2025 - 1900;
    // Months count from 0 in std::tm, so 2 is March and appears as 03 in the name.
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(Camera_Controller::Return_ScreenShotName(t), "2025-03-03_14-05-09");
    std::time_t when = timegm(&t);
    // A frozen clock puts both shots below in the same second.
    Camera_Controller::return_ScreenShotTime.Set([when] { return when; });

    engine::RenderTexture out(64, 48);
    Camera_Controller::Set_RenderTexture(&out);
    auto* a = Controlled("a");
    a->useOutputTexture = true;
    Camera_Controller::Set_Camera(a->targetCamera.get());
    // The scene has nothing to draw, so a solid clear makes pixel (10, 10) equal this colour.
    a->targetCamera->backgroundColor = {1, 0, 0, 1};
    a->targetCamera->clearFlags = engine::CameraClearFlags::SolidColor;

    testing_support::LogCapture log;
    std::string path = a->ScrenShot();
    std::string want = dataDir + "/ScreenShots/2025-03-03_14-05-09.png";
    EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(want));
    EXPECT_TRUE(log.Contains("Took screenshot to: " + path));
    auto png = engine::ImageConversion::ReadFile(path);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 64);
    EXPECT_EQ(png->GetPixel(10, 10), (engine::Color{1, 0, 0, 1}));
    // After the shot the camera draws to the screen; the next change gives the texture back.
    EXPECT_EQ(a->targetCamera->targetTexture(), nullptr);
    Camera_Controller::Set_Camera(a->targetCamera.get());
    EXPECT_EQ(a->targetCamera->targetTexture(), &out);

    // Blue instead of red tells the second image from the first although the path is the same.
    a->targetCamera->backgroundColor = {0, 0, 1, 1};
    EXPECT_EQ(a->ScrenShot(), path);
    EXPECT_EQ(engine::ImageConversion::ReadFile(path)->GetPixel(10, 10), (engine::Color{0, 0, 1, 1}));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir + "/ScreenShots"))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

}  // namespace
