// Car-to-car contacts, nitro rams, destruction and the respawn that brings cars back.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "tests/race/gameplay/RaceCarFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Cars stand near z = 300 on one straight track of 100 waypoints along +z. At 20 m spacing that is
// around waypoint 15, well short of the finish at 90, so the finish does not disturb where a
// destroyed car comes back.
class RaceCarHealth : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 100, 90);
    }
    // Needs a car spawned with `nitro` true: with no nitro skill in slot A the cast gives null and
    // there is nothing to dereference.
    static CarSkill_Active_Nitro& Nitro(RaceGameplayCar_Controller* car) {
        return *dynamic_cast<CarSkill_Active_Nitro*>(car->skillActiveA.get());
    }
    // A contact as the physics car reports it to `victim`, from `other` touching it at `point`.
    static engine::Collision ContactFrom(RaceGameplayCar_Controller* other, Vector3 point) {
        engine::Collision c;
        c.collider = other->col.get();
        c.gameObject = other->gameObject();
        c.rigidbody = other->rigid.get();
        engine::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        return c;
    }
};

// Runs the whole chain through real physics: ram, death callbacks, the wait while dead, respawn
// and the protection after it. The later tests of this fixture hand their contacts to
// CollisionEnter directly.
TEST_F(RaceCarHealth, ANitroRamFromBehindDestroysTheCarAndItComesBackOnTheTrack) {
    // The stock is static and shared by the cars. It is set before Spawn because the bar is filled
    // at set-up when boosts are left.
    CarSkill_Active_Nitro::nitroBoosts = 3;
    RaceGameplayCar_Controller* victim = Spawn({0, 0, 300}, 0, CarData(false, false));
    RaceGameplayCar_Controller* rammer = Spawn({0, 0, 260}, 0, CarData(true, true, true));
    // Different scores let the check on action D tell its two integers apart: 2 belongs to the
    // dead car, 5 to the rammer.
    victim->Set_OrderScore(2);
    rammer->Set_OrderScore(5);
    DriverOf(victim)->inputs.throttleInput = 0;
    std::vector<RaceGameplayCar_Controller*> killed;
    int deaths = 0, respawns = 0, gameplayDeaths = 0;
    std::vector<int> positions;
    victim->carSectionHealth.onCarDeathActionA.Add([&] { ++deaths; });
    victim->carSectionHealth.onCarDeathActionB.Add(
        [&](RaceGameplayCar_Controller* dead, RaceGameplayCar_Controller* by) {
            killed = {dead, by};
        });
    victim->carSectionHealth.onCarDeathActionD.Add(
        [&](engine::Transform*, engine::Transform*, int dead, int player) {
            positions = {dead, player};
        });
    int respawnTarget = -1;
    float respawnZ = 0;
    // Target and position are taken inside the callback, since the car goes on being stepped
    // afterwards and both may have changed by the time they are checked.
    victim->carSectionRespawn.onRespawnAction.Add([&] {
        ++respawns;
        respawnTarget = victim->Return_TargetWaypoint();
        respawnZ = victim->transform()->position().z;
    });
    rammer->carSectionHealth.onCarDeathActionA.Add([&] { ++gameplayDeaths; });

    RunSeconds(0.6f);  // contacts count once the race clock has run half a second
    DriverOf(rammer)->inputs.skillAInput = true;
    SetSpeed(rammer, 120);
    // At 120 km/h, about 33 m/s, the 40 m gap closes in a little over a second, so three seconds
    // is ample. Going frame by frame stops right at the death, before gravity eats into the upward
    // speed checked below.
    for (int i = 0; i < 60 * 3 && deaths == 0; ++i) engine::Engine::RunFrames(1);
    ASSERT_EQ(deaths, 1);
    EXPECT_EQ(gameplayDeaths, 0);
    EXPECT_EQ(killed, (std::vector<RaceGameplayCar_Controller*>{victim, rammer}));
    EXPECT_EQ(positions, (std::vector<int>{2, 5}));
    EXPECT_TRUE(victim->carSectionHealth.Return_CarDead());
    EXPECT_EQ(victim->col->gameObject()->layer(), CarGameplay_Controller::LAYER_COLLIDER_CAR_DEAD);
    EXPECT_FALSE(victim->canControl);
    EXPECT_GT(victim->rigid->velocity().y, 20);  // thrown up
    // Read while the car is still dead, because the respawn moves the target two waypoints back.
    const int target = victim->Return_TargetWaypoint();
    DriverOf(rammer)->SetEnabled(false);
    // Parked far to the side so that the rammer cannot strike the victim again during the wait or
    // after the respawn.
    rammer->transform()->SetPosition({500, 0, 0});

    // No respawn after 1.9 s and one by 2.1 s puts the delay after death at about two seconds.
    RunSeconds(1.9f);
    EXPECT_EQ(respawns, 0);
    RunSeconds(0.2f);
    ASSERT_EQ(respawns, 1);
    EXPECT_FALSE(victim->carSectionHealth.Return_CarDead());
    EXPECT_EQ(victim->carSectionHealth.Return_CurrentHealth(), 80);
    EXPECT_EQ(respawnTarget, target - 2);
    EXPECT_NEAR(respawnZ, (target - 2) * kSpacing, 0.01f);
    EXPECT_EQ(victim->col->gameObject()->layer(), CarGameplay_Controller::LAYER_COLLIDER_CAR_DISABLED);
    victim->carSectionRespawn.initialDelay = 0;  // past the race's first 6 s, protection counts down
    RunSeconds(3.1f);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(victim->col->gameObject()->layer(), CarGameplay_Controller::LAYER_COLLIDER_CAR_ENABLED);
}

// Each case feeds one made-up contact to the same car. The cars stand 300 m apart with their
// drivers off, so no real contact or input step interferes with the values set by hand.
TEST_F(RaceCarHealth, ContactFiltersDecideWhoIsHurt) {
    CarSkill_Active_Nitro::nitroBoosts = 5;
    RaceGameplayCar_Controller* car = Spawn({0, 0, 300}, 0, CarData(false, false));
    RaceGameplayCar_Controller* other = Spawn({-300, 0, 300}, 0, CarData(true, true, true));
    for (auto* d : drivers) d->SetEnabled(false);
    RunSeconds(0.6f);
    struct Case {
        const char* what;
        // The car faces +z, so this world offset is also its local one: negative z is behind it,
        // positive x to its right.
        Vector3 contact;  // relative to the car
        bool nitro, sameTeam, drafting;
        float force, steer;
        int health;
    };
    // The first row is the ram that destroys. The last four rows each change one field of it, and
    // that alone saves the car. In the two side hits the contact is on the right both times, and
    // the sign of the steering decides: -0.5 is hurt, 0.5 is not.
    const Case cases[] = {
        {"rammed from behind", {0, 0.5f, -2}, true, false, false, 10, 0, 0},
        {"nose into the other", {0, 0.5f, 2}, true, false, false, 10, 0, 80},
        {"side hit against the steering", {2, 0.5f, 0}, true, false, false, 10, -0.5f, 0},
        {"side hit with the steering", {2, 0.5f, 0}, true, false, false, 10, 0.5f, 80},
        {"same team", {0, 0.5f, -2}, true, true, false, 10, 0, 80},
        {"drafting", {0, 0.5f, -2}, true, false, true, 10, 0, 80},
        {"too soft", {0, 0.5f, -2}, true, false, false, 0.5f, 0, 80},
        {"no nitro", {0, 0.5f, -2}, false, false, false, 10, 0, 80},
    };
    for (const Case& c : cases) {
        // No frame runs between cases, so the clock stands still. Health is restored because a
        // harmful case leaves 0, and the contact time is put far back so that the half-second gap
        // does not swallow the next contact.
        car->carSectionHealth.Set_Health(80);
        car->carSectionHealth.time = -10;
        // The other car is on the player's team, so setting this flag makes the two teammates.
        car->playerTeam = c.sameTeam;
        car->carSectionDraft.isDrafting = c.drafting;
        car->currentFramesInputs.steerInput = c.steer;
        Nitro(other).nitroState = c.nitro;
        // The direction text is "Ahead" in every case, even for hits from behind, so the results
        // here come from the contact point and the flags.
        car->carSectionHealth.CollisionEnter(ContactFrom(other, car->transform()->position() + c.contact),
                                             c.force, "Ahead");
        EXPECT_EQ(car->carSectionHealth.Return_CurrentHealth(), c.health) << c.what;
    }
}

TEST_F(RaceCarHealth, ContactsPushTheOtherCarAsideAndCountOncePerHalfSecond) {
    RaceGameplayCar_Controller* car = Spawn({0, 0, 300}, 0, CarData(false, false));
    RaceGameplayCar_Controller* other = Spawn({3, 0, 300}, 0, CarData(true, true));
    for (auto* d : drivers) d->SetEnabled(false);
    RunSeconds(0.6f);
    int changes = 0;
    car->carSectionHealth.onHealthChangeAction.Add([&](int, int) { ++changes; });
    // Starting from rest, any sideways speed found afterwards comes from the push. The force of
    // 0.5 is too soft to hurt, yet the push still happens.
    other->rigid->SetVelocity({0, 0, 0});
    car->carSectionHealth.CollisionEnter(ContactFrom(other, {1.5f, 0.5f, 300}), 0.5f, "Right");
    EXPECT_GT(other->rigid->velocity().x, 1);  // pushed to its right, away from the car
    EXPECT_EQ(changes, 0);                     // filtered contacts do not stamp

    GameObject* wall = GameObject::Create("Wall", scene);
    wall->SetLayer(14);
    engine::Collision w;
    w.gameObject = wall;
    // Counts although no frame has passed since the car contact, because that one left no time
    // stamp.
    car->carSectionHealth.CollisionEnter(w, 20, "Ahead");
    EXPECT_EQ(changes, 1);  // a wall costs no health but is announced
    EXPECT_EQ(car->carSectionHealth.Return_CurrentHealth(), 80);
    RunSeconds(0.3f);
    car->carSectionHealth.CollisionEnter(w, 20, "Ahead");
    EXPECT_EQ(changes, 1);
    RunSeconds(0.25f);
    // 0.55 s after the counted hit. The ignored hit at 0.3 s did not restart the gap, or only 0.25
    // s would have passed and this one would be ignored too.
    car->carSectionHealth.CollisionEnter(w, 20, "Ahead");
    EXPECT_EQ(changes, 2);
}

TEST_F(RaceCarHealth, HealthRoundsHalvesToEvenAndAStrongCarSurvivesARam) {
    RaceInitializeData_Car tough = CarData(false, false);
    // Halfway between 1200 and 1201: rounding to even gives 1200, where rounding halves up would
    // give 1201. The 50 percent start then gives 600.
    tough.statMaxHealth = 1200.5f;
    tough.curremtHealthPercent = 50;
    RaceGameplayCar_Controller* car = Spawn({0, 0, 300}, 0, tough);
    EXPECT_EQ(car->carSectionHealth.Return_MaxHealth(), 1200);
    EXPECT_EQ(car->carSectionHealth.Return_CurrentHealth(), 600);
    car->carSectionHealth.Set_Health(1200);
    CarSkill_Active_Nitro::nitroBoosts = 1;
    RaceGameplayCar_Controller* other = Spawn({-300, 0, 300}, 0, CarData(true, true, true));
    for (auto* d : drivers) d->SetEnabled(false);
    RunSeconds(0.6f);
    Nitro(other).nitroState = true;
    car->carSectionHealth.CollisionEnter(
        ContactFrom(other, car->transform()->position() + Vector3(0, 0.5f, -2)), 10, "Ahead");
    // From 1200 to 200, so this ram costs 1000 points, far more than the 80 an ordinary test car
    // has.
    EXPECT_EQ(car->carSectionHealth.Return_CurrentHealth(), 200);
    EXPECT_FALSE(car->carSectionHealth.Return_CarDead());
}

// A shorter track, 40 waypoints with the finish at 30, so that targets just before the finish and
// at the last waypoint, 39, can both be tried.
class RaceCarRespawn : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 40, 30);
    }
};

TEST_F(RaceCarRespawn, OnlyTheStuckPlayerInAutomaticBrakeModeIsRestarted) {
    struct Case {
        bool player, automaticBrake;
        int respawns;
    };
    // Just one of the three combinations restarts: the player's car with automatic braking on. The
    // computer car is put 600 m to the side, off the player's line.
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        RaceInputFeedbackData::automaticBrake = c.automaticBrake;
        RaceGameplayCar_Controller* car =
            Spawn({c.player ? 0.0f : 600.0f, 0, 105}, 0, CarData(c.player, c.player));
        DriverOf(car)->inputs.throttleInput = 0;
        int respawns = 0, respawnTarget = -1;
        car->carSectionRespawn.onRespawnAction.Add([&] {
            ++respawns;
            respawnTarget = car->Return_TargetWaypoint();
        });
        RunSeconds(5.9f);
        EXPECT_EQ(respawns, 0);
        // The 0.3 s that follow carry the car past the 6 s initial delay. A crawl of 5 km/h does
        // not keep it from being restarted.
        SetSpeed(car, 5);
        RunSeconds(0.3f);
        EXPECT_EQ(respawns, c.respawns) << c.player << c.automaticBrake;
        if (c.respawns) {
            // z = 105 lies between waypoint 5 at 100 m and waypoint 6 at 120 m, hence the target
            // of 6.
            EXPECT_EQ(respawnTarget, 4);  // two behind its target of 6
        }
        for (auto* d : drivers) d->SetEnabled(false);
    }
}

TEST_F(RaceCarRespawn, TargetsAreKeptAwayFromTheFinishAndInsideTheTrack) {
    RaceGameplayCar_Controller* car = Spawn({0, 0, 105}, 0, CarData(false, false));
    DriverOf(car)->SetEnabled(false);
    struct Case {
        int target, lap, laps;
        bool tutorialPlayer;
        int expected;
    };
    // Normally the result is the target less two: 10 gives 8, and 1 gives 0 rather than -1. On the
    // last lap 29 gives 26 instead of 27, to stay clear of the finish at 30; with a lap still to
    // go it stays 27, and 39, past the finish, gives 37. The tutorial player goes one forward, 10
    // to 11.
    const Case cases[] = {
        {10, 1, 1, false, 8},  {1, 1, 1, false, 0},   {29, 1, 1, false, 26},
        {29, 1, 2, false, 27}, {39, 2, 2, false, 37}, {10, 1, 1, true, 11},
    };
    for (const Case& c : cases) {
        car->targetWaypoint = c.target;
        car->currentLap = c.lap;
        car->totalLaps = c.laps;
        car->carSectionRespawn.isTutorial = car->carSectionRespawn.isPlayer = c.tutorialPlayer;
        EXPECT_EQ(car->carSectionRespawn.Calculate_NewTargetWaypoint(), c.expected) << c.target;
    }
}

// Unlike the stuck rule, this one also acts for a computer car. With the initial delay at 0 two
// frames are enough, and the target goes from 7 to 5.
TEST_F(RaceCarRespawn, AWrongWayCarIsTurnedBackOntoTheTrack) {
    RaceGameplayCar_Controller* car = Spawn({0, 0, 105}, 180, CarData(false, false));
    DriverOf(car)->inputs.throttleInput = 0;
    car->carSectionRespawn.initialDelay = 0;
    car->Set_TargetWaypoint(7);
    int respawns = 0, respawnTarget = -1;
    car->carSectionRespawn.onRespawnAction.Add([&] {
        ++respawns;
        respawnTarget = car->Return_TargetWaypoint();
    });
    engine::Engine::RunFrames(2);
    EXPECT_EQ(respawns, 1);
    EXPECT_NEAR(car->transform()->forward().z, 1, 1e-3f);
    EXPECT_EQ(respawnTarget, 5);
}

}  // namespace
