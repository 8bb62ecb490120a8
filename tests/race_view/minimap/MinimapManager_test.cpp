// The minimap's icons on a small scene of car objects: placed on the start grid, moved by each car's
// displacement, turned by teleports, re-anchored on a track swap, and the map turned by the waypoints.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/minimap/MinimapContent.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "race/presentation/MinimapData.h"
#include "race_view/minimap/MinimapManager.h"
#include "race_view/minimap/MinimapRotation.h"
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/VisualMinimapFollow.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class MinimapTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race.HUD"));
        // Two slots: track 0 with its spawn at the world's origin, track 1's inverse direction elsewhere.
        std::vector<BakedMinimap> bakes(2);
        bakes[0] = {0, false, {10, 20}, 0.5f, {0, 0, 0}, std::make_shared<engine::Texture2D>(4, 4)};
        bakes[1] = {1, true, {-30, 5}, 0.25f, {1000, 0, 500}, std::make_shared<engine::Texture2D>(4, 4)};
        hud = engine::GameObject::Create("Canvas");
        MinimapContent::Build(hud, bakes, sprites);
        manager = dynamic_cast<MinimapManager*>(IMinimapManager::instance.get());
        refs = dynamic_cast<RaceHudMinimap_SceneReferences*>(IRaceHudMinimap_SceneReferences::instance.get());
        ASSERT_TRUE(manager && refs);
        for (int i = 0; i < 3; ++i) waypoints.push_back(engine::GameObject::Create("WP" + std::to_string(i))->transform());
    }
    void TearDown() override {
        sprites.clear();
        EngineTest::TearDown();
    }
    // `n` cars at the origin heading north, the player's first; car i starts at place i + 1.
    MinimapData Data(int n, bool mirror = false) {
        MinimapData d;
        for (int i = 0; i < n; ++i) {
            cars.push_back(engine::GameObject::Create("Car" + std::to_string(i))->transform());
            d.cars.push_back(cars.back());
            d.carTeams.push_back(i == 0);
            d.carOrder.push_back(n - i);
        }
        d.spawnDistanteMarker = {10, 10};
        d.isMirror = mirror;
        d.waypoints = {waypoints, waypoints};
        d.minimaps = {refs->tracks[0]->minimapTrack, refs->tracksInverse[1]->minimapTrack};
        return d;
    }
    void Start(const MinimapData& d) {
        refs->EnableTrack({0, 1}, {false, true});
        manager->Initialize(d);
    }
    VisualMinimapFollow* Icon(int i) { return manager->Return_Icon(i); }

    engine::GameObject* hud = nullptr;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    MinimapManager* manager = nullptr;
    RaceHudMinimap_SceneReferences* refs = nullptr;
    std::vector<engine::Transform*> waypoints, cars;
};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(MinimapTest, IconsStartOnTheGridAheadOfThePlayerAndSpareIconsStayOff) {
    // The player (place 3 of 3) at the slot's spawn offset; place 1 two spacings ahead in line, place 2 one
    // spacing ahead and one to the left; scaled by the slot's 0.5.
    Start(Data(3));
    struct Case {
        int icon;
        Vector2 at;
    };
    const Case cases[] = {{0, {10, 20}}, {1, {10 - 5, 20 + 5}}, {2, {10, 20 + 10}}};
    for (const Case& c : cases) ExpectNear(Icon(c.icon)->Return_MapPosition(), c.at, "grid place");
    for (int i = 3; i < MinimapContent::kIcons; ++i) {
        EXPECT_EQ(Icon(i)->Return_Target(), nullptr);
        EXPECT_FALSE(Icon(i)->image->enabled());
        const Vector2 before = Icon(i)->Return_MapPosition();
        manager->Step();
        ExpectNear(Icon(i)->Return_MapPosition(), before, "a spare icon never moves");
    }
    EXPECT_EQ(refs->Return_CurrentTrack(), refs->tracks[0].get());
    EXPECT_EQ(manager->minimapImage->sprite(), refs->tracks[0]->minimapTrack.get());
}

TEST_F(MinimapTest, EachIconMovesByItsCarsDisplacementAndThePlayerSitsAtTheCentre) {
    Start(Data(3));
    struct Case {
        int car;
        Vector3 move;
        Vector2 iconMove;
    };
    const Case cases[] = {
        {0, {0, 0, 10}, {0, 5}},   // 10 m north at 0.5: 5 units up
        {1, {-4, 7, 0}, {-2, 0}},  // height does not count
        {2, {0, 0, 0}, {0, 0}},    // a car standing still keeps its icon still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        const Vector2 before = Icon(c.car)->Return_MapPosition();
        cars[c.car]->SetPosition(cars[c.car]->position() + c.move);
        manager->Step();
        ExpectNear(Icon(c.car)->Return_MapPosition() - before, c.iconMove, "moved by the displacement");
        // The map is centred at the start of a step, on where the player's icon was left.
        manager->Step();
        const Vector3 container = manager->minimapContainer->localPosition();
        ExpectNear(-Vector2(container.x, container.y), Icon(0)->Return_MapPosition(), "centred on the player");
    }
}

TEST_F(MinimapTest, ATeleportTurnReplacesTheLastAndTurnsLaterDisplacement) {
    Start(Data(2));
    manager->Set_PlayerIndex(0);
    const engine::Quaternion quarter = engine::math::Euler({0, 90, 0}), half = engine::math::Euler({0, 180, 0});
    manager->AddRotationOffset(quarter.x, quarter.y, quarter.z, quarter.w, cars[1], 0);
    manager->AddRotationOffset(half.x, half.y, half.z, half.w, cars[1], 0);
    const Vector2 before = Icon(1)->Return_MapPosition();
    cars[1]->SetPosition({0, 0, 10});
    manager->Step();
    ExpectNear(Icon(1)->Return_MapPosition() - before, {0, -5}, "turned by 180, not by 270");
    // A car the minimap does not follow changes nothing.
    manager->AddRotationOffset(half.x, half.y, half.z, half.w, waypoints[0], 0);
}

TEST_F(MinimapTest, ASwapReanchorsEveryIconOnTheNewSlotAndAnAITeleportOnlyOnTheCurrentOne) {
    Start(Data(2));
    cars[0]->SetPosition({1010, 0, 500});
    cars[1]->SetPosition({1000, 0, 540});
    // Only slot 0 is current: an opponent teleported on slot 1 stays where it was.
    const Vector2 before = Icon(1)->Return_MapPosition();
    manager->OnTeleportAI(cars[1], 1);
    ExpectNear(Icon(1)->Return_MapPosition(), before, "other slot: nothing moves");

    manager->SwapMinimapTrack(1, 1);
    EXPECT_EQ(manager->currentTrackIndex, 1);
    EXPECT_EQ(manager->minimapImage->sprite(), refs->tracksInverse[1]->minimapTrack.get());
    ExpectNear(Icon(0)->Return_MapPosition(), {-30 + 2.5f, 5}, "from the slot's offset by 10 m east at 0.25");
    ExpectNear(Icon(1)->Return_MapPosition(), {-30, 5 + 10}, "40 m north at 0.25");
    cars[1]->SetPosition({1000, 0, 500});
    manager->OnTeleportAI(cars[1], 1);
    ExpectNear(Icon(1)->Return_MapPosition(), {-30, 5}, "current slot: at its spawn point");

    // A swap past the last slot keeps the map as it is.
    testing_support::LogCapture log;
    manager->SwapMinimapTrack(0, 2);
    EXPECT_EQ(manager->currentTrackIndex, 1);
    EXPECT_TRUE(log.Contains("no map for track slot 2"));
}

TEST_F(MinimapTest, ThePlayerIsMarkedDrawnOnTopAndTheMapTurnsTheOtherWayWhenMirrored) {
    struct Case {
        bool mirror;
        float sign;
    };
    for (const Case& c : {Case{false, 1}, Case{true, -1}}) {
        SCOPED_TRACE(c.mirror);
        waypoints[0]->SetRotation(engine::math::Euler({0, 90, 0}));
        Start(Data(3, c.mirror));
        manager->OnRaceStart();
        const engine::Quaternion q = manager->minimapRotation->transform()->localRotation();
        const engine::Quaternion expected = engine::math::AngleAxis(c.sign * 90, {0, 0, 1});
        EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1, 1e-4f) << "the road ahead points up";
        manager->Set_PlayerIndex(2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Icon(i)->Return_IsPlayer(), i == 2);
            EXPECT_FLOAT_EQ(Icon(i)->transform()->localScale().x, i == 2 ? 1.5f : 1);
        }
        EXPECT_EQ(Icon(2)->transform()->GetSiblingIndex(), manager->minimapContainer->childCount() - 1);
        EXPECT_EQ(Icon(2)->image->sprite(), Icon(2)->enemyTeamSprite.get()) << "an opponent's car taken over";
        manager->OnPlayerCarReselect(0);
        EXPECT_EQ(Icon(0)->image->sprite(), Icon(0)->playerTeamPlayerSprite.get());
        cars.clear();
    }
    manager->OnEndRace();
    EXPECT_FALSE(manager->minimapImage->enabled());
}

}  // namespace
