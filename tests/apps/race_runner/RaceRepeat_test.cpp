// Races one after another in one process: a race runs exactly as it runs in a fresh process, whatever ran
// before it, and its teardown leaves nothing of it behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/race/RaceManager.h"
#include "tests/apps/race_runner/RunnerSetups.h"
#include "tests/support/TestSupport.h"

namespace {
// Every car's place and motion to the last bit, taken when the player quits.
class CarStates {
public:
    CarStates() { RaceManager::onRaceAbandonQuitAction.Add(this, &CarStates::Take); }
    ~CarStates() { RaceManager::onRaceAbandonQuitAction.Remove(this, &CarStates::Take); }
    std::string text;

private:
    void Take() {
        text.clear();
        auto* refs = RaceGameplay_SceneReferences::instance;
        if (!refs) return;
        for (auto* car : refs->allGameplayCars) {
            const engine::Vector3 p = car->transform()->position(), v = car->rigid->velocity();
            const engine::Quaternion q = car->transform()->rotation();
            char line[256];
            std::snprintf(line, sizeof line, "%s %a %a %a | %a %a %a %a | %a %a %a | lap %d wp %d\n",
                          car->gameObject()->name().c_str(), p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z,
                          car->Return_CurrentLap(), car->Return_TargetWaypoint());
            text += line;
        }
    }
};

class RaceRepeat : public testing_support::EngineTest {
protected:
    static constexpr double kShortRace = 12;

    // A race quit after a few seconds, as the cars stood then.
    std::string ShortRace(const RaceInitializeData& setup) {
        CarStates states;
        RaceRunOutcome out = RaceRunner::Run(setup, false, kShortRace);
        EXPECT_TRUE(out.loaded && out.quit);
        return states.text;
    }
};
}  // namespace

TEST_F(RaceRepeat, AFinishedRaceRunsTheSameTheSecondTimeInOneProcess) {
    RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
    const RaceInitializeData setup = runner_test::Setup("city", 7);
    RaceRunOutcome first = RaceRunner::Run(setup);
    RaceRunOutcome second = RaceRunner::Run(setup);
    ASSERT_TRUE(first.finished && second.finished);
    EXPECT_EQ(first.order, second.order);
    EXPECT_EQ(runner_test::Fingerprint(first.result), runner_test::Fingerprint(second.result));
}

TEST_F(RaceRepeat, ARaceIsNotChangedByTheRacesBeforeIt) {
    const RaceInitializeData b = runner_test::Setup("coast", 3, {1, 0}, {false, true});
    struct Case {
        const char* label;
        RaceInitializeData before;
        bool restartEngine;
    };
    const Case cases[] = {
        {"after itself", b, false},
        {"after another world", runner_test::Setup("desert", 5), false},
        {"after another world and an engine restart", runner_test::Setup("snowy", 2), true}};
    std::string fresh;
    {
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        fresh = ShortRace(b);
    }
    ASSERT_FALSE(fresh.empty());
    for (const Case& c : cases) {
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        ShortRace(c.before);
        if (c.restartEngine) {
            TearDown();
            SetUp();
        }
        EXPECT_EQ(ShortRace(b), fresh) << c.label;
    }
}
