// Whole race frames drawn by OpenGL on Mesa's software renderer: the built content's world scenes, car
// models, race camera and HUD. Two races in a row share the kept HUD: the second race's minimap and car
// markers are still drawn from the HUD's bundle, each rival's marker stands over its own car, and the
// HUD's bundle is released only when the HUD's scene goes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/cars/CarListSource.h"
#include "content/portraits/CarPortrait.h"
#include "content/race_camera/RaceCameraContent.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/IMinimapManager.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race/race/SpawnCars.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/hud/RaceHud_References.h"
#include "race_view/markers/RaceHUDCar_Controller.h"
#include "race_view/minimap/MinimapManager.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "shell/launch/StartRace.h"
#include "tests/content/portraits/PortraitPixels.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/ContentRace.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"

namespace {
using F = RaceInputFeedbackData;
constexpr int kW = 640, kH = 360;

struct Picture {
    std::vector<engine::Color> pixels;
    const engine::Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * kW + x]; }
};


class HudRaceFrame : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        // Frames are drawn only when a picture is taken: the software renderer is slow.
        engine::Engine::renderStep().Remove(&engine::RenderSystem::RenderFrame);
        engine::ui::Display::SetSize(kW, kH);
        engine::ui::Display::SetSafeArea({});
        StartRaceContent();
        visuals = std::make_unique<RaceVisualsContent>();
        world = std::make_unique<WorldVisualsContent>();
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        RaceCameraContent::AddCameraCar(*Race_Config::instance->carPrefab);
        cameraConfig = std::make_unique<RaceCamera_Config>();
        RaceCameraContent::Author(*cameraConfig);
        RaceCamera_Config::instance = cameraConfig.get();
        AssetBundles_System::action.Add(countBundleEvents);
        Switches(true);
    }
    void TearDown() override {
        AssetBundles_System::action.Remove(countBundleEvents);
        LeaveRace();
        Switches(false);
        ClearRaceContent();
        BakedLight_System::Reset();
        RaceCamera_Config::instance.reset();
        cameraConfig.reset();
        world.reset();
        visuals.reset();
        content.reset();
        engine::RenderSettings::Reset();
        if (started) engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    static void Switches(bool on) {
        F::gameRaceHud = F::gameRaceCamera = F::gameRaceVisualsWorld = on;
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = on;
    }
    // The runner's set-up, its cars renamed after the cars of the default list so each has its model.
    static RaceInitializeData CitySetup() {
        RaceInitializeData d = RaceSetup("city", 3, {}, "Sunny");
        DefaultCars(d);
        return d;
    }
    // The race left the way the shell quits it: deactivated, then every scene but the boot's unloaded.
    static void LeaveRace() {
        EndRace();
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            if (engine::SceneManager::GetSceneAt(i)->name() != "Boot")
                names.push_back(engine::SceneManager::GetSceneAt(i)->name());
        for (const std::string& n : names) engine::SceneManager::UnloadSceneAsync(n);
        engine::Engine::RunFrames(3);
    }
    // Races until `seconds` of race time have passed since the start.
    static bool RaceFor(float seconds) {
        return engine::Engine::RunUntil(
            [&] {
                const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
                return rt && !rt->inCountDown && rt->raceTime > seconds;
            },
            60 * 60);
    }
    static Picture Draw(const char* name) {
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::RenderSystem::RenderFrame();
        engine::Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        if (const char* dir = std::getenv("HUD_PICTURES")) {
            const auto png = engine::ImageConversion::EncodeToPNG(shot);
            if (FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), f);
                std::fclose(f);
            }
        }
        Picture p;
        p.pixels.reserve(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) p.pixels.push_back(shot.GetPixel(x, y));
        return p;
    }
    static bool Differs(const Picture& a, const Picture& b, int x, int y) {
        const engine::Color &p = a.At(x, y), &q = b.At(x, y);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f;
    }
    static std::vector<RaceHUDCar_Controller*> Markers() {
        std::vector<RaceHUDCar_Controller*> out;
        for (auto& car : SpawnCars::allCars)
            out.push_back(car ? dynamic_cast<RaceHUDCar_Controller*>(car->hudCar.get()) : nullptr);
        return out;
    }
    static void ShowMarkers(bool shown) {
        for (RaceHUDCar_Controller* m : Markers())
            if (m && m->canvas) m->canvas->SetEnabled(shown);
    }

    bool started = false;
    std::unique_ptr<RaceVisualsContent> visuals;
    std::unique_ptr<WorldVisualsContent> world;
    std::unique_ptr<RaceCamera_Config> cameraConfig;
    int hudBundleEvents = 0;
    engine::Delegate<void(const std::string&)> countBundleEvents{[this](const std::string& name) {
        hudBundleEvents += name == RaceHud_Manager::ASSET_BUNDLE_NAME;
    }};
};

TEST_F(HudRaceFrame, TheSecondRaceOfTheKeptHudDrawsItsMinimapAndAMarkerOverEachRivalsCar) {
    const RaceInitializeData setup = CitySetup();
    ASSERT_TRUE(Load(setup));
    RaceHud_References* hud = RaceHud_References::Return_Instance();
    ASSERT_TRUE(hud);
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(RaceHud_Manager::ASSET_BUNDLE_NAME);
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(RaceFor(0.5f));

    // The restart: the HUD scene stays, and with it the HUD's bundle.
    EndRace();
    RaceHud_Manager first;
    EXPECT_TRUE(first.Return_AssetBundles_Unload().empty()) << "nothing of the kept HUD is dropped";
    hudBundleEvents = 0;
    ASSERT_TRUE(Load(setup));
    EXPECT_EQ(RaceHud_References::Return_Instance(), hud) << "the kept HUD";
    EXPECT_EQ(AssetBundles_System::Return_Reference(RaceHud_Manager::ASSET_BUNDLE_NAME), bundle);
    EXPECT_EQ(hudBundleEvents, 0) << "the HUD's bundle was neither unloaded nor loaded again";
    // Markers fade in at one per second once the race has started.
    ASSERT_TRUE(RaceFor(2.0f));

    auto* minimap = dynamic_cast<MinimapManager*>(IMinimapManager::instance.get());
    ASSERT_TRUE(minimap);
    ASSERT_TRUE(minimap->minimapImage && minimap->minimapImage->sprite()) << "the baked picture is still there";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);

    const Picture all = Draw("race");
    ShowMarkers(false);
    const Picture noMarkers = Draw("no_markers");
    ShowMarkers(true);
    // The map's picture and its dots hidden.
    engine::GameObject* dots = minimap->minimapContainer->gameObject();
    minimap->minimapImage->SetEnabled(false);
    dots->SetActive(false);
    const Picture noMap = Draw("no_minimap");
    minimap->minimapImage->SetEnabled(true);
    dots->SetActive(true);

    // The minimap: the baked road (a line across a clear backdrop) and the dots on it, in its window (the
    // rest of the picture stays hidden).
    engine::Vector3 k[4];
    minimap->transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(k);
    int inMap = 0, mapDrawn = 0;
    for (int y = std::max(0, static_cast<int>(k[0].y)); y < std::min(kH, static_cast<int>(k[2].y)); ++y)
        for (int x = std::max(0, static_cast<int>(k[0].x)); x < std::min(kW, static_cast<int>(k[2].x)); ++x) {
            ++inMap;
            mapDrawn += Differs(all, noMap, x, y);
        }
    ASSERT_GT(inMap, 100) << "the minimap is on screen";
    EXPECT_GT(mapDrawn, inMap / 50) << "the minimap is drawn";
    engine::Vector3 p[4];
    minimap->minimapImage->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(p);
    int beyond = 0;
    for (int y = std::max(0, static_cast<int>(p[0].y)); y < std::min(kH, static_cast<int>(p[2].y)); ++y)
        for (int x = std::max(0, static_cast<int>(p[0].x)); x < std::min(kW, static_cast<int>(p[2].x)); ++x)
            if (x < k[0].x - 1 || x > k[2].x + 1 || y < k[0].y - 1 || y > k[2].y + 1) beyond += Differs(all, noMap, x, y);
    EXPECT_EQ(beyond, 0) << "nothing of the map beyond its window";

    // Each rival's marker is drawn over its car; nothing is drawn for the player's car or elsewhere.
    const std::vector<RaceHUDCar_Controller*> markers = Markers();
    const int user = RaceManager::instance->Return_UserCar();
    struct Box {
        int x0, y0, x1, y1;
        bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    std::vector<Box> rivals;
    int seen = 0;
    for (size_t i = 0; i < markers.size(); ++i) {
        RaceHUDCar_Controller* m = markers[i];
        ASSERT_TRUE(m) << "car " << i << " has its marker";
        if (static_cast<int>(i) == user) continue;
        engine::Transform* car = SpawnCars::allCars[i]->transform();
        const engine::Vector3 at = camera->WorldToScreenPoint(car->position());
        const float metres = glm::length(car->position() - camera->transform()->position());
        if (at.z <= 1 || at.x < 20 || at.x > kW - 20 || at.y < 0 || at.y > kH - 60 || metres > 120) continue;
        if (!m->canvasGroup || m->canvasGroup->alpha < 0.9f) continue;  // hidden while its car is dead
        // The marker's box: over the car's point, a car's height or so up, wider for nearer cars.
        const int half = std::max(12, static_cast<int>(900 / std::max(metres, 1.0f)));
        const Box box{static_cast<int>(at.x) - half, static_cast<int>(at.y),
                      static_cast<int>(at.x) + half, static_cast<int>(at.y) + 3 * half};
        rivals.push_back(box);
        int drawn = 0;
        for (int y = std::max(0, box.y0); y < std::min(kH, box.y1); ++y)
            for (int x = std::max(0, box.x0); x < std::min(kW, box.x1); ++x) drawn += Differs(all, noMarkers, x, y);
        EXPECT_GE(drawn, 6) << "a marker over rival " << i << " at " << at.x << "," << at.y << ", " << metres << " m";
        ++seen;
    }
    ASSERT_GE(seen, 1) << "a rival is in the picture";
    const engine::Vector3 player = camera->WorldToScreenPoint(SpawnCars::allCars[user]->transform()->position());
    int stray = 0, nearPlayer = 0, markersDrawn = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!Differs(all, noMarkers, x, y)) continue;
            ++markersDrawn;
            bool over = false;
            for (const Box& b : rivals) over = over || b.Holds(x, y);
            stray += !over;
            nearPlayer += std::abs(x - player.x) < 30 && y > player.y && y < player.y + 60 && !over;
        }
    EXPECT_GT(markersDrawn, 0);
    EXPECT_EQ(nearPlayer, 0) << "no marker over the player's own car";
    EXPECT_LE(stray, markersDrawn / 10) << "markers only where the rivals are";

    // The race left: the HUD's scene goes, and its bundle with it; the next race builds both again.
    hudBundleEvents = 0;
    engine::Handle<engine::Object> picture(minimap->minimapImage->sprite());
    LeaveRace();
    EXPECT_FALSE(AssetBundles_System::Return_Reference(RaceHud_Manager::ASSET_BUNDLE_NAME));
    EXPECT_EQ(hudBundleEvents, 1) << "released once";
    EXPECT_FALSE(picture) << "its pictures are freed";
    ASSERT_TRUE(Load(setup));
    EXPECT_TRUE(RaceHud_References::Return_Instance());
    for (RaceHUDCar_Controller* m : Markers()) EXPECT_TRUE(m) << "markers from the reloaded bundle";
}

}  // namespace

namespace {

// The player card of a race frame shows the player's car from the built portrait bundle, found by the race's
// own lookup: the card's picture holds the car's paint, which is gone once the card has no portrait; and its
// element's icon, or nothing for a car without an element.
TEST_F(HudRaceFrame, ThePlayerCardShowsThePlayersCarPortrait) {
    AssetBundles_System::AssetBundleLoader loader;
    for (const char* bundle : {"ui_metagame", "ui_metagame_menurace"}) {
        auto load = loader.Load_AssetBundle(bundle, true);
        engine::Engine::RunUntilComplete(load, 600);
        ASSERT_TRUE(AssetBundles_System::Return_Reference(bundle)) << "the built portraits and icons: " << bundle;
    }
    // The race launch's own picture lookups, as the shell sets them before a race.
    StartRace::Subs();
    const RaceInitializeData setup = CitySetup();
    ASSERT_TRUE(Load(setup));
    ASSERT_TRUE(RaceFor(0.5f));
    RaceHud_References* hud = RaceHud_References::Return_Instance();
    ASSERT_TRUE(hud && hud->raceData && hud->raceData->Return_Player());
    engine::ui::Image* card = hud->raceData->Return_Player()->carImage.get();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->sprite()) << "the card has its portrait";

    const int user = RaceManager::instance->Return_UserCar();
    const RaceInitializeData_Car& player = setup.carData[static_cast<size_t>(user)];
    std::string error;
    auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
    ASSERT_TRUE(list) << error;
    const CarListEntry* car = nullptr;
    for (const CarListEntry& c : *list)
        if (c.name == player.carName) car = &c;
    ASSERT_TRUE(car) << player.carName;
    const engine::Color paint = CarPortrait::Paint(*car, player.element);

    engine::Vector3 k[4];
    card->rectTransform()->GetWorldCorners(k);
    const int x0 = std::max(0, static_cast<int>(k[0].x)), y0 = std::max(0, static_cast<int>(k[0].y));
    const int x1 = std::min(kW, static_cast<int>(k[2].x)), y1 = std::min(kH, static_cast<int>(k[2].y));
    ASSERT_GT((x1 - x0) * (y1 - y0), 100) << "the card is on screen";
    auto painted = [&](const Picture& p) {
        return portraits_test::PaintedPixels([&](int x, int y) { return p.At(x, y); }, x0, y0, x1, y1, paint, 0.06f);
    };
    const Picture shown = Draw("card_portrait");
    card->SetSprite(nullptr);
    const Picture none = Draw("card_no_portrait");
    EXPECT_GT(painted(shown), (x1 - x0) * (y1 - y0) / 20) << player.carName << "." << player.element;
    EXPECT_LT(painted(none), 5);

    // The element's icon in the card's corner: the element's own, and nothing at all for a car without an
    // element (every car of the main road), where a blank square used to stand.
    RaceData_Player* playerCard = hud->raceData->Return_Player();
    engine::ui::Image* icon = playerCard->elementImage.get();
    ASSERT_TRUE(icon);
    icon->rectTransform()->GetWorldCorners(k);
    const int ix0 = std::max(0, static_cast<int>(k[0].x) + 1), iy0 = std::max(0, static_cast<int>(k[0].y) + 1);
    const int ix1 = std::min(kW, static_cast<int>(k[2].x) - 1), iy1 = std::min(kH, static_cast<int>(k[2].y) - 1);
    const int iconArea = (ix1 - ix0) * (iy1 - iy0);
    ASSERT_GT(iconArea, 10) << "the icon is on screen";
    const engine::Color red{220 / 255.f, 60 / 255.f, 50 / 255.f, 1}, white{1, 1, 1, 1};
    struct Case {
        const char* element;
        const engine::Color* shows;
    } cases[] = {{"red", &red}, {"", nullptr}, {"red", &red}};
    for (const Case& c : cases) {
        playerCard->Initialize(player.carName, c.element, false);
        const Picture p = Draw("card_element");
        auto at = [&](int x, int y) { return p.At(x, y); };
        int blank = 0;
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) blank += portraits_test::Near(p.At(x, y), white, 0.05f);
        if (c.shows) {
            EXPECT_GT(portraits_test::PaintedPixels(at, ix0, iy0, ix1, iy1, *c.shows, 0.06f) * 2, iconArea) << "its icon";
        } else {
            EXPECT_LT(blank, 3) << "no blank square for a car without an element";
        }
    }
    RaceHud_Manager::Return_CarSpriteA.Clear();
    RaceData_Player::Return_ElementSprite.Clear();
    RaceData_ApproachIndicator::Return_ElementSprite.Clear();
}

}  // namespace
