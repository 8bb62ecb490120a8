// The contact and trigger events of many pairs at once: their order, what an exit still tells, handlers that
// change the world while the events are told, and a step that meets the same pairs again allocating nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestSupport.h"

// Every allocation of this test program is counted, so a test can tell whether a stretch of steps made any.
namespace {
std::atomic<long> gAllocations{0};
}
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

// Writes "<phase> <other object>" lines into a shared log, prefixed by its own object's name, and may run a
// handler of the test's on the first collision it is told of.
class EventLog : public Component {
public:
    std::vector<std::string>* log = nullptr;  // none: only counted
    std::function<void()> onFirstEnter;
    Collision lastExit;
    int told = 0, triggerExits = 0;
    void OnCollisionEnter(const Collision& c) override {
        Write("enter", c.gameObject->name());
        if (auto f = std::move(onFirstEnter)) {
            onFirstEnter = nullptr;
            f();
        }
    }
    void OnCollisionStay(const Collision& c) override { Write("stay", c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override {
        Write("exit", c.gameObject->name());
        lastExit = c;
    }
    void OnTriggerEnter(Collider& c) override { Write("tenter", c.gameObject()->name()); }
    void OnTriggerStay(Collider& c) override { Write("tstay", c.gameObject()->name()); }
    void OnTriggerExit(Collider& c) override {
        ++triggerExits;
        Write("texit", c.gameObject()->name());
    }

private:
    void Write(const char* phase, const std::string& other) {
        ++told;
        if (log) log->push_back(gameObject()->name() + " " + phase + " " + other);
    }
};

int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& l : log) n += l == line ? 1 : 0;
    return n;
}

class ContactEventsTest : public testing_support::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        scene = SceneManager::CreateScene("contacts");
        SceneManager::SetActiveScene(scene);
    }
    GameObject* Ground() {
        GameObject* g = GameObject::Create("Ground", scene);
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {40, 1, 40};
        return g;
    }
    // A ball resting on the ground at x.
    GameObject* Ball(const std::string& name, float x) {
        GameObject* g = GameObject::Create(name, scene);
        g->transform()->SetPosition({x, 0.5f, 0});
        g->AddComponent<SphereCollider>()->radius = 0.5f;
        g->AddComponent<Rigidbody>();
        return g;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Step();
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(ContactEventsTest, ManyPairsAreToldInTheOrderTheirCollidersWereMadeAndExitsTellTheLastContacts) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<EventLog>();
    groundLog->log = &log;
    // Made in this order, named out of it: the order told is the making order, not the names'.
    const char* names[] = {"Ball3", "Ball1", "Ball4", "Ball2"};
    std::vector<GameObject*> balls;
    for (int i = 0; i < 4; ++i) balls.push_back(Ball(names[i], static_cast<float>(i) * 3));
    Steps(1);
    const std::vector<std::string> enters = {"Ground enter Ball3", "Ground enter Ball1", "Ground enter Ball4",
                                             "Ground enter Ball2"};
    EXPECT_EQ(log, enters);
    Steps(5);
    log.clear();
    // Two balls leave the ground: they part, the other two stay, in the same order.
    balls[2]->transform()->SetPosition({6, 20, 0});
    balls[0]->transform()->SetPosition({0, 20, 0});
    Steps(1);
    const std::vector<std::string> parted = {"Ground exit Ball3", "Ground stay Ball1", "Ground exit Ball4",
                                             "Ground stay Ball2"};
    EXPECT_EQ(log, parted);
    // An exit tells the contacts of the last step they touched in, as the ground sees them, and no push.
    ASSERT_GT(groundLog->lastExit.contactCount(), 0);
    EXPECT_EQ(groundLog->lastExit.gameObject, balls[2]);
    EXPECT_NEAR(groundLog->lastExit.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->lastExit.GetContact(0).thisCollider, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(groundLog->lastExit.impulse, Vector3(0));
    // They fall back and meet the ground again: a new pair, told as an enter.
    Steps(150);
    EXPECT_EQ(Count(log, "Ground enter Ball3"), 1);
    EXPECT_EQ(Count(log, "Ground enter Ball4"), 1);
    EXPECT_EQ(Count(log, "Ground exit Ball1"), 0);
}

TEST_F(ContactEventsTest, HandlersMayChangeTheWorldWhileEventsAreTold) {
    // The ground's handler runs on its first enter (Ball1's, told first), before the other pairs' events.
    struct Case {
        const char* name;
        std::function<void(ContactEventsTest&, std::vector<GameObject*>&)> change;
        std::vector<std::string> heard;     // by the ground in the first step
        std::vector<std::string> notHeard;  // by anyone, in any step
        std::vector<std::string> once;      // heard exactly once over all the steps
    };
    const Case cases[] = {
        {"a later pair's ball is destroyed",
         [](ContactEventsTest&, std::vector<GameObject*>& balls) {
             DestroyImmediate(balls[1]);
             balls[1] = nullptr;
         },
         {"Ground enter Ball1", "Ground enter Ball3"},
         {"Ground enter Ball2", "Ball2 enter Ground", "Ground exit Ball2"},
         {"Ball1 enter Ground", "Ball3 enter Ground"}},
        {"a later pair's ball is switched off, and on again a step later",
         [](ContactEventsTest&, std::vector<GameObject*>& balls) { balls[1]->SetActive(false); },
         // Its pair was found before: the ground still hears of it, the switched-off ball does not (until it
         // is back on the ground), and the pair left with the ball, without an exit.
         {"Ground enter Ball1", "Ground enter Ball2", "Ground enter Ball3"},
         {"Ground exit Ball2", "Ball2 exit Ground"},
         {"Ball2 enter Ground"}},
        {"a ball is made on the ground",
         [](ContactEventsTest& t, std::vector<GameObject*>& balls) {
             balls.push_back(t.Ball("Ball4", 12));
             balls.back()->AddComponent<EventLog>()->log = &t.log;
         },
         {"Ground enter Ball1", "Ground enter Ball2", "Ground enter Ball3"},
         {},
         {"Ground enter Ball4", "Ball4 enter Ground"}},
        {"the world is stepped again",
         [](ContactEventsTest&, std::vector<GameObject*>&) { PhysicsWorld::Step(); },
         // The inner step's events come first (told inside the handler): the pairs stay.
         {"Ground enter Ball1", "Ground stay Ball1", "Ground stay Ball2", "Ground stay Ball3",
          "Ground enter Ball2", "Ground enter Ball3"},
         {},
         {"Ball1 enter Ground", "Ball2 enter Ground", "Ball3 enter Ground"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject* ground = Ground();
        auto* groundLog = ground->AddComponent<EventLog>();
        groundLog->log = &log;
        std::vector<GameObject*> balls;
        for (int i = 1; i <= 3; ++i) {
            balls.push_back(Ball("Ball" + std::to_string(i), static_cast<float>(i) * 3));
            balls.back()->AddComponent<EventLog>()->log = &log;
        }
        groundLog->onFirstEnter = [&] { c.change(*this, balls); };
        Steps(1);
        std::vector<std::string> groundHeard;
        for (const auto& l : log)
            if (l.rfind("Ground ", 0) == 0) groundHeard.push_back(l);
        EXPECT_EQ(groundHeard, c.heard);
        Steps(1);
        for (GameObject* b : balls)
            if (b && !b->activeSelf()) b->SetActive(true);
        Steps(3);
        for (const auto& line : c.notHeard) EXPECT_EQ(Count(log, line), 0) << line;
        for (const auto& line : c.once) EXPECT_EQ(Count(log, line), 1) << line;
        // Every ball still there rests on the ground, and the ground hears it stay.
        for (GameObject* b : balls) {
            if (b) {
                EXPECT_GT(Count(log, "Ground stay " + b->name()), 0) << b->name();
            }
        }
        DestroyImmediate(ground);
        for (GameObject* b : balls)
            if (b) DestroyImmediate(b);
    }
}

TEST_F(ContactEventsTest, StepsThatMeetTheSamePairsAgainAllocateNothing) {
    // Balls resting on the ground, each inside a trigger zone and with a listener, and a zone that comes
    // and goes over one of them: pairs stay, enter and leave at every step.
    struct Case {
        const char* name;
        int balls;
        bool sweep;  // a trigger moved on and off a ball every few steps
    };
    const Case cases[] = {{"resting pairs", 12, false}, {"pairs entering and leaving", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Ground();
        std::vector<GameObject*> made{ground};
        std::vector<EventLog*> listeners;
        for (int i = 0; i < c.balls; ++i) {
            GameObject* b = Ball("Ball" + std::to_string(i), static_cast<float>(i) * 1.5f - 9);
            listeners.push_back(b->AddComponent<EventLog>());
            GameObject* zone = GameObject::Create("Zone", scene);
            zone->transform()->SetPosition(b->transform()->position());
            auto* box = zone->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {2, 2, 2};
            made.push_back(b);
            made.push_back(zone);
        }
        GameObject* sweeper = GameObject::Create("Sweeper", scene);
        auto* sweeperBox = sweeper->AddComponent<BoxCollider>();
        sweeperBox->isTrigger = true;
        sweeper->AddComponent<Rigidbody>()->SetIsKinematic(true);
        made.push_back(sweeper);
        auto place = [&](int step) {
            const bool over = c.sweep && step % 4 < 2;
            sweeper->transform()->SetPosition(over ? Vector3(-9, 0.5f, 0) : Vector3(-9, 30, 0));
        };
        // The first steps grow the world's lists to what these pairs need.
        for (int step = 0; step < 40; ++step) {
            place(step);
            PhysicsWorld::Step();
        }
        int told = 0;
        for (const EventLog* l : listeners) told -= l->told;
        const int exits = listeners.front()->triggerExits;
        const long before = gAllocations.load();
        for (int step = 40; step < 140; ++step) {
            place(step);
            PhysicsWorld::Step();
        }
        EXPECT_EQ(gAllocations.load() - before, 0);
        for (const EventLog* l : listeners) told += l->told;
        // Each ball hears its ground and its zone at every step.
        EXPECT_GE(told, 2 * 100 * c.balls);
        EXPECT_EQ(listeners.front()->triggerExits - exits, c.sweep ? 25 : 0);
        for (GameObject* g : made) DestroyImmediate(g);
    }
}

}  // namespace
