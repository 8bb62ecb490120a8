// The car-unlock and crash-tutorial scenes of the built bundles on the software renderer: the unlock
// scene's camera shows the new car once the showing starts, and the crash tutorial's camera draws its two
// cars into the picture that the HUD's tutorial panel shows (a raw image standing in for the panel, wired
// as the HUD wires it: the scene's root camera "Camera - Crash Tutorial" and its target texture); and the
// stand-alone unlock demo publishing its configurations and showing its car on the unlock scene.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/car_unlock/CarUnlockDemo.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "meta/displays/crash_tutorial/CrashAnim.h"
#include "tests/meta/displays/DisplayPictures.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "engine/core/Application.h"
#include "shell/general/CarList_Config.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using namespace engine;

namespace {

// Adds nothing to the base class, which supplies LoadScene, RunFrames, RunUntil, Picture and
// Changed; the derived class gives these tests a suite name of their own.
class ScenePictures : public displays_test::DisplayPictureTest {};

TEST_F(ScenePictures, TheUnlockSceneShowsTheNewCar) {
    LoadScene("carunlock (metagame)", "CarUnlock");
    ASSERT_TRUE(CarUnlock_Manager::instance);
    CarUnlock_Manager* unlock = CarUnlock_Manager::instance.get();
    ASSERT_TRUE(unlock->cameraController && unlock->cameraController->targetCamera);
    Camera& camera = *unlock->cameraController->targetCamera;
    RunFrames(2);
    EXPECT_FALSE(camera.enabled()) << "no camera of the scene is live before a showing";
    // The baseline for Changed, so it has to be taken while the scene still has no car, before
    // Show is called.
    auto before = Picture(camera);
    int completions = 0;
    unlock->Show({{"acunanx", "red", 2}}, 2, 1, [&] { ++completions; });
    // Show only starts the work: the model is still loading when it returns, and a picture taken
    // before Return_Loading turns false could miss the car.
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    EXPECT_TRUE(camera.enabled()) << "the scene's camera became the live one";
    auto shown = Picture(camera);
    // The box is 60 by 30 pixels round the middle of the view, 1800 in all, so a count above 300
    // means that more than a sixth of it differs from the empty scene.
    const Change car = Changed(*before, *shown, kW / 2 - 30, kH / 2 - 20, kW / 2 + 30, kH / 2 + 10);
    EXPECT_GT(car.count, 300) << "the new car stands in the middle of the view";
    // The request above passes "red", yet the expected picture is blue all the same: the mean's
    // blue must lead its red by more than 0.05.
    EXPECT_GT(car.mean.b, car.mean.r + 0.05f) << "in its classic blue";
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 400)) << "the animation's end completes the screen";
    // Hands the model back, after which the display must no longer hold one.
    unlock->SendCarsBack();
    EXPECT_FALSE(unlock->carDisplay[0]->Return_Model());
}

TEST_F(ScenePictures, TheDemoShowsItsCarOnTheUnlockSceneWithItsConfigurationsAndSwitchesItselfOff) {
    using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;
    // Of the three qualities only 2 is expected to give the evo materials. The order 1, 2, 0 makes
    // the flag go on and then off again on the same display, so a value left over from the
    // previous car would show.
    struct Case {
        int quality;
        bool evo;
    } cases[] = {{1, false}, {2, true}, {0, false}};
    // GAME_BINARY_DIR has to be set in the environment: getenv returns null otherwise, and a
    // std::string can't be built from null.
    engine::Application::SetStreamingAssetsPath(std::string(std::getenv("GAME_BINARY_DIR")) + "/content_out");
    // Both configurations live on this test's stack while the demo publishes their addresses in
    // static pointers, which is why the pointers are set to null before the test ends.
    Audio_Config audio;
    AssetBundles_Config bundles;
    LoadScene("carunlock (metagame)", "CarUnlock");
    ASSERT_TRUE(CarUnlock_Manager::instance);
    CarUnlock_Manager* unlock = CarUnlock_Manager::instance.get();
    Camera& camera = *unlock->cameraController->targetCamera;
    RunFrames(2);
    // One baseline serves the three cases; each compares its own car with the same empty scene.
    auto before = Picture(camera);
    for (const auto& c : cases) {
        // A demo starts the object pool afresh: the last car goes back first.
        unlock->SendCarsBack();
        // The path and the post-processing switch are put back to "not set" in each round, so the
        // checks below pass only if this round's demo has set them, not an earlier one.
        AssetBundles_System::streamingAssetsPath.clear();
        PostProcessing_Pipeline_Manager::PostProcessingActive(false);
        GameObject* go = GameObject::Create("Demo");
        auto* demo = go->AddComponent<CarUnlockDemo>();
        // The demo's inputs are filled in between AddComponent and the first frame, before the
        // demo has had a frame to run in.
        demo->starsQuality = c.quality;
        demo->carList = CarList_Config::instance;
        demo->audioConfig = &audio;
        demo->config = &bundles;
        RunFrames(1);
        EXPECT_TRUE(go->activeSelf()) << "it waits for the first frame's end";
        // The object going inactive marks the end of the demo's own work; only then are the
        // published configurations checked.
        ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); })) << "quality " << c.quality;
        EXPECT_EQ(Audio_Config::instance, &audio);
        EXPECT_EQ(AssetBundles_Config::instance, &bundles);
        EXPECT_EQ(AssetBundles_System::streamingAssetsPath, engine::Application::streamingAssetsPath() + "/AssetBundles");
        EXPECT_TRUE(PostProcessing_Pipeline_Manager::PostProcessingActive());
        // The car's loading is waited for separately from the demo's switch-off, since the model,
        // its materials and the picture can be read only once it is done.
        ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
        CarDisplay_Manager* display = unlock->carDisplay[0].get();
        // The test never names a car to the demo, so this name comes from the demo's side or the
        // car list.
        EXPECT_EQ(display->Return_CurrentCarName(), "pahuanyra");
        ASSERT_NE(display->Return_Model(), nullptr);
        EXPECT_EQ(display->Return_Model()->section_Materials[0]->evo, c.evo) << "quality " << c.quality;
        EXPECT_EQ(unlock->starsQuality, c.quality);
        auto shown = Picture(camera);
        EXPECT_GT(Changed(*before, *shown, kW / 2 - 30, kH / 2 - 20, kW / 2 + 30, kH / 2 + 10).count, 300)
            << "the demo's car stands in the middle of the view";
    }
    unlock->SendCarsBack();
    Audio_Config::instance = nullptr;
    AssetBundles_Config::instance = nullptr;
    // The demo has turned post-processing on in static state, which would otherwise carry over
    // into later tests.
    PostProcessing_Pipeline_Manager::Reset();
}

TEST_F(ScenePictures, TheDemoWithoutAnUnlockSceneOnlyLogs) {
    // Made before the demo, so that the message is caught whichever frame it comes in.
    testing_support::LogCapture log;
    GameObject* go = GameObject::Create("Demo");
    go->AddComponent<CarUnlockDemo>()->carList = CarList_Config::instance;
    // With no CarUnlock scene loaded the demo must still finish and switch itself off, not wait
    // for a manager.
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }));
    EXPECT_TRUE(log.Contains("found no unlock scene"));
    Audio_Config::instance = nullptr;
    AssetBundles_Config::instance = nullptr;
    CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::Reset();
}

TEST_F(ScenePictures, TheCrashTutorialsPictureAppearsInTheTutorialPanel) {
    LoadScene("tutorial_element", "Crash Tutorial");
    Scene* scene = SceneManager::GetSceneByName("Crash Tutorial");
    ASSERT_NE(scene, nullptr);
    GameObject* cameraObject = scene->FindRoot("Camera - Crash Tutorial");
    ASSERT_NE(cameraObject, nullptr);
    Camera* camera = cameraObject->GetComponent<Camera>();
    ASSERT_TRUE(camera && camera->targetTexture()) << "the camera draws into a picture of its own";
    ASSERT_TRUE(CrashAnim::instance);
    // Both cars load on their own time, and the colour counts below need the two of them in the
    // picture.
    ASSERT_TRUE(RunUntil([] {
        return CrashAnim::instance->carDisplayA->Return_Model() && CrashAnim::instance->carDisplayB->Return_Model();
    }));

    // The tutorial panel: a raw image over a grey backdrop on an overlay canvas.
    GameObject* canvasObject = GameObject::Create("Canvas - Tutorial");
    canvasObject->AddComponent<ui::Canvas>();
    // With anchors and pivot at zero, anchoredPosition is the rectangle's corner and sizeDelta its
    // full size. The panel at {40, 30} sized {80, 45} therefore covers x 40 to 119 and y 30 to 74,
    // the same bounds that inPanel tests.
    auto place = [&](const char* name, Vector2 at, Vector2 size) {
        auto* rt = GameObject::Create(name, canvasObject->transform())->AddComponent<ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        rt->Apply();
        return rt->gameObject();
    };
    // Grey has equal red and blue, so a backdrop pixel showing inside the panel counts as neither
    // car.
    place("Backdrop", {0, 0}, {kW, kH})->AddComponent<ui::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    auto* panel = place("Crash Tutorial", {40, 30}, {80, 45})->AddComponent<ui::RawImage>();
    panel->SetTexture(camera->targetTexture());

    auto screen = [] {
        auto shot = std::make_unique<Texture2D>(kW, kH, TextureFormat::RGB24);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    };
    struct Colours {
        int blue = 0, red = 0, outside = 0;
    };
    auto count = [](const Texture2D& s) {
        Colours c;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color p = s.GetPixel(x, y);
                const bool inPanel = x >= 40 && x < 120 && y >= 30 && y < 75;
                if (!inPanel) {
                    // The tolerance absorbs rounding: 0.5 kept in eight bits is 127/255 or
                    // 128/255, about 0.002 off per channel, far below 0.03.
                    c.outside += Diff(p, {0.5f, 0.5f, 0.5f, 1}) > 0.03f;
                    continue;
                }
                // A pixel needs both a lead of 0.15 and a brightness of 0.35: blue 0.5 over red
                // 0.2 counts, blue 0.3 over red 0.1 is too dark. The two leads exclude each other,
                // so no pixel counts twice.
                c.blue += p.b > p.r + 0.15f && p.b > 0.35f;
                c.red += p.r > p.b + 0.15f && p.r > 0.35f;
            }
        return c;
    };
    CrashAnim::OnStartTutorialPhase(1);
    // Gives the camera's texture and then the canvas time to be drawn before the screen is read.
    RunFrames(3);
    const Colours running = count(*screen());
    EXPECT_GT(running.blue, 20) << "car A, acunanx, in its blue";
    EXPECT_GT(running.red, 20) << "car B, forustang, in its red";
    EXPECT_EQ(running.outside, 0) << "the picture stays inside the panel";
}

}  // namespace
