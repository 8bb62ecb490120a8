// Delegates compare by what they call; events call in connection order over a snapshot.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

using engine::Delegate;
using engine::Event;
using engine::Func;

namespace {
// Shared by all handlers below, so one list shows the order across functions, objects and lambdas.
// It outlives a test, which is why tests that read it clear it first.
std::vector<std::string> log;
void Free(int v) { log.push_back("free" + std::to_string(v)); }
void Other(int v) { log.push_back("other" + std::to_string(v)); }
// Two methods of the same signature on one object, to show that a delegate's identity includes the
// method as well as the object.
struct Listener {
    std::string id;
    void On(int v) { log.push_back(id + std::to_string(v)); }
    void Also(int v) { log.push_back(id + "also" + std::to_string(v)); }
};
}  // namespace

TEST(EventTest, OrderDuplicatesAndRemoveOfOneCopy) {
    log.clear();
    Listener a{"a"}, b{"b"};
    Event<int> e;
    e.Add(&Free);
    e.Add(&a, &Listener::On);
    e.Add(&Free);
    e.Add(&b, &Listener::On);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"free1", "a1", "free1", "b1"}));
    log.clear();
    // Free was added first and third. Taking out the later copy leaves free, a, b; taking out the
    // first would have given a, free, b.
    EXPECT_TRUE(e.Remove(&Free));  // the last copy goes
    EXPECT_FALSE(e.Remove(&a, &Listener::Also)) << "another method of the same object is another handler";
    EXPECT_FALSE(e.Remove(Delegate<void(int)>(&Other)));
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"free2", "a2", "b2"}));
    EXPECT_TRUE(e.Remove(&b, &Listener::On));
    EXPECT_FALSE(e.Remove(&b, &Listener::On));
    // What remains is one copy of Free and the handler of `a`.
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, InvocationRunsOverASnapshot) {
    log.clear();
    Event<int> e;
    // Declared before it is assigned so that the lambda can refer to it. Remove finds the entry
    // because the event's copy of `self` still compares equal to it.
    Delegate<void(int)> self;
    self = [&](int v) {
        log.push_back("self" + std::to_string(v));
        e.Remove(self);
        e.Add(&Other);
    };
    e.Add(self);
    e.Add(&Free);
    e.Invoke(1);
    // Free still gets its turn although the list changed before it, and Other, added during this
    // call, waits for the next.
    EXPECT_EQ(log, (std::vector<std::string>{"self1", "free1"})) << "changes during a call apply to the next";
    log.clear();
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"free2", "other2"}));
}

TEST(EventTest, ACallFinishesOverItsListWhateverHappensToTheEventMeanwhile) {
    struct Case {
        std::string name;
        std::function<void(Event<int>&)> change;  // made once, by the first handler of the first call
        std::vector<std::string> first, next;
    } cases[] = {
        {"cleared", [](Event<int>& e) { e.Clear(); }, {"first1", "free1"}, {}},
        {"cleared and refilled",
         [](Event<int>& e) {
             e.Clear();
             e.Add(&Other);
         },
         {"first1", "free1"},
         {"other2"}},
        {"called again inside",
         [](Event<int>& e) { e.Invoke(7); },
         {"first1", "first7", "free7", "free1"},
         {"first2", "free2"}},
    };
    for (auto& c : cases) {
        log.clear();
        Event<int> e;
        // Lets the change happen once only. Without it the case that calls the event from inside
        // would call itself without end.
        bool changed = false;
        // In the first two cases this handler is removed from the event while it is still running,
        // so the call in progress has to keep its own hold on it.
        e.Add([&](int v) {
            log.push_back("first" + std::to_string(v));
            if (changed) return;
            changed = true;
            // For the nested case, Invoke(1) logs first1 and then runs Invoke(7) to its end,
            // logging first7 and free7, before the outer call goes on to free1.
            c.change(e);
        });
        e.Add(&Free);
        e.Invoke(1);
        EXPECT_EQ(log, c.first) << c.name;
        log.clear();
        e.Invoke(2);
        EXPECT_EQ(log, c.next) << c.name;
    }
}

TEST(EventTest, ACopiedEventKeepsItsOwnList) {
    log.clear();
    Event<int> a;
    a.Add(&Free);
    Event<int> b = a;
    b.Add(&Other);
    // The copy was taken while Free was in the list. Removing it from `a` leaves it in `b`, and
    // Other never reaches `a`, so Invoke(1) logs nothing.
    a.Remove(&Free);
    a.Invoke(1);
    b.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"free2", "other2"}));
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_FALSE(a.HasHandlers());
}

TEST(EventTest, WrappedCallablesCompareByIdentity) {
    int n = 0;
    auto lambda = [&](int) { ++n; };
    // Wrapping the same lambda twice gives two different handlers, as lambdas have no comparison
    // of their own. To remove one later, keep the delegate or a copy of it.
    Delegate<void(int)> d1 = lambda, d2 = lambda;
    Delegate<void(int)> copy = d1;
    EXPECT_TRUE(copy == d1);
    EXPECT_FALSE(d1 == d2);
    Event<int> e;
    e.Connect(true, d1);
    // Connect with false removes. `d2` was never added, so this leaves `d1` in place; the copy of
    // `d1` further down does remove it.
    e.Connect(false, d2);
    EXPECT_TRUE(e.HasHandlers());
    e.Connect(false, copy);
    EXPECT_FALSE(e.HasHandlers());
}

TEST(FuncTest, EmptyProviderGivesTheDefault) {
    Func<float(int)> f;
    EXPECT_FALSE(f);
    // With nothing assigned, a call returns the zero value of the result type instead of failing.
    EXPECT_EQ(f(3), 0.0f);
    f = Delegate<float(int)>([](int x) { return x * 1.5f; });
    EXPECT_EQ(f(2), 3.0f);
}
