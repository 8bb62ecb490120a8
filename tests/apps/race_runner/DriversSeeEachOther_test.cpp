// Computer drivers in a race put together by the real race loading and spawner (cars under the race
// manager, as in every race): on the first straight of a default track a car closing on a slower one moves
// out and passes it, and two cars running side by side keep their distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/RCC_WaypointContainer.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_AI.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/RaceManager.h"
#include "tests/apps/race_runner/RunnerSetups.h"
#include "tests/support/TestSupport.h"

namespace {
using engine::Vector3;

// A car's place in the frame of the road at one waypoint: along the road and across it (right positive).
struct RoadFrame {
    Vector3 origin, along, across;
    float Along(const Vector3& p) const { return glm::dot(p - origin, along); }
    float Across(const Vector3& p) const { return glm::dot(p - origin, across); }
};

class DriversSeeEachOther : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content_ = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        RaceInputFeedbackData::inputAutoAi = true;
    }
    void TearDown() override {
        if (RaceManager::instance) RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
        RaceRunner::UnloadRaceScenes();
        content_.reset();
        EngineTest::TearDown();
    }
    // A three-car race on the city's first track (it opens with a long straight), run to the green light.
    void StartRace() {
        RaceInitializeData setup = runner_test::Setup("city", 1, {0}, {false});
        setup.carData.resize(3);
        setup.ApplyCarsTargetPos(false);
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task));
        ASSERT_TRUE(task.Result());
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                return RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->raceStarted;
            },
            100000));
        cars_ = RaceGameplay_SceneReferences::instance->allGameplayCars;
        ASSERT_EQ(cars_.size(), 3u);
        // The spawner's cars hang under the race manager, not at the scene root.
        ASSERT_NE(cars_[1]->transform()->parent(), nullptr);
        ASSERT_EQ(cars_[1]->transform()->parent(), cars_[2]->transform()->parent());
        // The road's frame at the waypoint 40 m into the straight.
        const RCC_WaypointContainer* wps = race_lookup::Return_Waypoints(0);
        ASSERT_NE(wps, nullptr);
        for (size_t i = 0; i < wps->waypoints.size(); ++i)
            if (wps->waypoints[i]->distanceToThisWaypoint >= 40) {
                waypoint_ = static_cast<int>(i);
                break;
            }
        const RCC_Waypoint& w = *wps->waypoints[waypoint_];
        road_.origin = (w.leftPoint->position() + w.rightPoint->position()) * 0.5f;
        road_.across = glm::normalize(w.rightPoint->position() - w.leftPoint->position());
        roadWidth_ = glm::distance(w.rightPoint->position(), w.leftPoint->position());
        road_.along = w.transform()->forward();
        road_.along.y = 0;
        road_.along = glm::normalize(road_.along);
        heading_ = w.transform()->rotation();
        // The player's car waits out of the way, far back on the grid.
        cars_[0]->rigid->SetVelocity({0, 0, 0});
        cars_[0]->Set_CanControl(false);
    }
    // Where across the road a driver's racing line runs at the waypoint: between the edges, at the waypoint's
    // line point moved by the driver's noise (as the driver reads it: at the player's progress).
    float LineOf(InputController_AI& driver) const {
        const RCC_Waypoint& w = *race_lookup::Return_Waypoints(0)->waypoints[waypoint_];
        const float noise = driver.lerpNoiseCurve.Evaluate(cars_[0]->Return_TrackProgress() / 100);
        const float c = std::clamp(noise + w.aiLerpPoint, 0.0f, 1.0f);
        return road_.Across(glm::mix(w.leftPoint->position(), w.rightPoint->position(), c));
    }
    // Puts a car on the road `along` metres past the waypoint and `across` metres right of the middle,
    // heading down the road at `kmh`.
    void Place(RaceGameplayCar_Controller* car, float along, float across, float kmh) {
        const Vector3 at = road_.origin + road_.along * along + road_.across * across + Vector3(0, 0.6f, 0);
        car->OnRespawnCar(waypoint_ + 1);
        car->transform()->SetPositionAndRotation(at, heading_);
        car->rigid->SetVelocity(road_.along * (kmh / 3.6f));
        car->rigid->SetAngularVelocity({0, 0, 0});
    }
    void WatchContacts(RaceGameplayCar_Controller* a, RaceGameplayCar_Controller* b) {
        for (auto [car, other] : {std::pair{a, b}, std::pair{b, a}})
            car->onCollisionEnterAction.Add(
                [this, other](const engine::Collision& c, float, const std::string&) {
                    if (c.gameObject == other->gameObject()) ++contacts_;
                });
    }

    std::unique_ptr<RaceRunnerContent> content_;
    std::vector<RaceGameplayCar_Controller*> cars_;
    int waypoint_ = 0;
    RoadFrame road_;
    float roadWidth_ = 0;
    engine::Quaternion heading_{1, 0, 0, 0};
    int contacts_ = 0;
};
}  // namespace

// The faster car, 8 m behind a slower one on its own line, moves out and goes by without touching it.
TEST_F(DriversSeeEachOther, ACarBehindASlowerCarOnAStraightMovesOutAndPasses) {
    StartRace();
    RaceGameplayCar_Controller* slow = cars_[1];
    RaceGameplayCar_Controller* fast = cars_[2];
    slow->statMaxSpeed = 55;
    // The slower car sits on the line the faster one drives, 8 m ahead.
    auto* driver = dynamic_cast<InputController_AI*>(RaceInputs_Manager::instance->inputControllers[2].get());
    ASSERT_NE(driver, nullptr);
    const float line = LineOf(*driver);
    ASSERT_LT(std::abs(line), 0.5f * roadWidth_ - 1.5f) << "the line lies on the road";
    Place(fast, 0, line, 90);
    Place(slow, 8, line, 55);
    WatchContacts(slow, fast);
    float widestAlongside = 0;
    const bool passed = engine::Engine::RunUntil(
        [&] {
            const float gap =
                road_.Along(fast->transform()->position()) - road_.Along(slow->transform()->position());
            const float apart = std::abs(road_.Across(fast->transform()->position()) -
                                         road_.Across(slow->transform()->position()));
            if (std::abs(gap) < 4.5f) widestAlongside = std::max(widestAlongside, apart);
            return gap > 8;
        },
        600);
    EXPECT_TRUE(passed) << "the faster car never got 8 m ahead";
    EXPECT_GT(widestAlongside, 2.3f) << "it did not move out beside the slower car";
    EXPECT_EQ(contacts_, 0);
}

// Two cars side by side at the same speed, each on the other's line: neither steers into the other.
TEST_F(DriversSeeEachOther, CarsSideBySideKeepTheirDistance) {
    struct Case {
        const char* label;
        float leftAcross, rightAcross;
    } cases[] = {{"close", -1.5f, 1.5f}, {"closer", -1.3f, 1.3f}};
    StartRace();
    RaceGameplayCar_Controller* left = cars_[1];
    RaceGameplayCar_Controller* right = cars_[2];
    WatchContacts(left, right);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        contacts_ = 0;
        left->statMaxSpeed = right->statMaxSpeed = 90;
        Place(left, 0, c.leftAcross, 90);
        Place(right, 0, c.rightAcross, 90);
        float closest = 1e9f;
        const double start = engine::Time::simulationTime();
        engine::Engine::RunUntil(
            [&] {
                closest = std::min(closest, road_.Across(right->transform()->position()) -
                                                road_.Across(left->transform()->position()));
                return engine::Time::simulationTime() - start > 2;
            },
            600);
        EXPECT_GT(closest, 2.1f) << "the cars closed in on each other";
        EXPECT_EQ(contacts_, 0);
    }
}
