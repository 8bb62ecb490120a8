// Frames of a real race drawn by the OpenGL back end off screen: the start countdown's numbers show one
// after another at their seconds of the countdown, and the player's car casts its shadow under the main
// light (switched to cast shadows here), which the tunnel mouths' light switches dim and raise again.
#include <gtest/gtest.h>

#include <cmath>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race_view/actions/RaceAction_CarShadow.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/StartSceneryAnimation.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceActionController.h"
#include "race_view/visuals_world/RaceActionTrigger.h"
#include "tests/race_view/actions_race/SceneryRace.h"
#include "tests/support/OffscreenRenderer.h"

namespace {

using engine::Vector3;

class SceneryPicturesTest : public scenery_race::SceneryRaceTest {
protected:
    SceneryPicturesTest() : SceneryRaceTest(true) {}
    void SetUp() override {
        SceneryRaceTest::SetUp();
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
    }
    // The frame from `at` looking along `forward`, as RGBA bytes.
    static std::vector<uint8_t> Picture(const Vector3& at, const Vector3& forward, const Vector3& up = {0, 1, 0}) {
        auto* go = engine::GameObject::Create("Test Camera");
        go->transform()->SetPositionAndRotation(at, engine::math::LookRotation(forward, up));
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::Skybox;
        cam->fieldOfView = 60;
        engine::RenderTexture rt(kW, kH);
        cam->SetTargetTexture(&rt);
        cam->Render();
        auto pixels = engine::RenderSystem::ReadTarget(&rt, 0, 0, kW, kH);
        cam->SetTargetTexture(nullptr);
        engine::DestroyImmediate(go);
        return pixels;
    }
    static float Luma(const std::vector<uint8_t>& p, size_t i) {
        return (0.3f * p[i * 4] + 0.59f * p[i * 4 + 1] + 0.11f * p[i * 4 + 2]) / 255.0f;
    }
    static float Elapsed() {
        return RaceGameplay_Config::Current().initialCountdownTime - RaceGameplay_RuntimeData::instance->countDownTimer;
    }
    static void RunUntil(float countdownSeconds) {
        for (int i = 0; i < 600 && Elapsed() < countdownSeconds && !RaceGameplay_RuntimeData::instance->raceStarted; ++i)
            engine::Engine::RunFrame();
    }
};

// The numbers' yellow figures in a frame: how many pixels, and their mean column.
struct Figures {
    int pixels = 0;
    float column = 0;
};
Figures Yellow(const std::vector<uint8_t>& p, int w) {
    Figures f;
    for (size_t i = 0; i < p.size() / 4; ++i) {
        const int r = p[i * 4], g = p[i * 4 + 1], b = p[i * 4 + 2];
        if (r > 200 && g > 160 && g < 245 && b < 90) {
            ++f.pixels;
            f.column += static_cast<float>(i % w);
        }
    }
    if (f.pixels) f.column /= static_cast<float>(f.pixels);
    return f;
}

TEST_F(SceneryPicturesTest, TheCountdownsNumbersShowOneAfterAnotherAtTheirSecondsOfTheCountdown) {
    ASSERT_TRUE(Load(Setup("city", "Sunny")));
    auto* countdown = Find<StartSceneryAnimation>(LiveActions());
    ASSERT_NE(countdown, nullptr);
    ASSERT_EQ(countdown->animations.size(), 3u);
    // Seen from the road side of the row, its middle number in the middle of the frame.
    const Vector3 middle = countdown->animations[1]->transform()->position();
    const Vector3 row = glm::normalize(countdown->animations[2]->transform()->position() -
                                       countdown->animations[0]->transform()->position());
    Vector3 side = glm::normalize(glm::cross(Vector3{0, 1, 0}, row));
    Car_Controller* player = Player();
    ASSERT_NE(player, nullptr);
    const Vector3 road = player->gameplayCar->transform()->position() - middle;
    if (glm::dot(road, side) < 0) side = -side;
    const Vector3 eye = middle + side * 8.0f + Vector3{0, 0.5f, 0};
    struct Moment {
        float seconds;  // of the countdown
        int number;     // the one showing, 0 for none
    };
    std::vector<Figures> seen;
    for (Moment m : {Moment{1.2f, 0}, {2.35f, 3}, {3.35f, 2}, {4.35f, 1}}) {
        SCOPED_TRACE(m.seconds);
        RunUntil(m.seconds);
        ASSERT_NEAR(Elapsed(), m.seconds, 0.05f);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(countdown->animations[i]->GetComponent<ReadyNumbers>()->body->enabled(), m.number == static_cast<int>(3 - i));
        seen.push_back(Yellow(Picture(eye, -side), kW));
        if (m.number)
            EXPECT_GT(seen.back().pixels, 150) << "the figure " << m.number << " is drawn";
        else
            EXPECT_LT(seen.back().pixels, 10) << "no figure before the count";
    }
    // Each figure stands at its own place along the row, 3 to 1.
    const float step1 = seen[2].column - seen[1].column, step2 = seen[3].column - seen[2].column;
    EXPECT_GT(std::abs(step1), 20);
    EXPECT_GT(std::abs(step2), 20);
    EXPECT_GT(step1 * step2, 0) << "one direction along the row";
    // The race starts with the row empty again.
    for (int i = 0; i < 120 && !RaceGameplay_RuntimeData::instance->raceStarted; ++i) engine::Engine::RunFrame();
    engine::Engine::RunFrames(5);
    EXPECT_LT(Yellow(Picture(eye, -side), kW).pixels, 10);
}

TEST_F(SceneryPicturesTest, ThePlayersCarCastsItsShadowUnderTheMainLightWhichTheTunnelMouthsDimAndRaise) {
    ASSERT_TRUE(Load(Setup("city", "Sunny")));
    engine::Engine::RunFrames(20);
    Car_Controller* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->visualCarModel) << "the car wears its model";
    std::vector<engine::Renderer*> model = player->visualCarModel->gameObject()->GetComponentsInChildren<engine::Renderer>();
    ASSERT_FALSE(model.empty());
    // Pixels that the car's shadow darkens: the same frame drawn with and without the car casting it, from
    // just behind and above the car (near enough for the model's casting detail level).
    auto shaded = [&] {
        engine::Transform* car = player->gameplayCar->transform();
        const Vector3 eye = car->position() + Vector3{0, 3, 0} - car->forward() * 4.0f;
        const Vector3 look = glm::normalize(car->position() - eye);
        const auto with = Picture(eye, look);
        std::vector<engine::ShadowCastingMode> modes;
        for (auto* r : model) {
            modes.push_back(r->shadowCastingMode);
            r->shadowCastingMode = engine::ShadowCastingMode::Off;
        }
        const auto without = Picture(eye, look);
        for (size_t i = 0; i < model.size(); ++i) model[i]->shadowCastingMode = modes[i];
        int n = 0;
        for (size_t i = 0; i < with.size() / 4; ++i) n += Luma(without, i) - Luma(with, i) > 0.06f;
        return n;
    };
    // The scenes' main light is authored without shadows; with them on, as a light casting them would.
    LightEnviroment_Manager* light = World()->Return_CurrentLight();
    ASSERT_TRUE(light && light->mainLight);
    light->mainLight->shadows = engine::LightShadows::Soft;
    const int sunlit = shaded();
    EXPECT_GT(sunlit, 150) << "a shadow lies under the car";
    // The mouth of the exit tunnel dims the main light, the way out of the entry tunnel raises it again.
    RaceActionController* dim = nullptr;
    RaceActionController* raise = nullptr;
    for (auto* shade : Live<RaceAction_CarShadow>()) {
        auto* zone = shade->gameObject()->GetComponent<RaceActionController>();
        ASSERT_NE(zone, nullptr);
        (shade->enableLight ? raise : dim) = zone;
    }
    ASSERT_TRUE(dim && raise);
    const float full = light->mainLight->intensity;
    dim->Call_Enable(player->gameplayCar->transform());
    engine::Engine::RunFrames(25);
    EXPECT_LT(light->mainLight->intensity, 0.2f * full);
    const int dimmed = shaded();
    EXPECT_LT(dimmed, sunlit / 3) << "a dim light casts a faint shadow";
    raise->Call_Enable(player->gameplayCar->transform());
    engine::Engine::RunFrames(25);
    EXPECT_GT(light->mainLight->intensity, 0.8f * full);
    EXPECT_GT(shaded(), sunlit / 2);
}

}  // namespace
