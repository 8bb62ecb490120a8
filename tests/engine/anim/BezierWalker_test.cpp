// Bezier splines and the walker that travels them: points along the path, even speed, and what each
// travel mode does at the ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/BezierSpline.h"
#include "engine/anim/BezierWalker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Checks splines by reading points along them and walkers by stepping them by hand. The helpers
// build a straight path of known length and a walker set to a mode and speed, so expected
// positions follow from speed times time. A walker's progress is a fraction from 0 to 1, which on
// the straight path equals the share of the length covered. One further path is curved, to show
// that speed is measured along the path and not in curve parameter.
class BezierWalkerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewScene();
    }
    static void NewScene() { SceneManager::SetActiveScene(SceneManager::CreateScene("Test")); }
    // A straight path of `length` along +x made of two segments, its handles on the line.
    BezierSpline* Straight(float length) {
        auto* s = GameObject::Create("Path")->AddComponent<BezierSpline>();
        // Each segment is half the length, so a handle of a sixth is a third of its segment. The
        // four control points are then evenly spaced and the position moves evenly with the
        // parameter: on a path of 20, a parameter of 0.5 gives x = 10.
        const float h = length / 6;
        s->points = {{{0, 0, 0}, {-h, 0, 0}, {h, 0, 0}},
                     {{length / 2, 0, 0}, {-h, 0, 0}, {h, 0, 0}},
                     {{length, 0, 0}, {-h, 0, 0}, {h, 0, 0}}};
        return s;
    }
    BezierWalker* Walker(BezierSpline* s, TravelMode mode, float speed) {
        auto* w = GameObject::Create("Walker")->AddComponent<BezierWalker>();
        w->spline = s;
        w->travelMode = mode;
        w->speed = speed;
        return w;
    }
};

TEST_F(BezierWalkerTest, PointsFollowThePathInWorldSpace) {
    BezierSpline* s = Straight(20);
    // The points are relative to the path's object, so raising the object by 5 raises every point
    // read below.
    s->transform()->SetPosition({0, 5, 0});
    EXPECT_NEAR(glm::distance(s->GetPoint(0), Vector3(0, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(s->GetPoint(1), Vector3(20, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(s->GetPoint(0.5f), Vector3(10, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(s->length(), 20, 0.05f);
    EXPECT_NEAR(s->GetTangent(0.3f).x, 1, 1e-3f);
    // Out of range reads clamp on an open path.
    EXPECT_NEAR(glm::distance(s->GetPoint(1.5f), s->GetPoint(1)), 0, 1e-4f);
}

TEST_F(BezierWalkerTest, TheWalkerKeepsItsSpeedOnACurvedPath) {
    auto* s = GameObject::Create("Curve")->AddComponent<BezierSpline>();
    // A quarter circle of radius 10, roughly, then a straight.
    s->points = {{{0, 0, 0}, {0, 0, 0}, {5.5f, 0, 0}}, {{10, 0, 10}, {0, 0, -5.5f}, {0, 0, 5}}, {{10, 0, 30}, {0, 0, -5}, {0, 0, 0}}};
    // The path is roughly 15.7 + 20 units long, and sixty steps of 0.6 cover 36, so the walker
    // passes the bend, the join and the end.
    BezierWalker* w = Walker(s, TravelMode::Once, 6);
    Vector3 last = s->GetPoint(0);
    for (int i = 0; i < 60; ++i) {
        w->Execute(0.1f);
        // This is the straight distance between two positions, slightly shorter than the way along
        // the bend, which the tolerance allows for.
        const float step = glm::distance(w->transform()->position(), last);
        // The step that reaches the end is cut short, so it is left out of the speed check.
        if (!w->endReached()) {
            EXPECT_NEAR(step, 0.6f, 0.03f) << i;
        }
        last = w->transform()->position();
    }
}

TEST_F(BezierWalkerTest, EachTravelModeDoesItsOwnThingAtTheEnds) {
    struct Case {
        TravelMode mode;
        float seconds;       // walked at 10 units/s on a 20-unit path
        float expectedT;     // where the walker stands then
        bool endReached;
        int completions;
    };
    const Case cases[] = {
        {TravelMode::Once, 1, 0.5f, false, 0},
        {TravelMode::Once, 3, 1, true, 1},
        {TravelMode::Loop, 2.5f, 0.25f, false, 1},
        {TravelMode::PingPong, 2.5f, 0.75f, false, 1},
        {TravelMode::PingPong, 4.5f, 0.25f, false, 2},
    };
    // At 10 units per second, 2.5 s is 25 units on a path of 20. Loop starts again and stands 5
    // units in, at 0.25, while PingPong turns back and stands at 15, or 0.75. After 4.5 s PingPong
    // has gone out, back and 5 units out again, which makes two completions.
    for (const Case& c : cases) {
        BezierWalker* w = Walker(Straight(20), c.mode, 10);
        int completions = 0;
        Delegate<void()> done([&] { ++completions; });
        w->onPathCompleted.Add(done);
        // Rounding matters because 0.05 has no exact float form. Plain truncation could turn a
        // quotient just under 50 into 49 steps.
        const int steps = static_cast<int>(std::lround(c.seconds / 0.05f));
        for (int i = 0; i < steps; ++i) w->Execute(0.05f);
        EXPECT_NEAR(w->NormalizedT, c.expectedT, 0.01f) << static_cast<int>(c.mode) << " " << c.seconds;
        EXPECT_EQ(w->endReached(), c.endReached) << static_cast<int>(c.mode);
        EXPECT_EQ(completions, c.completions) << static_cast<int>(c.mode) << " " << c.seconds;
        // The callback refers to a local counter that ends with this pass, while the walker stays
        // in the scene.
        w->onPathCompleted.Remove(done);
    }
}

TEST_F(BezierWalkerTest, AWalkerWithoutASplineOrPointsStaysPut) {
    BezierWalker* w = Walker(nullptr, TravelMode::Once, 10);
    w->transform()->SetPosition({1, 2, 3});
    w->Execute(1);
    EXPECT_EQ(w->transform()->position(), Vector3(1, 2, 3));
    auto* empty = GameObject::Create("Empty")->AddComponent<BezierSpline>();
    w->spline = empty;
    w->Execute(1);
    // With no points there is no length to measure progress against, so progress must stay at 0.
    EXPECT_EQ(w->NormalizedT, 0);
    EXPECT_EQ(empty->length(), 0);
}

}  // namespace
