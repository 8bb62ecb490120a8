// Pictures through the race camera rig drawn by the OpenGL back end off screen on the software renderer:
// the chase camera frames the car from behind, the photo-finish camera looks at the cars arriving at the
// line, and rain drops sit on the lens in a rainy climate.
#include <gtest/gtest.h>

#include <cstdlib>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "content/race_camera/RaceCameraContent.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/anim/Animator.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_References.h"
#include "race_view/camera_effects/RaceCameraEffects_Manager.h"
#include "race_view/camera_effects/RaceCameraEffects_References.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "tests/content/car_showcase/ShowcasePicture.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

constexpr int kW = 160, kH = 120;

class CameraPictureTest : public showcase_testing::ShowcasePictureTest {
protected:
    CameraPictureTest() : ShowcasePictureTest(kW, kH, 1) {}
    void SetUp() override {
        ShowcasePictureTest::SetUp();
        if (HasFatalFailure()) return;
        show->camera->SetEnabled(false);
        assets = RaceCameraContent::Build();
        rig = Instantiate(*assets.rig)->GetComponent<RaceCamera_References>();
        rig->Initialize();
        car = show->cars[0].model->transform();
        for (auto* c : {&rig->raceVirtualCamera, &rig->destroyVirtualCamera})
            if (auto* v = RaceCamera_References::As(*c)) {
                v->virtualCamera->follow = car;
                v->virtualCamera->lookAt = car;
            }
        rig->brain->defaultBlend.style = CameraBlendStyle::Cut;
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) rig->brain->ManualUpdate(1.0f / 60);
    }
    std::unique_ptr<Texture2D> Picture() {
        auto back = testing_support::CameraPicture(*rig->sceneCamera.get(), kW, kH);
        if (const char* dir = std::getenv("CAMERA_PICTURES")) {
            static int n = 0;
            std::string path = std::string(dir) + "/camera_" + std::to_string(n++) + ".png";
            const auto png = ImageConversion::EncodeToPNG(*back);
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), f);
                std::fclose(f);
            }
        }
        return back;
    }
    static float Diff(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    static int Changed(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1, float t = 0.1f) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Diff(a.GetPixel(x, y), b.GetPixel(x, y)) > t;
        return n;
    }
    RaceCameraAssets assets;
    RaceCamera_References* rig = nullptr;
    Transform* car = nullptr;
};

TEST_F(CameraPictureTest, TheChaseCameraFramesTheCarFromBehind) {
    RaceCamera_References::As(rig->raceVirtualCamera)->Enable(false);
    Settle();
    // The view stands behind the car.
    EXPECT_LT(glm::dot(rig->sceneCamera->transform()->position() - car->position(), car->forward()), -4);
    auto withCar = Picture();
    show->cars[0].model->ModelEnableState_All(false);
    auto without = Picture();
    // Rows count from the bottom: the car fills the lower middle of the frame, not its top or its sides.
    const int lowerMiddle = Changed(*withCar, *without, kW / 3, 0, 2 * kW / 3, kH / 2);
    EXPECT_GT(lowerMiddle, 400);
    EXPECT_LT(Changed(*withCar, *without, 0, 3 * kH / 4, kW, kH), lowerMiddle / 10);
    EXPECT_EQ(Changed(*withCar, *without, 0, 0, 10, kH), 0);
    EXPECT_EQ(Changed(*withCar, *without, kW - 10, 0, kW, kH), 0);
}

// The intro camera riding the camera pivot as the countdown runs: it sees the car from its front first and from
// behind at the hand-over, with the car in the middle of the frame both times.
TEST_F(CameraPictureTest, TheIntroSweepsFromTheCarsFrontToBehindItWithTheCarInTheFrame) {
    RaceCameraIntro intro = RaceCameraContent::BuildIntro();
    RaceCameraContent::AddCameraCar(*car->gameObject(), intro.controller.get());
    auto* proxy = car->gameObject()->GetComponentInChildren<RaceCameraCar_Controller>(true);
    ASSERT_TRUE(proxy && proxy->animator && proxy->camPivot);
    VirtualCameraReferences* initial = RaceCamera_References::As(rig->initialVirtualCamera);
    initial->Enable(false);
    struct Shot {
        std::unique_ptr<Texture2D> withCar, without;
        float ahead = 0;  // how far in front of the car the camera stands
    };
    auto shoot = [&](float seconds) {
        proxy->animator->Play("Intro", seconds / RaceCameraContent::kIntroSeconds);
        const Transform* pivot = proxy->camPivot.get();
        initial->virtualCamera->transform()->SetPositionAndRotation(pivot->position(), pivot->rotation());
        Settle();
        Shot shot;
        shot.ahead = glm::dot(rig->sceneCamera->transform()->position() - car->position(), car->forward());
        show->cars[0].model->ModelEnableState_All(true);
        shot.withCar = Picture();
        show->cars[0].model->ModelEnableState_All(false);
        shot.without = Picture();
        show->cars[0].model->ModelEnableState_All(true);
        return shot;
    };
    const Shot start = shoot(0), end = shoot(RaceCameraContent::kIntroSeconds - 0.05f);
    EXPECT_GT(start.ahead, 3) << "the intro starts in front of the car";
    EXPECT_LT(end.ahead, -5) << "the intro ends behind the car";
    for (const Shot* shot : {&start, &end}) {
        SCOPED_TRACE(shot == &start ? "start" : "end");
        EXPECT_GT(Changed(*shot->withCar, *shot->without, kW / 4, kH / 8, 3 * kW / 4, 3 * kH / 4), 400)
            << "the car is not in the middle of the frame";
    }
    EXPECT_GT(Changed(*start.withCar, *end.withCar, 0, 0, kW, kH), 1000) << "the camera did not move round the car";
}

TEST_F(CameraPictureTest, ThePhotoFinishCameraLooksAtTheCarsArrivingAtTheLine) {
    // The finish line 6 m ahead of the car on its road.
    TrackLayout layout;
    LaidWaypoint w;
    w.position = car->position() + car->forward() * 6.0f;
    w.rotation = car->rotation();
    w.finish = true;
    layout.waypoints.push_back(w);
    auto setTemplate = RaceCameraContent::WorldCameraSet(0, layout, layout);
    auto* set = Instantiate(*setTemplate)->GetComponent<RaceCameraWorld_SceneReferences>();
    Engine::RunFrame();
    set->EnableTrack(0, false);
    RaceCamera_References::As(rig->raceVirtualCamera)->Enable(false);
    testing_support::LogCapture log;  // the car has no body here: no sensor sees it
    set->Return_CurrentTrack()->closeFinish->ActivateCloseFinish();
    Settle();
    EXPECT_EQ(rig->brain->ActiveVirtualCamera(), set->Return_CurrentTrack()->closeFinish->closeFinishCam.get());
    // It stands past the line and faces back down the road.
    EXPECT_GT(glm::dot(rig->sceneCamera->transform()->position() - w.position, car->forward()), 10);
    EXPECT_LT(glm::dot(rig->sceneCamera->transform()->forward(), car->forward()), -0.9f);
    auto withCar = Picture();
    show->cars[0].model->ModelEnableState_All(false);
    auto without = Picture();
    EXPECT_GT(Changed(*withCar, *without, kW / 3, kH / 4, 2 * kW / 3, 3 * kH / 4), 150);
    EXPECT_EQ(Changed(*withCar, *without, 0, 0, 10, 10), 0);
}

TEST_F(CameraPictureTest, RainDropsSitOnTheLensInARainyClimate) {
    // A still view, so that only the lens changes between pictures.
    RaceCamera_References::As(rig->raceVirtualCamera)->Return_Noise()->amplitudeGain = 0;
    RaceCamera_References::As(rig->raceVirtualCamera)->Enable(false);
    Settle();
    show->cars[0].model->ModelEnableState_All(false);
    GameObject* fxGo = Instantiate(*assets.effects, rig->sceneCamera->transform());
    fxGo->SetActive(false);
    RaceCameraEffects_Manager fx;
    fx.Initialize(true);
    fx.OnSpecialEffect({"Rain"});
    auto* refs = fxGo->GetComponent<RaceCameraEffects_References>();
    EXPECT_FALSE(refs->splashRainDropParticle->isPlaying());
    fxGo->SetActive(true);
    ASSERT_TRUE(refs->splashRainDropParticle->isPlaying());
    for (int i = 0; i < 40; ++i) Engine::RunFrame();
    auto wet = Picture();
    refs->splashRainDropParticle->Stop(true, true);
    auto clear = Picture();
    // Drops all over the view, not in one spot.
    int quarters = 0;
    for (int qx = 0; qx < 2; ++qx)
        for (int qy = 0; qy < 2; ++qy)
            quarters += Changed(*wet, *clear, qx * kW / 2, qy * kH / 2, (qx + 1) * kW / 2, (qy + 1) * kH / 2, 0.05f) > 20;
    EXPECT_GE(quarters, 3);
    // In a dry climate nothing lands on the lens.
    fx.OnSpecialEffect({});
    fxGo->SetActive(false);
    fxGo->SetActive(true);
    for (int i = 0; i < 40; ++i) Engine::RunFrame();
    auto dry = Picture();
    EXPECT_FALSE(refs->splashRainDropParticle->isPlaying());
    EXPECT_LT(Changed(*dry, *clear, 0, 0, kW, kH, 0.05f), 10);
}

}  // namespace
