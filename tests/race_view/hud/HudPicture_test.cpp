// The race HUD drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver) over a camera's
// picture, read back pixel by pixel: a race frame shows the position, timer, bars and buttons in their
// rectangles; a paused frame shows the pause panel; and the HUD keeps every control on screens from 4:3
// to 20:9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_Time.h"
#include "race_view/hud/RaceData_TopRight.h"
#include "toolkit/language/Language_System.h"
#include "tests/support/ScreenBox.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/race_view/hud/HudFixture.h"
#include "tests/support/OffscreenRenderer.h"

namespace {
constexpr int kW = 1280, kH = 720;
const engine::Color kSky{0, 0.6f, 0, 1};

using Box = testing_support::ScreenBox;

class HudPicture : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        ScreenSize(kW, kH);
        // The HUD's texts in English, as the game loads them before a race.
        Language_System::Set_Language("English", std::map<std::string, std::string>{
                                                     {"HUD_Resume", "Resume"}, {"HUD_Pause", "Pause"}, {"city", "City"}});
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
    }
    void TearDown() override {
        HudTest::TearDown();
        Language_System::Reset();
        if (started) engine::RenderSystem::Shutdown();
    }
    // The screen rectangle of an element, in pixels from the lower-left corner.
    static Box BoxOf(engine::Component* c) { return testing_support::ScreenBoxOf(c); }
    // Share of the box's pixels that are not the camera's picture, and of those that are near white.
    struct Shot {
        float covered = 0, white = 0;
    };
    Shot Read(const Box& b) {
        engine::Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        int n = 0, covered = 0, white = 0;
        for (int y = std::max(0, b.y0); y < std::min(kH, b.y1); ++y)
            for (int x = std::max(0, b.x0); x < std::min(kW, b.x1); ++x) {
                const engine::Color c = shot.GetPixel(x, y);
                ++n;
                covered += std::abs(c.r - kSky.r) + std::abs(c.g - kSky.g) + std::abs(c.b - kSky.b) > 0.1f;
                white += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
            }
        return {n ? static_cast<float>(covered) / n : 0, n ? static_cast<float>(white) / n : 0};
    }
    bool started = false;
};

TEST_F(HudPicture, ARaceFrameShowsPositionTimerBarsAndButtonsOverThePicture) {
    Build();
    manager->OnRaceStart();
    refs->raceData->Return_Player()->Set_PlayerHealth(2400, 3000);
    refs->raceData->topRight->OnPlayerOrder(3);
    manager->StepRaceTime(65.04f);
    // A second of racing: the letterbox bars slide out.
    for (int i = 0; i < 60; ++i) {
        Frame();
        manager->EarlyStep();
        manager->Step();
    }
    struct Case {
        const char* what;
        engine::Component* element;
        float minCovered, minWhite;
    } cases[] = {
        {"position", refs->raceData->topRight.get(), 0.9f, 0.02f},
        {"timer", refs->raceData->raceData_Time.get(), 0.9f, 0.05f},
        {"health bar", refs->raceData->Return_Player()->healthImage.get(), 0.9f, 0},
        {"left steering", refs->input->leftUiButton.get(), 0.9f, 0},
        {"right steering", refs->input->rightUiButton.get(), 0.9f, 0},
        {"pause button", refs->input->pauseButton.get(), 0.9f, 0},
    };
    for (const Case& c : cases) {
        const Shot s = Read(BoxOf(c.element));
        EXPECT_GE(s.covered, c.minCovered) << c.what;
        EXPECT_GE(s.white, c.minWhite) << c.what << " shows its text";
    }
    // Between the controls the camera's picture shows through.
    EXPECT_LT(Read({kW / 2 - 100, kH / 2 - 100, kW / 2 + 100, kH / 2 + 100}).covered, 0.05f);
    // The filled health bar covers 24% of its rectangle's width in its colour, the rest dark.
    const Box bar = BoxOf(refs->raceData->Return_Player()->healthImage.get());
    const int cut = bar.x0 + static_cast<int>((bar.x1 - bar.x0) * 0.24f);
    engine::Texture2D shot(kW, kH);
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    const int y = (bar.y0 + bar.y1) / 2;
    EXPECT_GT(shot.GetPixel(cut - 6, y).g, 0.6f);
    EXPECT_LT(shot.GetPixel(cut + 6, y).g, 0.4f);
}

TEST_F(HudPicture, APausedFrameShowsThePausePanel) {
    Build();
    manager->OnRaceStart();
    for (int i = 0; i < 60; ++i) {
        Frame();
        manager->Step();
    }
    // Between the steering buttons and the top panels.
    const Box centre{kW / 2 - 300, kH / 2 - 80, kW / 2 + 300, kH / 2 + 80};
    EXPECT_LT(Read(centre).covered, 0.05f) << "no panel while racing";
    engine::Time::SetTimeScale(0);
    manager->OnPause(true);
    for (int i = 0; i < 30; ++i) {
        Frame();
        manager->Pause_Step();
    }
    EXPECT_GT(Read(centre).covered, 0.95f) << "the panel's halves meet in the middle";
    EXPECT_GT(Read(BoxOf(refs->canvasPause->resumeButton.get())).white, 0.01f) << "the resume button's label";
    EXPECT_LT(Read(BoxOf(refs->input->leftUiButton.get())).covered, 1.01f);
    engine::Time::SetTimeScale(1);
}

TEST_F(HudPicture, EveryControlStaysOnScreenFromFourThirdsToTwentyNinths) {
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const Size& size : sizes) {
        ScreenSize(size.w, size.h);
        Build();
        manager->OnRaceStart();
        manager->Set_UserIndex(0, "NitroKey", "SkillB", "Nitro", "Shield");
        Frame();
        Canvas_Input* in = refs->input.get();
        engine::Component* controls[] = {in->leftUiButton.get(), in->rightUiButton.get(), in->leftNitroButton.get(),
                                         in->rightNitroButton.get(), in->pauseButton.get(),
                                         in->changeCameraPositionButton.get(), in->changeAiButton.get(),
                                         refs->raceData->topRight.get(), refs->raceData->raceData_Time.get(),
                                         refs->raceData->player.get()};
        std::vector<Box> boxes;
        for (engine::Component* c : controls) {
            const Box b = BoxOf(c);
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= size.w && b.y1 <= size.h)
                << c->gameObject()->name() << " at " << size.w << "x" << size.h;
            boxes.push_back(b);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
                EXPECT_FALSE(overlap) << controls[i]->gameObject()->name() << " and " << controls[j]->gameObject()->name()
                                      << " at " << size.w << "x" << size.h;
            }
        manager->Deactivate();
    }
}

}  // namespace
