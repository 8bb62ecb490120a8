// The minimap in headless races on the built default content with the HUD on: the race initialises it
// with its cars and tracks, the dots follow the race cars, the player's car is marked, and a track swap
// re-anchors every dot on the next slot's picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/minimap/MinimapContent.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/minimap/MinimapManager.h"
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/VisualMinimapFollow.h"
#include "tests/support/ContentRace.h"

namespace {

using F = RaceInputFeedbackData;

// Runs whole races on the null render backend, so nothing is drawn and the checks read dot
// positions, sprites and flags instead of pixels. Race loads one race through the race manager and
// hands back its minimap; the tests then step frames themselves and compare the minimap with the
// race's cars.
class MinimapRaceTest : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent();
        // The flag is static and outlives the fixture, so it is set before a race is loaded and
        // cleared again in TearDown.
        F::gameRaceHud = true;
    }
    void TearDown() override {
        // The race ends while its content and the renderer still exist; the content, the sprites
        // and the renderer then go in that order, with the engine last.
        EndRace();
        F::gameRaceHud = false;
        ClearRaceContent();
        content.reset();
        sprites.clear();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // The race loaded up to its activation; its HUD from the built bundle carries every world's baked minimap.
    MinimapManager* Race(const std::string& world, uint32_t seed, std::vector<int> tracks = {},
                         std::vector<bool> inverse = {}) {
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        // std::get throws std::bad_variant_access when the variant holds another alternative, so a
        // world that does not load ends the test here rather than returning nullptr. The set-up
        // below is unwrapped the same way.
        const WorldSource& w = std::get<WorldSource>(source);
        RaceRunnerOptions o;
        o.seed = seed;
        o.world = world;
        o.tracks = std::move(tracks);
        o.inverse = std::move(inverse);
        RaceInitializeData setup = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, w));
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task, 5000);
        // The result is read last, once the task is known to have completed without a fault. Each
        // failure gives nullptr, which the callers' ASSERT_TRUE turns into a failed test.
        if (!task.IsCompleted() || task.IsFaulted() || !task.Result()) return nullptr;
        auto* minimap = dynamic_cast<MinimapManager*>(IMinimapManager::instance.get());
        // The world's own map of the HUD, not another world's.
        if (minimap && minimap->transform()->parent()->gameObject()->name() != "Minimap " + world) return nullptr;
        return minimap;
    }
    // Drops the height and maps world x and z to the map's x and y: a car at (3, 7, 40) becomes
    // (3, 40).
    static engine::Vector2 Flat(const engine::Transform* t) { return {t->position().x, t->position().z}; }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(MinimapRaceTest, DotsFollowTheRaceCarsAndThePlayersCarIsMarked) {
    struct Case {
        const char* world;
        uint32_t seed;
    };
    // One race per case: the race's own teardown is what the shell does between races.
    for (const Case& c : {Case{"city", 3}}) {
        SCOPED_TRACE(c.world);
        MinimapManager* minimap = Race(c.world, c.seed);
        ASSERT_TRUE(minimap) << "the race loads with its HUD and the minimap";
        ASSERT_TRUE(RaceHud_Manager::instance);
        ASSERT_TRUE(minimap->initialized);
        // A car's place in this list is also the index of its icon, which the loops below rely on.
        const auto& cars = minimap->minimapData.cars;
        ASSERT_GE(cars.size(), 2u);
        EXPECT_TRUE(minimap->minimapImage->enabled());
        EXPECT_TRUE(minimap->minimapImage->sprite()) << "the first slot's baked picture";
        const int user = RaceManager::instance->Return_UserCar();
        for (size_t i = 0; i < cars.size(); ++i) {
            VisualMinimapFollow* icon = minimap->Return_Icon(static_cast<int>(i));
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->Return_Target(), cars[i]);
            EXPECT_EQ(icon->Return_IsPlayer(), static_cast<int>(i) == user);
        }
        // Both snapshots are taken before any frame runs. Only differences from them are compared,
        // because a dot starts at its grid place on the map and not at its car's world position.
        std::vector<engine::Vector2> carAt, iconAt;
        for (size_t i = 0; i < cars.size(); ++i) {
            carAt.push_back(Flat(cars[i]));
            iconAt.push_back(minimap->Return_Icon(static_cast<int>(i))->Return_MapPosition());
        }
        for (int f = 0; f < 400; ++f) engine::Engine::RunFrame();
        int moved = 0;
        for (size_t i = 0; i < cars.size(); ++i) {
            VisualMinimapFollow* icon = minimap->Return_Icon(static_cast<int>(i));
            const engine::Vector2 carMove = Flat(cars[i]) - carAt[i];
            // With a scaleMap of 0.5, a car that ends 40 m further along x must have its dot 20
            // units further, give or take 1.5.
            const engine::Vector2 iconMove = icon->Return_MapPosition() - iconAt[i];
            // The dot is at most one frame behind its car.
            EXPECT_NEAR(iconMove.x, carMove.x * icon->scaleMap, 1.5f) << "car " << i;
            EXPECT_NEAR(iconMove.y, carMove.y * icon->scaleMap, 1.5f) << "car " << i;
            // Counts the cars that ended more than 20 m from where they began. Without it the loop
            // would also pass with every car standing still, since zero matches zero.
            moved += glm::length(carMove) > 20;
        }
        EXPECT_GT(moved, 0) << "the cars raced";
        const engine::Vector3 centre = minimap->minimapContainer->localPosition();
        const engine::Vector2 player = minimap->Return_Icon(user)->Return_MapPosition();
        // The container is shifted by the opposite of the player's dot, so the two cancel: a dot
        // at (12, -30) needs a container at (-12, 30). The allowance of 2 is there because
        // centring uses the dot's position from the step before.
        EXPECT_LT(glm::length(engine::Vector2(centre.x, centre.y) + player), 2.0f) << "the player at the centre";
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
        EXPECT_FALSE(minimap->minimapImage->enabled()) << "hidden when the race is left";
        engine::Engine::RunFrame();
        sprites.clear();
    }
}

TEST_F(MinimapRaceTest, ASwapPutsEveryDotOnTheNextSlotsPictureAtItsSpawnPoint) {
    // Slot 0 plays track 0 forwards and slot 1 plays track 1 inverted, so a slot's number alone
    // does not tell which descriptor it uses.
    MinimapManager* minimap = Race("city", 3, {0, 1}, {false, true});
    ASSERT_TRUE(minimap);
    ASSERT_GE(RaceManager::instance->track.size(), 2u) << "a chain of tracks";
    for (int f = 0; f < 200; ++f) engine::Engine::RunFrame();
    auto* refs = dynamic_cast<RaceHudMinimap_SceneReferences*>(IRaceHudMinimap_SceneReferences::instance.get());
    HudMinimapTrack_Controller* next = refs->Return_TrackDescriptor(1);
    ASSERT_TRUE(next);
    // No frame runs between the swap and the checks, so the cars stand still and the dots can be
    // held to 0.01 instead of the 1.5 allowed in a moving race.
    RaceManager::instance->OnSwapMinimap(0, 1);
    EXPECT_TRUE(RaceManager::instance->minimapSwaped);
    EXPECT_EQ(minimap->currentTrackIndex, 1);
    EXPECT_EQ(minimap->minimapImage->sprite(), next->minimapTrack.get());
    const auto& cars = minimap->minimapData.cars;
    for (size_t i = 0; i < cars.size(); ++i) {
        // With a spawn point at (1000, 500), a scale of 0.25 and an offset of (-30, 5), a car at
        // (1010, 540) is (2.5, 10) from the spawn on the map, so its dot belongs at (-27.5, 15).
        const engine::Vector2 fromSpawn =
            (Flat(cars[i]) - engine::Vector2(next->referenceSpawnPoint.x, next->referenceSpawnPoint.z)) *
            next->markerScaler;
        const engine::Vector2 at = minimap->Return_Icon(static_cast<int>(i))->Return_MapPosition();
        EXPECT_NEAR(at.x, next->offsetMarkerPos.x + fromSpawn.x, 1e-2f) << "car " << i;
        EXPECT_NEAR(at.y, next->offsetMarkerPos.y + fromSpawn.y, 1e-2f) << "car " << i;
    }
    EXPECT_EQ(next, refs->tracksInverse[1].get()) << "slot 1 plays track 1 the other way";
}

}  // namespace
