// Messages reach components' named methods by name: sent to one object or broadcast down its tree, with
// the value turned into what the method takes, and a missing receiver logged only when one is required.
#include "engine/core/Messages.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Keeps each value received, so a test can check both how often the method was called and with
// what.
struct Flagged : Component {
    std::vector<bool> seen;
    void Flag(bool on) { seen.push_back(on); }
};
// Adds nothing and is never registered itself; it hears "Flag" only through the registration made
// for its base.
struct FlaggedMore : Flagged {};
struct Counter : Component {
    int calls = 0, last = 0;
    std::string text;
    void Count(int n) {
        ++calls;
        last = n;
    }
    void Name(std::string t) { text = std::move(t); }
    void Poke() { ++calls; }
};

class MessagesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        // SetUp runs before each test, while the handlers are registered once per process and
        // serve all later tests. The static flag keeps a second test from registering them again;
        // the scene is made anew each time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            Messages::Register("Flag", &Flagged::Flag);
            Messages::Register("Count", &Counter::Count);
            Messages::Register("Name", &Counter::Name);
            Messages::Register("Poke", &Counter::Poke);
        }
    }
};

TEST_F(MessagesTest, BroadcastReachesTheWholeTreeInactiveOnesAndDerivedClassesToo) {
    GameObject* root = GameObject::Create("Car");
    GameObject* child = GameObject::Create("Body", root->transform());
    GameObject* grandchild = GameObject::Create("Heap", child->transform());
    grandchild->SetActive(false);
    auto* a = root->AddComponent<Flagged>();
    auto* b = grandchild->AddComponent<FlaggedMore>();
    auto* other = child->AddComponent<Counter>();
    // The two receivers are the Flagged on the root and the FlaggedMore on the inactive
    // grandchild. The Counter between them has no "Flag" and is passed over without stopping the
    // descent.
    EXPECT_EQ(Messages::Broadcast(*root, "Flag", true), 2);
    EXPECT_EQ(a->seen, std::vector<bool>{true});
    EXPECT_EQ(b->seen, std::vector<bool>{true});
    EXPECT_EQ(other->calls, 0);
    // Sent to one object only, its children hear nothing.
    EXPECT_EQ(Messages::Send(*root, "Flag", false), 1);
    EXPECT_EQ(b->seen.size(), 1u);
}

TEST_F(MessagesTest, ValuesTurnIntoWhatTheMethodTakes) {
    // No value becomes 0, true becomes 1, 2.9 is cut to 2 and text becomes 0. The order helps: the
    // text case follows one that left last at 2, so reading 0 there proves that the method was
    // called and did not merely keep an old value.
    struct Case {
        MessageValue value;
        int expected;
    } cases[] = {{MessageValue{}, 0}, {true, 1}, {7, 7}, {2.9f, 2}, {std::string("x"), 0}};
    auto* c = GameObject::Create("Counter")->AddComponent<Counter>();
    for (const auto& k : cases) {
        Messages::Send(*c->gameObject(), "Count", k.value);
        EXPECT_EQ(c->last, k.expected);
    }
    Messages::Send(*c->gameObject(), "Name", std::string("Creation - Engine - 3"));
    EXPECT_EQ(c->text, "Creation - Engine - 3");
}

TEST_F(MessagesTest, AMissingReceiverIsLoggedOnlyWhenOneIsRequired) {
    GameObject* lone = GameObject::Create("Lone");
    testing_support::LogCapture log;
    EXPECT_EQ(Messages::Broadcast(*lone, "Flag", true, SendMessageOptions::DontRequireReceiver), 0);
    EXPECT_EQ(Messages::Send(*lone, "Nowhere", {}, SendMessageOptions::DontRequireReceiver), 0);
    // Has to come before the next send, which requires a receiver by default and so adds a line to
    // this same capture.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Messages::Send(*lone, "Nowhere"), 0);
    EXPECT_TRUE(log.Contains("Message Nowhere has no receiver on Lone"));
}

TEST_F(MessagesTest, DisabledComponentsStillReceive) {
    auto* c = GameObject::Create("Counter")->AddComponent<Counter>();
    // Being disabled stops a component's frame calls but not its messages. "Poke" also covers a
    // method without parameters, sent with no value.
    c->SetEnabled(false);
    EXPECT_EQ(Messages::Send(*c->gameObject(), "Poke"), 1);
    EXPECT_EQ(c->calls, 1);
}

}  // namespace
