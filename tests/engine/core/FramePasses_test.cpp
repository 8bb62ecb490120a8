// Which components the passes of a frame visit, in what order and from which frame on, while components are
// added, destroyed, disabled and woken up around and during those passes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
using Calls = std::vector<std::string>;
// One record for all components, so the order between classes and objects can be compared as a
// single list.
Calls calls;

// Overrides every per-frame callback and records it; `then` runs after the record with the callback's name.
class Scripted : public Component {
public:
    std::string tag = "s";
    // Lets a test change the scene from inside a pass, at the exact point where this component is
    // being called.
    std::function<void(const std::string&)> then;

    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }

private:
    void Note(const std::string& what) {
        calls.push_back(tag + "." + what);
        // The local copy also lets a script clear or replace `then` while it runs, as several
        // tests do. Nothing after the call may touch a member, because the component may be gone
        // by then.
        auto next = then;  // `then` may destroy this component
        if (next) next(what);
    }
};

// Overrides nothing, so it must never show up in the record. Tests put it between other components
// to check that it does not upset their order.
class Plain : public Component {};

// This class and the next two override one callback each, so a pass that called them for anything
// else, or left them out, would show in the record.
class OnlyFixed : public Component {
public:
    void FixedUpdate() override { calls.push_back("f.Fixed"); }
};
class OnlyUpdate : public Component {
public:
    void Update() override { calls.push_back("u.Update"); }
};
class OnlyLate : public Component {
public:
    void LateUpdate() override { calls.push_back("l.Late"); }
};

Scripted* AddScripted(std::string tag, GameObject* g = nullptr) {
    // Without an object given, a new one is created and named after the tag, which lets tests find
    // it again with FindRoot.
    if (!g) g = GameObject::Create(tag);
    auto* s = g->AddComponent<Scripted>();
    s->tag = std::move(tag);
    return s;
}

// The calls of one frame.
Calls Frame() {
    // Drops whatever was recorded earlier, so the result holds the calls of this frame alone.
    calls.clear();
    Engine::RunFrame();
    return calls;
}

// Sets one fixed step per frame, so that each component has exactly one Fixed entry in a frame and
// the expected lists stay fixed.
class FramePasses : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        SceneManager::CreateScene("Main");
        Time::SetFixedDeltaTime(Time::virtualFrameTime());  // one fixed step a frame
    }
};
}  // namespace

TEST_F(FramePasses, EachClassGetsWhatItOverridesInCreationOrderFrameAfterFrame) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Plain>();
    g->AddComponent<OnlyLate>();
    g->AddComponent<OnlyFixed>();
    GameObject::Create("p")->AddComponent<Plain>();
    g->AddComponent<OnlyUpdate>();
    AddScripted("s");
    // Within a pass the order is that in which components were added, not that of their objects:
    // `u` sits on the oldest object but comes after `f` only by its own age. In the first frame
    // the fixed pass runs before Start, and Start does not come again in later frames.
    EXPECT_EQ(Frame(), (Calls{"f.Fixed", "s.Fixed", "s.Start", "u.Update", "s.Update", "l.Late", "s.Late"}));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(), (Calls{"f.Fixed", "s.Fixed", "u.Update", "s.Update", "l.Late", "s.Late"}))
            << frame;
}

TEST_F(FramePasses, EveryFixedStepOfAFrameVisitsTheFixedPass) {
    // Three and a half steps fit in a frame, so frames have to carry the remainder over: 20 frames
    // make 70 steps. Dropping the half each time would give 60.
    Time::SetFixedDeltaTime(Time::virtualFrameTime() / 3.5f);
    GameObject::Create("p")->AddComponent<Plain>();
    GameObject::Create("f")->AddComponent<OnlyFixed>();
    int fixed = 0;
    for (int frame = 0; frame < 20; ++frame)
        for (auto& c : Frame()) fixed += c == "f.Fixed";
    EXPECT_EQ(fixed, 70);
}

TEST_F(FramePasses, AComponentAddedDuringAPassWaitsForTheNextOne) {
    struct Case {
        std::string during;
        // During Fixed, `b` misses that pass but is in time for Start and all that follows. Added
        // during Start or later, it gets nothing in this frame and begins the next one with Fixed,
        // then Start.
        Calls first, second;
    } cases[] = {
        {"Fixed",
         {"a.Fixed", "a.Start", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"},
         {"a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}},
        {"Start",
         {"a.Fixed", "a.Start", "a.Update", "a.Late"},
         {"a.Fixed", "b.Fixed", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"}},
        {"Update",
         {"a.Fixed", "a.Start", "a.Update", "a.Late"},
         {"a.Fixed", "b.Fixed", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"}},
        {"Late",
         {"a.Fixed", "a.Start", "a.Update", "a.Late"},
         {"a.Fixed", "b.Fixed", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"}},
    };
    for (auto& c : cases) {
        Scripted* a = AddScripted("a");
        a->then = [&c, a](const std::string& what) {
            if (what != c.during) return;
            // Cleared before adding, so that one `b` is created and not another in each frame.
            a->then = nullptr;
            AddScripted("b");
        };
        EXPECT_EQ(Frame(), c.first) << "added during " << c.during;
        EXPECT_EQ(Frame(), c.second) << "added during " << c.during;
        // Destroy takes effect by the end of the frame that follows, so the extra Frame() empties
        // the scene for the next case.
        Destroy(a->gameObject());
        Destroy(SceneManager::GetActiveScene()->FindRoot("b"));
        Frame();
    }
}

TEST_F(FramePasses, AComponentDestroyedDuringAPassIsNotCalledAgain) {
    // a destroys b, which comes after it; c destroys itself.
    struct Case {
        std::string during;
        // Chooses between destroying the component alone and destroying its object with it. The
        // calls must come out the same way for both.
        bool wholeObject;
        // In the Fixed case, `a` removes `b` before its turn, so there is no b.Fixed. `c` is
        // called, removes itself, and is missing from Start onwards.
        Calls frame;
    } cases[] = {
        {"Fixed", false, {"a.Fixed", "c.Fixed", "a.Start", "a.Update", "a.Late"}},
        {"Start", true, {"a.Fixed", "b.Fixed", "c.Fixed", "a.Start", "c.Start", "a.Update", "a.Late"}},
        {"Update",
         false,
         {"a.Fixed", "b.Fixed", "c.Fixed", "a.Start", "b.Start", "c.Start", "a.Update", "c.Update",
          "a.Late"}},
        {"Late",
         true,
         {"a.Fixed", "b.Fixed", "c.Fixed", "a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
          "c.Update", "a.Late", "c.Late"}},
    };
    for (auto& c : cases) {
        auto destroyDuring = [&c](Scripted* victim) {
            return [&c, victim](const std::string& what) {
                // DestroyImmediate, not Destroy, so the victim is gone in the middle of the pass
                // and not at a later point.
                if (what == c.during)
                    DestroyImmediate(c.wholeObject ? static_cast<Object*>(victim->gameObject()) : victim);
            };
        };
        Scripted* a = AddScripted("a");
        GameObject::Create("p")->AddComponent<Plain>();
        Scripted* b = AddScripted("b");
        Scripted* self = AddScripted("c");
        // Handles turn false when their object dies. The raw pointers `b` and `self` must not be
        // used after the frame.
        Handle<Scripted> hb(b), hc(self);
        a->then = destroyDuring(b);
        self->then = destroyDuring(self);
        EXPECT_EQ(Frame(), c.frame) << "destroyed during " << c.during;
        EXPECT_FALSE(hb);
        EXPECT_FALSE(hc);
        // The script still holds the pointer to the dead `b`, so it has to go before the next
        // frame would run it again.
        a->then = nullptr;
        EXPECT_EQ(Frame(), (Calls{"a.Fixed", "a.Update", "a.Late"}));
        Destroy(a->gameObject());
        Frame();
    }
}

TEST_F(FramePasses, DisabledComponentsAreSkippedAndVisitedAgainOnceEnabled) {
    Scripted* a = AddScripted("a");
    Scripted* b = AddScripted("b");
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "b.Fixed", "a.Start", "b.Start", "a.Update", "b.Update", "a.Late",
                              "b.Late"}));
    b->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) {
        // Changes the set of components while `b` is off, to check that `b` neither loses its
        // place nor comes back early.
        GameObject::Create("churn")->AddComponent<Plain>();  // frames that add and remove other components
        Destroy(SceneManager::GetActiveScene()->FindRoot("churn"));
        EXPECT_EQ(Frame(), (Calls{"a.Fixed", "a.Update", "a.Late"}));
    }
    // Enabled by an earlier component during a pass: visited in that same pass.
    a->then = [b](const std::string& what) {
        // `b` comes after `a`, so its turn in this Update pass is still ahead. It was started long
        // ago and gets no second Start.
        if (what == "Update") b->SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}));
    a->then = [b](const std::string& what) {
        // Switched off before its turn in the fixed pass, `b` is left out of the whole frame.
        if (what == "Fixed") b->gameObject()->SetActive(false);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "a.Update", "a.Late"}));
    a->then = nullptr;
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}));
}

TEST_F(FramePasses, AComponentThatWakesUpLaterStartsThenAndKeepsItsPlace) {
    GameObject* sleeper = GameObject::Create("b");
    // Switched off before the component is added, so `b` has never been active when the first
    // frames run.
    sleeper->SetActive(false);
    Scripted* a = AddScripted("a");
    // The object is older than `a`, but its component is added between those of `a` and `c`, and
    // that decides its place.
    AddScripted("b", sleeper);
    GameObject::Create("p")->AddComponent<Plain>();
    AddScripted("c");
    for (int frame = 0; frame < 3; ++frame) Frame();
    a->then = [sleeper](const std::string& what) {
        if (what == "Update") sleeper->SetActive(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late"}))
        << "woken during Update: not started yet, so no Update or LateUpdate this frame";
    a->then = nullptr;
    // `b` is started one frame after waking, following its Fixed call, and is then visited between
    // `a` and `c` although it woke last.
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "b.Fixed", "c.Fixed", "b.Start", "a.Update", "b.Update", "c.Update",
                              "a.Late", "b.Late", "c.Late"}));
}

TEST_F(FramePasses, ARestingComponentIsPassedOverAndWakesInItsPlace) {
    Scripted* a = AddScripted("a");
    Scripted* r = AddScripted("r");
    Scripted* c = AddScripted("c");
    Frame();
    // Rests from its own Update: the other callbacks go on, and so it stays through off and on.
    r->then = [r](const std::string& what) {
        // The call in progress is finished, so r.Update still appears in this frame and is missing
        // from the next.
        if (what == "Update") Engine::Rest(r, Engine::Callback::Update, true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "r.Fixed", "c.Fixed", "a.Update", "r.Update", "c.Update", "a.Late",
                              "r.Late", "c.Late"}));
    r->then = nullptr;
    // Turning the component off and on again must not end the rest: only a call to Rest with false
    // does.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "r.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "r.Late",
                              "c.Late"}));
    struct Case {
        const char* waker;
        Calls frame;
    } cases[] = {
        // Woken ahead of its turn: called in that very pass, in its place.
        {"a", {"a.Fixed", "r.Fixed", "c.Fixed", "a.Update", "r.Update", "c.Update", "a.Late", "r.Late", "c.Late"}},
        // Woken after its turn went by: from the next frame on.
        {"c", {"a.Fixed", "r.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "r.Late", "c.Late"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.waker);
        // Puts `r` to rest again from outside a frame, as the case before left it awake.
        Engine::Rest(r, Engine::Callback::Update, true);
        Scripted* waker = std::string(k.waker) == "a" ? a : c;
        waker->then = [r](const std::string& what) {
            if (what == "Update") Engine::Rest(r, Engine::Callback::Update, false);
        };
        EXPECT_EQ(Frame(), k.frame);
        // Without its waker `r` must stay awake, which the full list in the next frame shows.
        waker->then = nullptr;
        EXPECT_EQ(Frame(), (Calls{"a.Fixed", "r.Fixed", "c.Fixed", "a.Update", "r.Update", "c.Update", "a.Late",
                                  "r.Late", "c.Late"}));
    }
}

TEST_F(FramePasses, OrderSurvivesDestructionsAndLaterAdditions) {
    AddScripted("a");
    GameObject::Create("p1")->AddComponent<Plain>();
    Scripted* b = AddScripted("b");
    GameObject::Create("p2")->AddComponent<Plain>();
    GameObject* mixed = GameObject::Create("m");
    mixed->AddComponent<OnlyLate>();
    mixed->AddComponent<Plain>();
    AddScripted("c");
    Frame();
    // Removes only the component and leaves its object, while the next line removes an object with
    // all it holds. Both leave gaps that the order must survive.
    Destroy(b);
    Destroy(SceneManager::GetActiveScene()->FindRoot("p1"));
    Frame();
    AddScripted("d");
    // Added to an older object but after `d`, so u.Update comes after d.Update. The late component
    // of the same object keeps its earlier place between `a` and `c`.
    mixed->AddComponent<OnlyUpdate>();
    // Takes up the Start calls of the new components, so the frame checked below holds none.
    Frame();
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "c.Fixed", "d.Fixed", "a.Update", "c.Update", "d.Update", "u.Update",
                              "a.Late", "l.Late", "c.Late", "d.Late"}));
}

TEST_F(FramePasses, ASceneUnloadedBeforeThePassesTakesItsComponentsOut) {
    Scripted* a = AddScripted("a");
    Scene* extra = SceneManager::CreateScene("Extra");
    // Components of both scenes share one order of creation: `b` is visited between `a` and `c`
    // although it lives in another scene.
    AddScripted("b", GameObject::Create("b", extra));
    AddScripted("c");
    Frame();
    a->then = [](const std::string& what) {
        if (what == "Update") SceneManager::UnloadSceneAsync("Extra");
    };
    // The unload is asked for during Update but does not cut this frame short: `b` still gets its
    // Update and LateUpdate, and is gone from the next frame on.
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "b.Fixed", "c.Fixed", "a.Update", "b.Update", "c.Update", "a.Late",
                              "b.Late", "c.Late"}));
    a->then = nullptr;
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "c.Fixed", "a.Update", "c.Update", "a.Late", "c.Late"}));
}

TEST_F(FramePasses, BaseCallbacksOutsideTheFrameLoopAreHarmless) {
    // A component that belongs to no object at all; calling the base callbacks on it by hand must
    // do nothing.
    Plain loose;
    loose.Update();
    loose.FixedUpdate();
    loose.LateUpdate();
    // A detached object is in no scene, so its component must not be visited by the frame loop
    // even after its callback has been called directly.
    auto detached = GameObject::CreateDetached("template");
    auto* kept = detached->AddComponent<Plain>();
    kept->Update();
    AddScripted("a");
    Frame();
    // Destroys the template between two frames. The passes must then go on with `a` alone, without
    // reaching for the component that is gone.
    detached.reset();
    EXPECT_EQ(Frame(), (Calls{"a.Fixed", "a.Update", "a.Late"}));
}
