// The stand-alone menu started as the program starts it, over the garage of the built bundles, drawn by
// OpenGL on Mesa's software renderer (SDL's off-screen driver): the garage loads and shows the demo car,
// the menu opens on its home page, and the stage list, car page and game-mode page each draw their panel
// where they stand, leaving the car in view above them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Display.h"
#include "meta/data/Meta_Config.h"
#include "meta/demo/DemoMenu.h"
#include "meta/demo/DemoMenuLayout.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "tests/meta/demo/DemoFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "wiring/StaticConnections.h"

namespace {

// The pictures have the layout's own size, so one layout unit is one pixel and the row ranges in
// the test can be read against the layout.
constexpr int kW = static_cast<int>(DemoMenuLayout::kWidth), kH = static_cast<int>(DemoMenuLayout::kHeight);

// Runs the menu on the built content instead of the fixture's invented catalogue. The helpers
// judge pictures by counting pixels in bands of rows, with y counted from the bottom, so small
// drawing differences do not fail a test.
class MenuPicture : public demo_test::DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        // Kept in a member because TearDown runs even when the assertion below ends SetUp early,
        // and it may shut down only a renderer that was opened.
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        engine::ui::Display::SetSize(kW, kH);
        // Active from here on in place of the fixture's "Menu" scene, which still exists under its
        // name.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Meta"));
        // The environment must name the build directory in GAME_BINARY_DIR; the built bundles are
        // read from below it.
        AssetBundles_System::streamingAssetsPath = std::string(std::getenv("GAME_BINARY_DIR")) + "/content_out/Android";
        GameObjectPool_System::Initialize();
        engine::Task<void> data = CarDisplay_Manager::LoadBundle(std::string(CarList_Config::kBundleName));
        ASSERT_TRUE(Run([&] { return data.IsCompleted(); }));
        AssetBundles_Reference* ref = AssetBundles_System::Return_Reference(CarList_Config::kBundleName);
        ASSERT_NE(ref, nullptr) << "build the content first";
        // Replaces the five-car catalogue of DemoTest. The cast gives null if the asset has
        // another type, which the next assertion catches.
        CarList_Config::instance = dynamic_cast<CarList_Config*>(
            ref->Return_Object(std::string(CarList_Config::kAssetName), CarList_Config::kAssetClass));
        ASSERT_TRUE(CarList_Config::instance);
        // One world with tracks 0 to 2, from which the stage list gets its three rows.
        economy.worldData = {{"coast", 0, 2, {"Sunny", "Fog"}}};
        Meta_Config::instance = &economy;
        // Connects the actions as the program does, so this test does not use the fixture's Build.
        // It relies on ClearStatics having marked the connections as not yet made.
        StaticConnections::Initialize();
    }
    void TearDown() override {
        Meta_Config::instance.reset();
        CarDisplay_Manager::bundlesLoading.clear();
        // The unload finishes over several frames, so they are run before the pool is emptied and
        // the bundle system reset. The renderer is shut down after that, and the base fixture goes
        // last.
        engine::Task<void> unload = AssetBundles_System::Unload_AssetBundles_All();
        Run([&] { return unload.IsCompleted(); });
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        GameObjectPool_System::objectPoolContainer.reset();
        AssetBundles_System::Reset();
        if (started) engine::RenderSystem::Shutdown();
        DemoTest::TearDown();
    }
    // Runs frames until the condition holds or the limit is reached. The condition is tested
    // before each frame, so one that already holds costs none. A time-out is only reported through
    // the result, which the caller has to check.
    static bool Run(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) engine::Engine::RunFrame();
        return done();
    }
    static std::unique_ptr<engine::Texture2D> Take() {
        // A frame has to be drawn first, or the picture would still show the state before the last
        // call.
        engine::Engine::RunFrame();
        auto shot = std::make_unique<engine::Texture2D>(kW, kH);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        // Counts on for the whole process, so later pictures do not overwrite earlier ones. Files
        // are written only when DEMO_SHOTS names a directory.
        static int n = 0;
        if (const char* dir = std::getenv("DEMO_SHOTS")) {
            auto png = engine::ImageConversion::EncodeToPNG(*shot);
            std::ofstream(std::string(dir) + "/shot" + std::to_string(n++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return shot;
    }
    // Pixels of the rows y0..y1 (from the bottom) that differ between two pictures.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) {
                const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                // The three channel differences are added up, and a sum above 0.08, about 20 steps
                // of 255, counts as changed. The comparison yields 0 or 1, which is what gets
                // added.
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.08f;
            }
        return n;
    }
    // Pixels of the rows that have the pages' dark panel colour.
    static int Panel(const engine::Texture2D& t, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r < 0.2f && c.g < 0.2f && c.b < 0.25f;
            }
        return n;
    }
    // Pixels of the rows in the buttons' orange.
    static int Orange(const engine::Texture2D& t, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r > 0.85f && c.g > 0.5f && c.g < 0.75f && c.b < 0.3f;
            }
        return n;
    }
    bool started = false;
    Meta_Config economy;
};

// Walks through the pages in the order a player meets them and compares each picture with the one
// before. Every step depends on the page that the previous step left open.
TEST_F(MenuPicture, TheMenuOpensOverTheGarageAndEachPageDrawsItsPanel) {
    testing_support::LogCapture log;
    ASSERT_NE(DemoMenu::Start(), nullptr);
    // The menu opens its first page only once the garage has loaded, so an open canvas marks the
    // end of both.
    ASSERT_TRUE(Run([] { return Menu_Manager::instance && Menu_Manager::instance->currentCanvasOpened; }))
        << "the garage loads and the menu opens";
    Menu_Manager* menu = Menu_Manager::instance.get();
    EXPECT_EQ(menu->currentCanvasOpened.get(), menu->defaultPage.get());
    ASSERT_TRUE(Garage_Manager::instance);
    EXPECT_EQ(Garage_Manager::instance->carName, DemoData::instance->playerCar) << "the garage shows the demo car";
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(Menu_Manager::kCarBundlePrefix + DemoData::instance->playerCar));
    EXPECT_FALSE(log.Contains("did not load"));
    // The open menu does not mean the car is complete. Later checks count changed pixels, so a car
    // still appearing would be taken for a page; the 120 further frames leave time for the picture
    // to settle.
    Run([] { return !Garage_Manager::instance->carDisplay || !Garage_Manager::instance->carDisplay->Return_Loading(); });
    for (int i = 0; i < 120; ++i) engine::Engine::RunFrame();
    auto home = Take();
    // More than half the pixels in the lowest 44 rows must have the panel's colour, which leaves
    // room for text and buttons.
    EXPECT_GT(Panel(*home, 0, 44), kW * 44 / 2) << "the home page's panel along the bottom";

    TrackSelect_Manager_Demo* select = nullptr;
    for (auto* c : engine::SceneManager::GetSceneByName("Menu")->FindRoot("Stand-alone Menu")->GetComponentsInChildren<TrackSelect_Manager_Demo>())
        select = c;
    ASSERT_NE(select, nullptr);
    // Raises the same action the track select uses to open a page, so its connection to the menu
    // is tested as well.
    TrackSelect_Manager_Demo::onSummonMenuPageAction.Invoke(select->stageSelect.get());
    auto stages = Take();
    EXPECT_GT(Changed(*home, *stages, 50, 190), 2000) << "the stage list covers the lower screen";
    // Asserted before the first row is taken by its index below.
    ASSERT_EQ(select->listView->listView->rows.size(), 3u) << "one row per track of the world";
    // At least 40 × 16 orange pixels for each of three rows, 1920 in all.
    EXPECT_GT(Orange(*stages, 50, 190), 3 * 40 * 16) << "each row's play button";
    EXPECT_GT(Changed(*home, *stages, 210, 236), 500) << "the back button shows";

    auto* row = dynamic_cast<RowView_StageSelect*>(select->listView->listView->rows[0].get());
    // Pressing play passes the chosen stage through onPlayAction to the track select, which moves
    // on to the car page.
    row->Call_Play();
    auto car = Take();
    EXPECT_GT(Changed(*stages, *car, 80, 190), 2000) << "the stage list gives way to the car page";
    EXPECT_GT(Changed(*stages, *car, 0, 70), 500) << "the car page's buttons";

    select->Call_Car_Blue();
    auto blue = Take();
    // Just the one frame drawn by Take has passed since the button was pressed.
    EXPECT_EQ(Garage_Manager::instance->element, "blue") << "the garage takes the colour set at once";
    // The band covers the rows of the colour buttons alone, so a repainted car higher up cannot
    // satisfy this check.
    EXPECT_GT(Changed(*car, *blue, 38, 68), 100) << "the colour set's marker moves";

    select->Call_SelectCar();
    auto mode = Take();
    EXPECT_GT(Changed(*blue, *mode, 70, 110), 1000) << "the game-mode page with its pictures";
}

}  // namespace
