// The car markers from the real template "Race.HUD.Car": health fills, size and raise by the camera pivot's
// distance, when they hide and how they fade in; and on the software renderer, markers drawn above the
// rivals' cars of a race frame, none above the player's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/race_hud/MarkerContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "race_view/markers/RaceHUDCar_Controller.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test gets a fresh "Race" scene, one marker template and a pivot object that stands in for
// the camera. Markers reach the pivot through the static Return_CameraPivot hook, so a test moves
// `pivot`, runs frames and reads the size, position and alpha the marker ended up with. Nothing
// changes until a frame has run, except what a direct call such as OnHealthChange sets at once.
class MarkerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
        markerTemplate = marker_content::BuildTemplate();
        pivot = engine::GameObject::Create("CameraPivot")->transform();
        // The lambda reads the `pivot` member at each call instead of keeping today's transform,
        // so a test may point `pivot` at another object later, as the picture test does with its
        // camera.
        IRaceHUDCar_Controller::Return_CameraPivot.Set(engine::Delegate<engine::Transform*()>([this] { return pivot; }));
        // A fixed step of 1/60 s makes fade times depend on the number of frames run, not on the
        // speed of the machine.
        engine::Time::SetVirtualFrameTime(1.0f / 60);
    }
    void TearDown() override {
        // The hook is static and its lambda holds `this`, so it has to be emptied before the
        // fixture is destroyed; otherwise a later call would read a dead object.
        IRaceHUDCar_Controller::Return_CameraPivot.Clear();
        EngineTest::TearDown();
    }
    // A marker on a car at `at`, as the spawner makes it.
    RaceHUDCar_Controller* Marker(engine::Vector3 at, bool team = false, const std::string& model = "",
                                  const std::string& mode = "Race") {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->transform()->SetPosition(at);
        // The copy is made a child of the car, and the same car transform is handed to Initialize.
        // The car is placed first, so the marker starts from its final position.
        engine::GameObject* copy = engine::Instantiate(*markerTemplate, car->transform());
        auto* m = copy->GetComponent<RaceHUDCar_Controller>();
        m->Initialize(model, mode, car->transform(), team, "red", true, false);
        return m;
    }
    // Runs whole frames of 1/60 s. The 1e-4 margin absorbs the rounding error of the repeated
    // float additions: Frames(0.5f) is 30 frames, where a sum that lands just below 0.5 would
    // otherwise add a 31st.
    static void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine::Engine::RunFrame();
    }

    std::unique_ptr<engine::GameObject> markerTemplate;
    engine::Transform* pivot = nullptr;
};

TEST_F(MarkerTest, HealthFillsStayBetweenAShowingMinimumAndFull) {
    RaceHUDCar_Controller* m = Marker({0, 0, 0});
    struct Case {
        int current, max;
        bool details;
        float fill;
    } cases[] = {{0, 1000, true, 0.05f}, {2400, 3000, true, 0.8f}, {1200, 1000, true, 1},
                 {5, 0, true, 0.05f},    {-50, 100, true, 0.05f},  {0, 1000, false, 1}};
    // The fill is current / max held between 0.05 and 1: 2400/3000 gives 0.8, 1200/1000 is cut to
    // 1, and -50/100 rises to 0.05. A maximum of 0 must give the minimum too, not a division by
    // zero. With hudEnabled off the bar stays full, even at 0 health.
    for (const Case& c : cases) {
        m->hudEnabled = c.details;
        m->OnHealthChange(c.current, c.max);
        EXPECT_FLOAT_EQ(m->healthBar->fillAmount(), c.fill) << c.current << "/" << c.max;
    }
}

TEST_F(MarkerTest, SizeAndRaiseGrowWithTheCameraPivotsDistanceAndHoldAfterATeleport) {
    RaceHUDCar_Controller* m = Marker({0, 0, 0});
    struct Case {
        float distance, scale, raise;
    } cases[] = {{0, 1, 1}, {50, 5.5f, 2}, {100, 10, 3}, {250, 10, 3}};
    // Both factors grow linearly up to 100 m and then hold: scale is 1 + 9 * d / 100 and raise is
    // 1 + 2 * d / 100. At 50 m that is 5.5 and 2, at 250 m still 10 and 3. The local scale is a
    // thousandth of the scale factor.
    for (const Case& c : cases) {
        pivot->SetPosition({0, 0, c.distance});
        engine::Engine::RunFrame();
        EXPECT_NEAR(m->transform()->localScale().x, 0.001f * c.scale, 1e-6f) << c.distance;
        EXPECT_NEAR(m->transform()->position().y, m->offset * c.raise, 1e-4f) << c.distance;
    }
    // The last case left the marker at the 250 m size, 0.01. The teleport is reported before the
    // pivot jumps, so the next two frames keep that size and the third takes the 50 m one, 0.0055.
    m->OnTeleportIA({0, 0, 0});
    pivot->SetPosition({0, 0, 50});
    engine::Engine::RunFrame();
    engine::Engine::RunFrame();
    EXPECT_NEAR(m->transform()->localScale().x, 0.01f, 1e-6f) << "two frames at the old size";
    engine::Engine::RunFrame();
    EXPECT_NEAR(m->transform()->localScale().x, 0.0055f, 1e-6f);
}

TEST_F(MarkerTest, MarkersFaceThePivotWithTheirFront) {
    RaceHUDCar_Controller* m = Marker({0, 0, 0});
    pivot->SetPosition({30, 0.5f, 0});
    engine::Engine::RunFrame();
    // After the half turn the marker's back (its forward axis) points away from the pivot.
    const engine::Vector3 away = m->transform()->forward();
    // The pivot is 30 m along +x and hardly raised, so "away" is almost exactly -x.
    EXPECT_LT(away.x, -0.9f);
}

TEST_F(MarkerTest, HiddenBeforeTheStartForThePlayerAndWhileDeadAndFadingInAtOnePerSecond) {
    RaceHUDCar_Controller* m = Marker({0, 0, 0});
    auto alpha = [&] { return m->canvasGroup->alpha; };
    Frames(0.5f);
    EXPECT_EQ(alpha(), 0) << "before the start";
    m->OnRaceStart();
    Frames(0.5f);
    // The tolerance is a frame and a half, so the test doesn't depend on whether the frame of the
    // start itself already counts towards the fade.
    EXPECT_NEAR(alpha(), 0.5f, 1.5f / 60) << "half a second of fading in";
    Frames(1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    m->Destroy();
    // Hiding is immediate: one frame is enough to bring alpha from 1 to 0, while showing again
    // takes the full second.
    engine::Engine::RunFrame();
    EXPECT_EQ(alpha(), 0) << "while dead";
    m->OnRespawn();
    Frames(1.1f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    m->Set_User(true);
    engine::Engine::RunFrame();
    EXPECT_EQ(alpha(), 0) << "the player's own";
    m->Set_User(false);
    m->OnRaceEnd();
    engine::Engine::RunFrame();
    EXPECT_EQ(alpha(), 0) << "after the end";
    // The race is started again so that the freeze is tested on a running marker. Moving the pivot
    // to 80 m would otherwise lift it to 2.6 times its offset.
    m->OnRaceStart();
    m->OnOpenRaceEndCanvas();
    const engine::Vector3 frozen = m->transform()->position();
    pivot->SetPosition({0, 0, 80});
    Frames(0.2f);
    EXPECT_EQ(m->transform()->position(), frozen) << "the race-end screen freezes the markers";
}

TEST_F(MarkerTest, ATutorialMarkerWaitsForTheTutorialsRelease) {
    RaceHUDCar_Controller* m = Marker({0, 0, 0}, false, "", "Tutorial");
    m->OnRaceStart();
    // Longer than the one-second fade, so an alpha of 0 means the marker is held back and not
    // merely still fading.
    Frames(1.2f);
    EXPECT_EQ(m->canvasGroup->alpha, 0);
    m->TutorialShow();
    Frames(1.2f);
    EXPECT_FLOAT_EQ(m->canvasGroup->alpha, 1);
}

TEST_F(MarkerTest, PortraitsOnlyForPlainModelNamesAndTheElementMovesUpWithout) {
    struct Case {
        std::string model;
        bool portrait;
        float elementY, elementScale;
    } cases[] = {{"Model2", true, 181, 1}, {"", false, 250, 1.5f}, {"../x", false, 250, 1.5f}};
    // "../x" is treated like an empty name because it could not be part of a plain bundle name.
    // Without a portrait the element takes the free space: up from 181 to 250 and half as large
    // again. The bundle name carries the model in lower case, so "Model2" ends in "model2".
    for (const Case& c : cases) {
        RaceHUDCar_Controller* m = Marker({0, 0, 0}, false, c.model);
        EXPECT_EQ(m->modelImage->Image()->enabled(), c.portrait) << c.model;
        EXPECT_FLOAT_EQ(m->elementPivot->anchoredPosition.y, c.elementY) << c.model;
        EXPECT_FLOAT_EQ(m->elementPivot->transform()->localScale().x, c.elementScale) << c.model;
        if (c.portrait) {
            EXPECT_EQ(m->modelImage->AssetBundleName(), "ui_metagame_model_model2");
        }
    }
}

TEST_F(MarkerTest, TheElementIconFollowsTheSettingAndHealthBarsTheSidesColour) {
    RaceHUDCar_Controller* rival = Marker({0, 0, 0});
    RaceHUDCar_Controller* mate = Marker({5, 0, 0}, true);
    EXPECT_EQ(rival->healthBar->color, rival->enemyTeamColor);
    EXPECT_EQ(mate->healthBar->color, mate->playerTeamColor);
    // The background is the side's own colour at a third of its red, so it follows the team as the
    // bar does.
    EXPECT_FLOAT_EQ(rival->healthBarBackground->color.r, rival->enemyTeamColor.r / 3);
    rival->ShowVisualElement(false);
    EXPECT_EQ(rival->elementGroup->alpha, 0);
    rival->ShowVisualElement(true);
    EXPECT_EQ(rival->elementGroup->alpha, 1);
    rival->OnMirror(true);
    EXPECT_EQ(rival->pivot->localScale().x, -1);
}

// A race frame's markers on the software renderer: the rivals' cars carry red bars above them.
class MarkerPicture : public MarkerTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void SetUp() override {
        MarkerTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
    }
    // This also runs when SetUp stopped at its assertion, hence the check of `started`. The base
    // tear-down comes first, while the renderer is still open.
    void TearDown() override {
        MarkerTest::TearDown();
        if (started) engine::RenderSystem::Shutdown();
    }
    bool started = false;
};

TEST_F(MarkerPicture, MarkersStandAboveTheRivalsCarsAndNotAboveThePlayers) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    cameraObject->transform()->SetPosition({0, 2, -12});
    cameraObject->transform()->LookAt({0, 1, 10});
    // Set before the markers are made, so that their size, raise and facing follow the camera that
    // draws the picture.
    pivot = cameraObject->transform();
    RaceHUDCar_Controller* player = Marker({0, 0, 0});
    RaceHUDCar_Controller* left = Marker({-6, 0, 20});
    RaceHUDCar_Controller* right = Marker({6, 0, 30});
    player->Set_User(true);
    // All three get the same start and the same full health, which leaves Set_User as the only
    // reason for the player's bar to be missing.
    for (RaceHUDCar_Controller* m : {player, left, right}) {
        m->OnRaceStart();
        m->OnHealthChange(1000, 1000);
    }
    // Past the one-second fade, so the bars are opaque and their red isn't mixed with the grey
    // backdrop.
    Frames(1.2f);
    engine::Texture2D shot(kW, kH);
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    // Counts clearly red pixels in a 50 x 50 window around a world point's place on screen,
    // skipping those off the picture. A bar's background, at a third of the red, stays below the
    // 0.6 threshold and isn't counted.
    auto redNear = [&](engine::Vector3 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        int n = 0;
        for (int y = static_cast<int>(s.y) - 25; y < static_cast<int>(s.y) + 25; ++y)
            for (int x = static_cast<int>(s.x) - 25; x < static_cast<int>(s.x) + 25; ++x) {
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                const engine::Color c = shot.GetPixel(x, y);
                n += c.r > 0.6f && c.g < 0.4f && c.b < 0.4f;
            }
        return n;
    };
    EXPECT_GT(redNear(left->transform()->position()), 10) << "a bar over the left rival";
    EXPECT_GT(redNear(right->transform()->position()), 10) << "a bar over the right rival";
    EXPECT_EQ(redNear(player->transform()->position()), 0) << "none over the player";
    const engine::Vector3 car = camera->WorldToScreenPoint({-6, 0, 20});
    const engine::Vector3 bar = camera->WorldToScreenPoint(left->transform()->position());
    // Screen y grows upwards, so the larger value is the higher point.
    EXPECT_GT(bar.y, car.y + 3) << "above the car";
}

}  // namespace
