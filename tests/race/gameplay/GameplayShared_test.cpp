// The gameplay scene references (track chain, direction switches, tunnels, materials) and the race's
// runtime record.
#include <gtest/gtest.h>

#include "car/gameplay/GroundMaterials_Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "tests/support/TestSupport.h"

class SceneReferencesTest : public testing_support::EngineTest {
protected:
    RaceGameplay_SceneReferences* refs = nullptr;
    // Builds three track numbers in both directions, six objects in all, each with its own entry
    // and exit tunnel. The scene is made active first so that the objects are created in it. For
    // one `n` the forward track is added and then the inverse one, so the same index in `tracks`
    // and `tracksInverse` means the same track number.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("gameplay_test"));
        refs = engine::GameObject::Create("Gameplay")->AddComponent<RaceGameplay_SceneReferences>();
        for (int n = 0; n < 3; ++n)
            for (bool inverse : {false, true}) {
                auto* g =
                    engine::GameObject::Create("Track " + std::to_string(n) + (inverse ? " Inverse" : ""));
                auto* t = g->AddComponent<GameplayTrack_Controller>();
                t->entryTunnel_WaypointContainer = engine::GameObject::Create("Entry", g->transform())
                                                       ->AddComponent<Tunnel_WaypointContainer>();
                t->exitTunnel_WaypointContainer = engine::GameObject::Create("Exit", g->transform())
                                                      ->AddComponent<Tunnel_WaypointContainer>();
                (inverse ? refs->tracksInverse : refs->tracks).emplace_back(t);
            }
    }
    bool Active(bool inverse, int n) {
        // Reads the object's own active flag, which is the one a track switch changes.
        return (inverse ? refs->tracksInverse : refs->tracks)[n]->gameObject()->activeSelf();
    }
};

TEST_F(SceneReferencesTest, BecomesTheInstance) {
    EXPECT_EQ(RaceGameplay_SceneReferences::instance, refs);
}

TEST_F(SceneReferencesTest, OneTrackNumberBothWaysKeepsOnlyTheCurrentDirectionActive) {
    // The first list gives the track number of each slot, the second its direction, with 1 for
    // inverse. The chain is track 1 forward, track 1 inverse, track 2 forward, and it starts at
    // slot 0. Track 1's inverse stays off because its forward twin is current, track 2 is on
    // although it comes later, and track 0 is not in the chain.
    refs->EnableTrack({1, 1, 2}, {0, 1, 0});
    EXPECT_EQ(refs->Return_CurrentTrack(), refs->tracks[1].get());
    EXPECT_TRUE(Active(false, 1));
    EXPECT_FALSE(Active(true, 1));
    EXPECT_TRUE(Active(false, 2));
    EXPECT_FALSE(Active(false, 0));
    // Each slot's entry tunnel leads to the exit tunnel of the next slot: slot 0 (track 1) to slot
    // 1 (track 1 inverse), and slot 1 to slot 2 (track 2).
    EXPECT_EQ(refs->tracks[1]->entryTunnel_WaypointContainer->connectedTunnel.get(),
              refs->tracksInverse[1]->exitTunnel_WaypointContainer.get());
    EXPECT_EQ(refs->tracksInverse[1]->entryTunnel_WaypointContainer->connectedTunnel.get(),
              refs->tracks[2]->exitTunnel_WaypointContainer.get());
    // The argument is a slot of the chain, not a track number. Moving to slot 1 swaps which of
    // track 1's two directions is active.
    refs->Set_CurrentTrack(1);
    EXPECT_EQ(refs->Return_CurrentTrack(), refs->tracksInverse[1].get());
    EXPECT_TRUE(Active(true, 1));
    EXPECT_FALSE(Active(false, 1));
    refs->DeactivateAllTracks();
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(Active(false, n) || Active(true, n));
}

TEST_F(SceneReferencesTest, AChainOfOneConnectsNoTunnel) {
    // An empty direction list counts as forward. With no second slot there is nothing to connect,
    // and asking for slot 1 returns null instead of failing.
    refs->EnableTrack({0}, {});
    EXPECT_EQ(refs->Return_TrackInfo(0), refs->tracks[0].get());
    EXPECT_EQ(refs->Return_TrackInfo(1), nullptr);
    for (auto& t : refs->tracks) EXPECT_FALSE(t->entryTunnel_WaypointContainer->connectedTunnel);
    EXPECT_EQ(refs->Return_PlayerGameplayCarIndex(), 0);
}

TEST_F(SceneReferencesTest, TrackMaterialsAreTheGroundListThenTheWall) {
    EXPECT_TRUE(RaceGameplay_SceneReferences::Return_TrackPhysicMaterials().empty())
        << "no configuration yet";
    GroundMaterials_Config config;
    engine::PhysicMaterial a("Asphalt"), b("Dirt"), wall("Wall");
    config.frictions.resize(2);
    config.frictions[0].groundMaterial = &a;
    config.frictions[1].groundMaterial = &b;
    config.wallPhysicMaterial = &wall;
    GroundMaterials_Config::instance = &config;
    const auto materials = RaceGameplay_SceneReferences::Return_TrackPhysicMaterials();
    // Cleared before the comparison, because the configuration is a local and the static pointer
    // must not outlive it.
    GroundMaterials_Config::instance = nullptr;
    EXPECT_EQ(materials, (std::vector<engine::PhysicMaterial*>{&a, &b, &wall}));
}

// Creating a record makes it the instance. Destroying the newest one leaves null and does not fall
// back to the older record, so `first` is used directly from there on.
TEST(RuntimeDataTest, NewestRecordIsTheInstanceAndResetStartsTheCountdown) {
    RaceGameplay_RuntimeData first;
    {
        RaceGameplay_RuntimeData second;
        EXPECT_EQ(RaceGameplay_RuntimeData::instance, &second);
        // Room for ten cars is reserved up front.
        EXPECT_GE(second.racingCars.capacity(), 10u);
    }
    EXPECT_EQ(RaceGameplay_RuntimeData::instance, nullptr) << "a dropped record is not left behind";
    first.raceTime = 12;
    first.raceStarted = true;
    first.gameplaySlowdownActive = true;
    first.ResetData();
    EXPECT_TRUE(first.inCountDown);
    EXPECT_EQ(first.raceTime, 0);
    EXPECT_FALSE(first.raceStarted);
    EXPECT_TRUE(first.gameplaySlowdownActive) << "not part of the reset";
    EXPECT_FLOAT_EQ(first.countDownTimer, 5.35f);
    // Add accumulates, 0.5 + 0.25 = 0.75, while the camera-zone setter further down simply stores
    // its value.
    first.Add_PlayerReachedEndTime(0.5f);
    first.Add_PlayerReachedEndTime(0.25f);
    EXPECT_FLOAT_EQ(first.Return_PlayerReachedEndTime(), 0.75f);
    first.Set_LastAiFinishCameraZoneTime(3);
    EXPECT_EQ(first.Return_LastAIFinishCameraZoneTime(), 3);
    RaceGameplay_Config config;
    // Layer 14 is the one the race tests include in `obstacleLayers` and put their walls on, so a
    // new default would have to be followed there.
    EXPECT_EQ(config.wallLayerMaskIndex, 14);
    EXPECT_EQ(config.randomVerticalMultiplier, (engine::Vector2{5.5f, 5.5f}));
}
