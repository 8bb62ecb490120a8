// The main menu over the garage and the result screen with its reward, drawn by OpenGL on Mesa's software
// renderer with SDL's off-screen driver and read back pixel by pixel, in a 16:9 and a 4:3 window.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/bundles/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "tests/meta/screens/ScreensFixture.h"

using namespace engine;
using namespace screens_testing;
namespace palette = screens::palette;

namespace {

struct Shape {
    int w, h;
};

const Color kWorldPicture{0.9f, 0.1f, 0.9f, 1};

class ScreenPicture : public ScreensTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ScreensTest::SetUp();
        w = GetParam().w;
        h = GetParam().h;
        RenderOptions o;
        o.backend = RenderOptions::Backend::OpenGL;
        o.width = w;
        o.height = h;
        started = RenderSystem::Init(o);
        ASSERT_TRUE(started) << "no OpenGL context: install libgl1-mesa-dri (Mesa's software renderer)";
        ui::Display::SetSize(w, h);
    }
    void TearDown() override {
        AssetBundles_System::references.clear();
        ScreensTest::TearDown();
        if (started) RenderSystem::Shutdown();
    }
    // The worlds bundle with one picture of one colour.
    void WorldPicture(const std::string& name) {
        auto texture = std::make_unique<Texture2D>(4, 4);
        texture->Fill(kWorldPicture);
        texture->Apply();
        picture = std::make_unique<Sprite>(name, std::move(texture));
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = "ui_metagame_worlds";
        ref->allReferences.emplace();
        ref->allReferences->push_back({Handle<Object>(picture.get()), "Sprite"});
        AssetBundles_System::references.push_back(std::move(ref));
    }
    std::unique_ptr<Texture2D> Shoot() {
        Engine::RunFrame();
        auto shot = std::make_unique<Texture2D>(w, h);
        shot->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
        return shot;
    }
    static float Diff(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    bool Is(const Texture2D& shot, float fx, float fy, const Color& c, float tolerance = 0.1f) const {
        return Diff(shot.GetPixel(static_cast<int>(fx * w), static_cast<int>(fy * h)), c) < tolerance;
    }
    // Pixels of the share of the screen that satisfy `test`.
    template <class Test>
    int Count(const Texture2D& shot, float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) n += test(shot.GetPixel(x, y));
        return n;
    }
    int Changed(const Texture2D& a, const Texture2D& b, float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x)
                n += Diff(a.GetPixel(x, y), b.GetPixel(x, y)) > 0.08f;
        return n;
    }
    int Area(float x0, float y0, float x1, float y1) const {
        return static_cast<int>((x1 - x0) * static_cast<float>(w)) * static_cast<int>((y1 - y0) * static_cast<float>(h));
    }
    int w = 0, h = 0;
    bool started = false;
    std::unique_ptr<Sprite> picture;
};

class MainMenuPicture : public ScreenPicture {};

TEST_P(MainMenuPicture, TheTierCarStandsInTheGarageBetweenTheMenusBlocks) {
    UseCarContent();
    WorldPicture("coast - 0");
    MenuBase_Main* menu = Add(screens::BuildMainMenu(canvasObject));
    ASSERT_TRUE(Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle("garage"), 600));
    int garageLoaded = 0;
    menu->onGarageLoadedAction.Add([&] { ++garageLoaded; });
    ASSERT_TRUE(Engine::RunUntilComplete(menu->LoadAsync(), 600));
    EXPECT_EQ(garageLoaded, 1);
    ASSERT_TRUE(Garage_Manager::instance);
    manager->ShowMenu("MainMenu");
    menu->UpdateCarData();
    menu->UpdateRaceData();
    menu->garage.ShowCar("");
    ASSERT_TRUE(Engine::RunUntil([&] { return !Garage_Manager::instance->carDisplay->Return_Loading(); }, 600));
    Engine::RunFrames(3);
    auto empty = Shoot();
    menu->garage.ShowCar();  // the tier car
    ASSERT_TRUE(Engine::RunUntil([&] { return !Garage_Manager::instance->carDisplay->Return_Loading(); }, 600));
    Engine::RunFrames(3);
    auto shown = Shoot();

    // The middle of the screen is the garage's: the car appears there, and only there.
    const int car = Changed(*empty, *shown, 0.38f, 0.15f, 0.66f, 0.8f);
    EXPECT_GT(car, Area(0.38f, 0.15f, 0.66f, 0.8f) / 8) << "the car fills part of the middle";
    EXPECT_EQ(Changed(*empty, *shown, 0.72f, 0.04f, 0.98f, 0.18f), 0) << "the race button covers the garage";
    // The menu's blocks over it.
    EXPECT_TRUE(Is(*shown, 0.73f, 0.05f, palette::kRace)) << "the race button";
    EXPECT_GT(Count(*shown, 0.72f, 0.4f, 0.94f, 0.58f, [](const Color& c) { return Diff(c, kWorldPicture) < 0.1f; }),
              Area(0.72f, 0.4f, 0.94f, 0.58f) / 2)
        << "the next track's picture";
    const int upgrade = Count(*shown, 0.02f, 0.12f, 0.36f, 0.8f,
                              [](const Color& c) { return Diff(c, palette::kUpgrade) < 0.12f; });
    EXPECT_GT(upgrade, Area(0.02f, 0.12f, 0.36f, 0.8f) / 12) << "four upgrade buttons";
    const int coins = Count(*shown, 0.6f, 0.88f, 0.76f, 0.98f, [](const Color& c) { return Diff(c, palette::kCoins) < 0.12f; });
    EXPECT_GT(coins, 0) << "the coin counter";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuPicture, testing::Values(Shape{320, 180}, Shape{240, 180}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.w == 320 ? "Wide" : "Square");
                         });

class ResultPicture : public ScreenPicture {};

TEST_P(ResultPicture, ThePositionAndTheRewardWithItsOfferThenTheGrantedLook) {
    MenuBase_RaceResult* result = Add(screens::BuildRaceResult(canvasObject));
    manager->ShowMenu("RaceResult");
    result->ApplyPos(1);
    result->ApplyReward(735);
    result->X3Normal();
    Engine::RunFrames(90);  // everything has come in
    auto shot = Shoot();
    const Color gold = result->posTextColorA[0];
    EXPECT_GT(Count(*shot, 0.35f, 0.52f, 0.65f, 0.78f, [&](const Color& c) { return Diff(c, gold) < 0.12f; }), 15)
        << "the winner's position in gold";
    auto black = [](const Color& c) { return c.r + c.g + c.b < 0.25f; };
    const int digits = Count(*shot, 0.25f, 0.3f, 0.75f, 0.48f, black);
    EXPECT_GT(digits, 10) << "the coins in black";
    EXPECT_GT(Count(*shot, 0.25f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return Diff(c, palette::kReward) < 0.1f; }),
              Area(0.25f, 0.3f, 0.75f, 0.48f) / 10)
        << "the reward's box";
    EXPECT_GT(Count(*shot, 0.55f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 5)
        << "the multiplier x3 beside it";
    EXPECT_TRUE(Is(*shot, 0.25f, 0.1f, palette::kMultiply)) << "the multiplier button";
    EXPECT_TRUE(Is(*shot, 0.75f, 0.1f, palette::kContinue)) << "the continue button";

    result->ApplyReward(2205);
    auto tripled = Shoot();
    EXPECT_GT(Changed(*shot, *tripled, 0.25f, 0.3f, 0.75f, 0.48f), 10) << "another amount draws other digits";
    result->rewardLerp->Effect();
    auto granted = Shoot();
    EXPECT_EQ(Count(*granted, 0.25f, 0.3f, 0.75f, 0.48f, black), 0) << "the granted reward turns green";
    EXPECT_GT(Count(*granted, 0.25f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return c.g > 0.9f && c.r < 0.2f; }), 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultPicture, testing::Values(Shape{320, 180}, Shape{240, 180}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.w == 320 ? "Wide" : "Square");
                         });

}  // namespace
