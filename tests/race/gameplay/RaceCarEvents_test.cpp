// The race car's events from detection zones, close-finish waypoints, the danger area behind the
// controlled car and the final drift's choice of side.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/race/gameplay/RaceCarFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class RaceCarEvents : public RaceCarFixture {
protected:
    // One straight track along +z with 40 waypoints, numbered 0 to 39, and the finish at 20. The
    // waypoints behind the finish leave room for the final drift.
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 40, 20);
    }
    // A detection zone of slot 0's track with the given flags, listed in its own container.
    RCC_DetectionZone* AddDetectionZone(bool teleport, bool teleportIA, bool swapMinimap, bool frontLights) {
        // Hangs the zone below the track of slot 0, so a track must have been added first. The box
        // keeps its default size and place, because the test passes it straight to the car's enter
        // and exit handlers and needs no physics contact.
        GameObject* list = GameObject::Create("Detection", tracks[0]->transform());
        auto* container = list->AddComponent<RCC_DetectionZoneContainer>();
        GameObject* g = GameObject::Create("Zone", list->transform());
        auto* box = g->AddComponent<engine::BoxCollider>();
        auto* zone = g->AddComponent<RCC_DetectionZone>();
        zone->boxCollider = box;
        zone->teleport = teleport;
        zone->teleportIA = teleportIA;
        zone->swapMinimap = swapMinimap;
        zone->showFrontLights = frontLights;
        container->detectionZones.emplace_back(zone);
        container->Set_OnList(true);
        return zone;
    }
};

TEST_F(RaceCarEvents, DetectionZonesStartTeleportsSwapsAndLights) {
    RaceGameplayCar_Controller* player = Spawn({-50, 0, 105}, 0, CarData(true, true));
    RaceGameplayCar_Controller* rival = Spawn({50, 0, 105}, 0, CarData(false, false));
    // Stops the drivers from feeding inputs and stepping the cars, so what the listeners count
    // comes from the direct calls below.
    for (auto* d : drivers) d->SetEnabled(false);
    struct Counts {
        int playerTeleports = 0, aiTeleports = 0, swaps = 0, lightsOn = 0, lightsOff = 0, enters = 0,
            exits = 0;
        // Starts as true so that the false expected later must have been delivered by the event.
        bool aiFlag = true;
    };
    auto listen = [](RaceGameplayCar_Controller* car, Counts& c) {
        car->onStartPlayerTeleport.Add(
            [&c](RaceGameplayCar_Controller*, RCC_DetectionZone*) { ++c.playerTeleports; });
        car->onStartTeleportAI.Add([&c](RaceGameplayCar_Controller*, bool flag) {
            ++c.aiTeleports;
            c.aiFlag = flag;
        });
        car->onSwapMinimap.Add([&c](int, int) { ++c.swaps; });
        car->onShowFrontLightsAction.Add([&c](bool on) { ++(on ? c.lightsOn : c.lightsOff); });
    };
    Counts p, r;
    listen(player, p);
    listen(rival, r);
    // An AI-teleport zone that also swaps the minimap and shows the lights. Its plain teleport
    // flag is off, so the player's teleport below can only come from the AI flag.
    RCC_DetectionZone* ai = AddDetectionZone(false, true, true, true);
    ai->enterEvent.Add([&](engine::Transform*) { ++p.enters; });
    ai->exitEvent.Add([&](engine::Transform*) { ++p.exits; });
    for (RaceGameplayCar_Controller* car : {player, rival}) {
        car->Enter_DetectionZone(*ai->boxCollider);
        car->Exit_DetectionZone(*ai->boxCollider);
    }
    EXPECT_EQ(p.playerTeleports, 1);  // the player's car takes an AI-teleport zone as its own teleport
    EXPECT_EQ(p.aiTeleports, 0);
    EXPECT_EQ(r.playerTeleports, 0);
    EXPECT_EQ(r.aiTeleports, 1);
    EXPECT_FALSE(r.aiFlag);
    EXPECT_EQ(p.swaps, 1);
    EXPECT_EQ(r.swaps, 0);
    // Each of the two cars switches its lights on when entering and off when leaving, unlike the
    // minimap swap, which is raised for the player's car alone.
    EXPECT_EQ(p.lightsOn + r.lightsOn, 2);
    EXPECT_EQ(p.lightsOff + r.lightsOff, 2);
    EXPECT_EQ(p.enters, 1);  // only the player's car tells scene listeners
    EXPECT_EQ(p.exits, 1);
}

TEST_F(RaceCarEvents, CloseFinishPointsOnTheLastLapTellWhetherTheCarLeftTheZone) {
    auto& wps = tracks[0]->trackWaypointContainer->waypoints;
    wps[17]->closeFinishEnterPoint = true;
    wps[19]->closeFinishExitPoint = true;
    RaceGameplayCar_Controller* player = Spawn({-50, 0, 105}, 0, CarData(true, true));
    RaceGameplayCar_Controller* rival = Spawn({50, 0, 105}, 0, CarData(false, false));
    for (auto* d : drivers) d->SetEnabled(false);
    std::vector<bool> p, r;
    player->onReachFinishTriggerAction.Add([&](bool b) { p.push_back(b); });
    rival->onReachFinishTriggerAction.Add([&](bool b) { r.push_back(b); });
    for (RaceGameplayCar_Controller* car : {player, rival})
        for (int i : {17, 19}) car->Enter_FinishAndCloseFinishZones(*wps[i]->boxCollider);
    // Waypoint 17 opens the close-finish zone and 19 closes it. The rival reports false on
    // entering and true on leaving, while the player's car reports true at both points.
    EXPECT_EQ(p, (std::vector<bool>{true, true}));
    EXPECT_EQ(r, (std::vector<bool>{false, true}));
    // Health is taken away before the car touches waypoint 20, the finish, so the refusal to
    // finish depends on the health alone.
    rival->carSectionHealth.Set_Health(0);
    rival->Enter_FinishAndCloseFinishZones(*wps[20]->boxCollider);
    EXPECT_FALSE(rival->Return_ReachEnd());  // a destroyed car does not finish
}

TEST_F(RaceCarEvents, TheControlledCarWarnsOfTheNearestRivalBehind) {
    RaceGameplayCar_Controller* player = Spawn({0, 0, 105}, 0, CarData(true, true));
    RaceGameplayCar_Controller* rival = Spawn({3, 0, 97}, 0, CarData(false, false));
    Spawn({-1, 0, 100}, 0, CarData(false, true));  // a team-mate is no danger
    for (auto* d : drivers) d->SetEnabled(false);
    float offset = 0;
    std::string element;
    int none = 0;
    player->onCarInDangerArea.Add([&](float o, const std::string& e) {
        offset = o;
        element = e;
    });
    player->onNoCarsInDangerArea.Add([&] { ++none; });
    player->Step();
    EXPECT_EQ(none, 0);  // not the controlled car yet
    player->Set_CheckDangerArea(true);
    player->Step();
    // The rival is 3 to the right and 8 behind. The offset is the sideways part of the unit
    // direction, 3 / sqrt(9 + 64), about 0.35. The team-mate is nearer, at sqrt(26) or about 5.1,
    // so skipping it is what makes the rival the answer.
    EXPECT_NEAR(offset, 3 / std::sqrt(73.0f), 1e-3f);
    EXPECT_EQ(element, "red");
    // With the rival 15 ahead, only the team-mate is left behind the player, and the "no cars"
    // event is raised instead.
    rival->transform()->SetPosition({3, 0, 120});  // ahead now
    player->Step();
    EXPECT_EQ(none, 1);
}

TEST_F(RaceCarEvents, AWallOnTheLeftAtTheDriftStartSendsTheDriftRight) {
    GameObject* wall = GameObject::Create("Wall", scene);
    wall->SetLayer(14);
    // A short wall by the end waypoint (28, at 560 m), so the slide before it runs free.
    wall->transform()->SetPosition({-3.5f, 1, 565});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // Covers x from -4 to -3 and z from 550 to 580. The car drives along +z, so this lies on its
    // left beside waypoint 28. The size is set after the component was added, so the collider is
    // switched off and on for the physics world to take it.
    box->size = {1, 2, 30};
    box->SetEnabled(false);
    box->SetEnabled(true);
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false));
    car->Set_OrderScore(1);
    std::vector<std::pair<bool, bool>> drift;
    car->onEndDrift.Add([&](bool active, bool right) { drift.push_back({active, right}); });
    RunSeconds(25);
    ASSERT_TRUE(car->Return_ReachEnd());
    EXPECT_EQ(car->Return_TargetWaypoint(), 28);  // first place aims eight past the finish
    // Exactly two events are expected: the start of the drift, to the right and so away from the
    // wall, and its end, which reports false for the side as well.
    ASSERT_EQ(drift.size(), 2u);
    EXPECT_EQ(drift[0], std::make_pair(true, true));
    EXPECT_EQ(drift[1], std::make_pair(false, false));
}

}  // namespace
