// Skills by name and the nitro: bar size by car tier, burning, the shared stock of boosts, the computer
// cars' charge, refills, the top-speed bonus and the push.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "tests/race/gameplay/RaceCarFixture.h"

namespace {

// The track has no finish waypoint, so these tests deal with the skill alone. The stock, the tier
// delegate and some of the events are static and outlive a car, so tests set what they depend on
// and clear handlers that capture their locals.
class RaceCarNitro : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 100);
    }
    // Sets the shared stock before Spawn, since the bar is filled at set-up when boosts are left.
    // A second call overwrites the stock for the first car too. Player and computer car start 100
    // m apart, so one of each can be used together.
    RaceGameplayCar_Controller* NitroCar(bool player = true, int boosts = 3) {
        CarSkill_Active_Nitro::nitroBoosts = boosts;
        RaceGameplayCar_Controller* car =
            Spawn({player ? -50.0f : 50.0f, 0, 5}, 0, CarData(player, player, true));
        return car;
    }
    static CarSkill_Active_Nitro& Nitro(RaceGameplayCar_Controller* car) {
        return *dynamic_cast<CarSkill_Active_Nitro*>(car->skillActiveA.get());
    }
    // Only records the button as held or released; the car sees it when the driver steps it in the
    // next frame.
    void Press(RaceGameplayCar_Controller* car, bool down) { DriverOf(car)->inputs.skillAInput = down; }
};

TEST_F(RaceCarNitro, SkillsAreFoundByNameAndUnknownOnesLeaveTheSlotEmpty) {
    RaceInitializeData_Car data = CarData(false, false, true);
    data.activeSkillB.skillName = "Teleporter";
    data.passiveSkill.skillName = "";
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, data);
    EXPECT_NE(dynamic_cast<CarSkill_Active_Nitro*>(car->skillActiveA.get()), nullptr);
    EXPECT_EQ(car->Return_SkillActiveAKey(), "Nitro");
    EXPECT_EQ(car->Return_SkillActiveAName(), "Nitro");
    EXPECT_EQ(car->skillActiveB, nullptr);
    EXPECT_EQ(car->skillPassive, nullptr);
    EXPECT_EQ(car->Return_SkillActiveBName(), "");
    // Null records empty the slots, so the nitro skill made at spawn is dropped as well.
    car->CreateSections(nullptr, nullptr, nullptr);
    EXPECT_EQ(car->skillActiveA, nullptr);
    // An active skill named in the passive slot does not fit it.
    RaceInitializeData_Car_Skill wrong;
    wrong.skillName = "Nitro";
    EXPECT_NO_THROW(
        car->CreateSections(&wrong, nullptr, nullptr));  // "CarSkill_Passive_Nitro" does not exist
    EXPECT_EQ(car->skillPassive, nullptr);
}

TEST_F(RaceCarNitro, TheBarGrowsWithThePlayersCarTier) {
    struct Case {
        int tier;
        float capacity;
    };
    // The capacity stays flat outside the range: tier 14 gives the same 1 as tier 10, and tier 0
    // the same 0.25 as tier 1.
    for (const Case& c : {Case{1, 0.25f}, Case{4, 0.5f}, Case{10, 1}, Case{14, 1}, Case{0, 0.25f}}) {
        // Has to be set before the car is spawned, as its capacity is worked out then. The tier is
        // captured by value because the static delegate outlives the loop variable.
        CarSkill_Active_Nitro::return_PlayerCarTier.Set(engine::Delegate<int()>([t = c.tier] { return t; }));
        RaceGameplayCar_Controller* car = NitroCar();
        EXPECT_FLOAT_EQ(Nitro(car).current_nitroTotalValue, c.capacity) << c.tier;
        EXPECT_FLOAT_EQ(Nitro(car).currentNitro, c.capacity);  // boosts left fill it at once
    }
}

TEST_F(RaceCarNitro, ABarOfHalfBurnsInOneSecondWithATwoSecondConsumeTime) {
    // Two seconds are for a full bar of 1, so the 0.5 of tier 4 lasts 0.5 * 2 = 1 s. Both
    // durations are set, so it does not matter which one applies.
    config->nitroBoost_Duration_Normal = config->nitroBoost_Duration_Upgraded = 2;
    CarSkill_Active_Nitro::return_PlayerCarTier.Set(engine::Delegate<int()>([] { return 4; }));
    RaceGameplayCar_Controller* car = NitroCar(true, 5);
    CarSkill_Active_Nitro& n = Nitro(car);
    int used = 0, empty = 0;
    std::vector<int> stock;
    CarSkill_Active_Nitro::onUsedBoost.Add([&] { ++used; });
    n.onNitroBoosts.Add([&](int s) { stock.push_back(s); });
    n.onNitroConsumeAction.Add([&] { ++empty; });
    RunSeconds(0.3f);  // past the refill that the set-up schedules
    Press(car, true);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(n.Return_NitroState());
    EXPECT_FALSE(car->canKestrixBrake);
    EXPECT_TRUE(car->NitroBoost());
    // The boost is taken when nitro starts, not when the bar runs out: 5 becomes 4 in the first
    // frame.
    EXPECT_EQ(CarSkill_Active_Nitro::nitroBoosts, 4);
    EXPECT_EQ(CarSkill_Active_Nitro::nitrosUsed, 1);
    // Starts at one because the frame of the press already burned. The cap of 200 frames makes a
    // nitro that never ends fail the timing check instead of hanging the test.
    int frames = 1;
    while (n.Return_NitroState() && frames < 200) {
        engine::Engine::RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * engine::Time::deltaTime(), 1.0f, 0.05f);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(stock, std::vector<int>{4});
    EXPECT_TRUE(car->canKestrixBrake);
    // Refilled 200 ms after it ends, while boosts remain.
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(n.currentNitro, 0);
    // Now 0.25 s after the end, past the 200 ms delay. The bar goes from 0 to its full 0.5 in one
    // step, not gradually.
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(n.currentNitro, 0.5f);
    // The event is static and its handler refers to the local `used`, so it must go before the
    // test returns.
    CarSkill_Active_Nitro::onUsedBoost.Clear();
}

TEST_F(RaceCarNitro, APressWithoutBoostsAsksForMoreAndStartsNothing) {
    RaceGameplayCar_Controller* car = NitroCar(true, 1);
    CarSkill_Active_Nitro& n = Nitro(car);
    int notEnough = 0;
    CarSkill_Active_Nitro::onNotEnoughBoosts.Add([&] { ++notEnough; });
    CarSkill_Active_Nitro::nitroBoosts = 0;  // the stock ran out elsewhere; the bar is still full
    Press(car, true);
    engine::Engine::RunFrames(2);
    // The button was held for two frames but asks once: a press counts when it goes down, not for
    // each frame it is held.
    EXPECT_EQ(notEnough, 1);
    EXPECT_FALSE(n.Return_NitroState());
    // Earned boosts refill the bar and the next press starts nitro.
    n.GainNitro(2);
    // The button is let go for a frame so that the next press is a new one. That press then takes
    // one of the two boosts gained, leaving 1.
    Press(car, false);
    engine::Engine::RunFrames(1);
    Press(car, true);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(n.Return_NitroState());
    EXPECT_EQ(CarSkill_Active_Nitro::nitroBoosts, 1);
    CarSkill_Active_Nitro::onNotEnoughBoosts.Clear();
}

TEST_F(RaceCarNitro, AComputerCarsBarFillsFasterByTheMultiplier) {
    config->nitroAIMultiplier = 2;
    CarSkill_Active_Nitro::return_PlayerCarTier.Set(engine::Delegate<int()>([] { return 10; }));
    // With no boosts in stock both bars start empty, so the levels below are exactly what was
    // gained: 0.05 for the player, 0.05 * 2 = 0.1 for the rival.
    RaceGameplayCar_Controller* player = NitroCar(true, 0);
    RaceGameplayCar_Controller* rival = NitroCar(false, 0);
    int gained = 0;
    Nitro(rival).onNitroGainedAction.Add([&] { ++gained; });
    Nitro(player).GainNitro_Race(0.05f, false);
    Nitro(rival).GainNitro_Race(0.05f, false);
    EXPECT_FLOAT_EQ(Nitro(player).currentNitro, 0.05f);
    EXPECT_FLOAT_EQ(Nitro(rival).currentNitro, 0.1f);
    EXPECT_EQ(gained, 1);  // crossed the level needed to use it
    // True with the shared stock at 0, so a computer car can use nitro on the strength of its bar.
    EXPECT_TRUE(Nitro(rival).Return_CanUseNitro());
    EXPECT_FALSE(Nitro(player).Return_CanUseNitro());
}

TEST_F(RaceCarNitro, TheTopSpeedBonusFadesOutAfterANitroEnds) {
    config->nitroBoost_BonusMaxSpeed = 50;
    RaceGameplayCar_Controller* car = NitroCar(true, 2);
    CarSkill_Active_Nitro& n = Nitro(car);
    Press(car, true);
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), TestCar::kMaxSpeed + 50);
    // The button is still down, but holding it does not start nitro again, or the bonus could not
    // fade to 0 below.
    n.Set_NitroState(false);
    EXPECT_FLOAT_EQ(n.Return_BonusMaxSpeed(), 50);
    RunSeconds(0.625f);
    // Half of the 50 is left after 0.625 s, which fits an even fade over 1.25 s. One frame is
    // worth about 0.7 km/h, so the tolerance allows for roughly two.
    EXPECT_NEAR(n.Return_BonusMaxSpeed(), 25, 1.5f);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(n.Return_BonusMaxSpeed(), 0);
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), TestCar::kMaxSpeed);
}

TEST_F(RaceCarNitro, BurningNitroPushesTheCarAndEvolvedCarsBurnHeavy) {
    RaceInitializeData_Car data = CarData(true, true, true);
    data.activeSkillA.evo = true;
    CarSkill_Active_Nitro::nitroBoosts = 2;
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, data);
    CarSkill_Active_Nitro& n = Nitro(car);
    std::vector<bool> heavy;
    n.onHeavyNitroAction.Add([&](bool h) { heavy.push_back(h); });
    DriverOf(car)->inputs.throttleInput = 0;
    SetSpeed(car, 50);
    n.Set_NitroState(true);
    const float before = glm::length(car->rigid->velocity());
    // Stepped by hand with no engine frame in between, so the whole change in speed comes from
    // this one push: a boost force of 105 would add 105 / 3.5 / 30 = 1 m/s.
    n.Step(false);
    EXPECT_TRUE(n.Return_HeavyNitroState());
    EXPECT_NEAR(glm::length(car->rigid->velocity()) - before, n.current_NosBoostForce / 3.5f / 30, 1e-4f);
    EXPECT_TRUE(car->Return_HandlingMode());
    n.OnDeath();
    EXPECT_FALSE(n.Return_NitroState());
    // Dying ends the burn and reports it: heavy goes on once and off once, with no repeats.
    EXPECT_EQ(heavy, (std::vector<bool>{true, false}));
}

// A refill is due 0.2 s after the nitro stops. When it comes due with its car gone it touches nothing, while
// the refill of a car still racing fills that car's tank as usual.
TEST_F(RaceCarNitro, APendingRefillOutlivingItsCarDoesNothing) {
    RaceGameplayCar_Controller* kept = NitroCar(true, 2);
    RaceGameplayCar_Controller* gone = NitroCar(false, 2);
    int keptGains = 0, goneGains = 0;
    Nitro(kept).onNitroGainedAction.Add([&] { ++keptGains; });
    Nitro(gone).onNitroGainedAction.Add([&] { ++goneGains; });
    for (RaceGameplayCar_Controller* car : {kept, gone}) {
        Nitro(car).Set_NitroState(true);
        Nitro(car).currentNitro = 0;       // burnt empty
        Nitro(car).Set_NitroState(false);  // schedules the refill
    }
    const float full = Nitro(kept).current_nitroTotalValue;
    // With a capacity of 0 the final check on the bar would pass without any refill.
    ASSERT_GT(full, 0);
    // Taken off the list first, so that nothing walking through the cars reaches one that has been
    // destroyed.
    refs->allGameplayCars.erase(std::find(refs->allGameplayCars.begin(), refs->allGameplayCars.end(), gone));
    engine::DestroyImmediate(gone->gameObject());
    RunSeconds(0.5f);  // both refills come due, one with its skill gone
    EXPECT_FLOAT_EQ(Nitro(kept).currentNitro, full);
    // Shows that the refill really came due within the wait, so the zero for the destroyed car is
    // not just a timer that had yet to fire.
    EXPECT_EQ(keptGains, 1);
    EXPECT_EQ(goneGains, 0);
}

}  // namespace
