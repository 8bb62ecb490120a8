#pragma once
// The race HUD from its real template with the race-end screen reached through the HUD manager, a result
// to hand it, and frames of a fixed length.
#include <vector>

#include "race/general/RaceResultData.h"
#include "race_view/raceend/Canvas_CinematicEnd.h"
#include "tests/race_view/hud/HudFixture.h"

namespace raceend_test {

class RaceEndTest : public hud_test::HudTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A race of `cars` cars, `playerCars` of them on the player's side (the player's car first).
    static IRaceHud_Manager::InitializeData Race(int cars, int playerCars, const std::string& mode = "Race");
    // A result in set-up order: the places and points of each car.
    static RaceResultData Result(const std::vector<int>& places, const std::vector<int>& points,
                                 int playerCars = 1);
    void Start(const IRaceHud_Manager::InitializeData& data);
    // One HUD frame of `seconds` (the race steps its HUD once a frame).
    void Step(float seconds = 1.0f / 60);
    // Frames until `done` holds or `limit` seconds passed; the seconds it took.
    template <class F>
    float RunUntil(F done, float limit = 30) {
        float t = 0;
        while (!done() && t < limit) {
            Step();
            t += 1.0f / 60;
        }
        return t;
    }
    bool ContinueShown() const { return end->buttonCanvasGroup->alpha == 1 && end->buttonCanvasGroup->interactable; }

    Canvas_CinematicEnd* end = nullptr;
    int endTaps = 0, completes = 0, orders = 0;
    engine::Delegate<void()> countEnd{[this] { ++endTaps; }};
    engine::Delegate<void()> countComplete{[this] { ++completes; }};
    engine::Delegate<void()> countOrder{[this] { ++orders; }};
};

}  // namespace raceend_test
