// Pictures of the car showcase drawn by the OpenGL back end off screen on the software renderer, read back
// from PNG and checked pixel by pixel: the car, its evolution paint, skid marks behind a drifting car and
// fog over the distant road.

#include <gtest/gtest.h>

#include <cstdlib>

#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/content/car_showcase/ShowcasePicture.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

constexpr int kW = 160, kH = 120;

class CarPictureTest : public showcase_testing::ShowcasePictureTest {
protected:
    CarPictureTest() : ShowcasePictureTest(kW, kH, 1) {}
    std::unique_ptr<Texture2D> Picture() { return testing_support::CameraPicture(*show->camera, kW, kH); }
    static float Diff(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // How many pixels of the rectangle differ by more than `threshold` between two pictures.
    static int Changed(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1,
                       float threshold = 0.1f) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Diff(a.GetPixel(x, y), b.GetPixel(x, y)) > threshold;
        return n;
    }
};

TEST_F(CarPictureTest, CarShowsWhereTheCameraLooks) {
    auto withCar = Picture();
    show->cars[0].model->ModelEnableState_All(false);
    auto without = Picture();
    // The car stands in the middle of the chase view.
    EXPECT_GT(Changed(*withCar, *without, kW / 2 - 15, kH / 2 - 15, kW / 2 + 15, kH / 2 + 15), 200);
    // The corners show the same scene either way.
    EXPECT_EQ(Changed(*withCar, *without, 0, 0, 12, 12), 0);
}

TEST_F(CarPictureTest, EvolutionLookRepaintsTheBody) {
    auto plain = Picture();
    const std::vector<Color> red{{0.82f, 0, 0, 1}, {0.5f, 0, 0, 1}, {0.1f, 0.1f, 0.1f, 1}, {1, 0, 0, 1}};
    show->cars[0].model->Initialize(&red, {1, 1, 1, 1}, {1, 0, 0, 1}, nullptr, true, true, false, "blue",
                                    true);
    show->cars[0].model->OnSpecialEffect({});
    auto evolved = Picture();
    // The red body turns to the blue of its element.
    float plainBlue = 0, evolvedBlue = 0;
    for (int y = kH / 2 - 10; y < kH / 2 + 10; ++y)
        for (int x = kW / 2 - 10; x < kW / 2 + 10; ++x) {
            const Color a = plain->GetPixel(x, y), b = evolved->GetPixel(x, y);
            plainBlue += a.b - a.r;
            evolvedBlue += b.b - b.r;
        }
    EXPECT_GT(evolvedBlue, plainBlue + 20);
}

TEST_F(CarPictureTest, DriftingCarLeavesSkidMarksBehind) {
    // Drive on while drifting, then look back down at the road the car has crossed.
    auto place = [&] {
        Transform* car = show->cars[0].model->transform();
        show->camera->transform()->SetPosition(car->position() - car->forward() * 6.0f + Vector3(0, 9, 0));
        show->camera->transform()->LookAt(car->position() - car->forward() * 6.0f);
    };
    for (int i = 0; i < 30; ++i) {
        Engine::RunFrame();
        show->Step(0.4f);
    }
    place();
    show->cars[0].model->ModelEnableState_All(false);
    auto marked = Picture();
    RCC_SkidmarksManager::OnInitializeRace();
    auto clean = Picture();
    EXPECT_GT(Changed(*marked, *clean, 0, 0, kW, kH, 0.05f), 100);
}

TEST_F(CarPictureTest, FogTintsTheDistantRoad) {
    Transform* car = show->cars[0].model->transform();
    show->camera->transform()->SetPosition(car->position() + Vector3(0, 1.5f, 0));
    show->camera->transform()->SetRotation(car->rotation());
    RenderSettings::fogStartDistance = 5;
    RenderSettings::fogEndDistance = 150;
    show->cars[0].model->ModelEnableState_All(false);
    RenderSettings::fog = false;
    auto clear = Picture();
    RenderSettings::fog = true;
    auto foggy = Picture();
    const Color fog = RenderSettings::fogColor;
    // Just below the horizon the road lies far ahead: fog pulls it towards the fog colour.
    const Color a = clear->GetPixel(kW / 2, kH / 2 - 3), b = foggy->GetPixel(kW / 2, kH / 2 - 3);
    EXPECT_LT(Diff(b, fog), Diff(a, fog) - 0.1f);
    // At the bottom the road is near and keeps its colour.
    EXPECT_LT(Diff(clear->GetPixel(kW / 2, 2), foggy->GetPixel(kW / 2, 2)), 0.05f);
}

}  // namespace
