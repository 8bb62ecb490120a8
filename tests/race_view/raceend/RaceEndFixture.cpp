/*
 * Drives the HUD's race-end screen from a test: Race and Result make its inputs, Start builds the
 * HUD and hooks the counters to the manager's delegates, and Step advances both by one frame.
 * Start has to come before Step, which uses the manager. The frame time and the automaticAI flag
 * are static, so TearDown resets them for the next test.
 */
#include "tests/race_view/raceend/RaceEndFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace raceend_test {

void RaceEndTest::SetUp() {
    HudTest::SetUp();
    engine::Time::SetVirtualFrameTime(1.0f / 60);
}

void RaceEndTest::TearDown() {
    // The manager is null when a test built no HUD. The counters are detached before the base
    // class tears down.
    if (manager) {
        manager->onButtonCall_EndRaceAction.Remove(countEnd);
        manager->onCompleteCinematicEndAnim.Remove(countComplete);
        manager->onRaceEndCanvasActivate.Remove(countOrder);
    }
    Canvas_CinematicEnd::automaticAI = false;
    engine::Time::SetVirtualFrameTime(1.0f / 60);
    HudTest::TearDown();
}

IRaceHud_Manager::InitializeData RaceEndTest::Race(int cars, int playerCars, const std::string& mode) {
    IRaceHud_Manager::InitializeData d = Data(cars);
    d.gameMode = mode;
    d.boss = -1;
    d.playerCars.clear();
    d.enemyCars.clear();
    for (int i = 0; i < cars; ++i) {
        // Race(4, 2) puts cars 0 and 1 on the player's side and cars 2 and 3 among the enemies.
        d.playerTeam[i] = i < playerCars;
        (i < playerCars ? d.playerCars : d.enemyCars).push_back(d.cars[i]);
    }
    return d;
}

RaceResultData RaceEndTest::Result(const std::vector<int>& places, const std::vector<int>& points, int playerCars) {
    RaceResultData r;
    for (size_t i = 0; i < places.size(); ++i) {
        RaceResultCarData car;
        car.carName = "car" + std::to_string(i);
        car.player = i == 0;
        car.playerTeam = static_cast<int>(i) < playerCars;
        car.raceOrder = places[i];
        // Points may be shorter than places; the cars left over score 0. A place of 0 marks a car
        // that did not reach the end.
        car.score = i < points.size() ? points[i] : 0;
        car.reachedEnd = places[i] > 0;
        r.carData.push_back(car);
    }
    return r;
}

void RaceEndTest::Start(const IRaceHud_Manager::InitializeData& data) {
    Build(data);
    end = dynamic_cast<Canvas_CinematicEnd*>(refs->canvasCinematicEnd.get());
    ASSERT_NE(end, nullptr) << "the HUD template carries the race-end screen";
    manager->onButtonCall_EndRaceAction.Add(countEnd);
    manager->onCompleteCinematicEndAnim.Add(countComplete);
    manager->onRaceEndCanvasActivate.Add(countOrder);
}

void RaceEndTest::Step(float seconds) {
    // Set before the frame runs so that this frame already has the requested length.
    engine::Time::SetVirtualFrameTime(seconds);
    Frame();
    manager->Step();
}

}  // namespace raceend_test
