// Object lifecycle and the order of one frame.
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
// One log shared by the recorders and the coroutine. The tests compare the whole vector, so a call
// that is missing, extra or out of order fails them alike.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string tag = "r";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// The body runs up to the wait as soon as it is called, so "task.begin" is logged by the caller
// and only "task.resumed" by a later frame.
Task<void> WaitsAFrame() {
    calls.push_back("task.begin");
    co_await NextFrame();
    calls.push_back("task.resumed");
}

class Lifecycle : public testing_support::EngineTest {
protected:
    // The log outlives each test, so it is emptied here before the test starts adding to it.
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        SceneManager::CreateScene("Main");
    }
};
}  // namespace

TEST_F(Lifecycle, AwakeAndOnEnableRunAtOnceStartBeforeFirstUpdate) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    // The fixed step equals the length of one frame, so a single frame holds exactly one
    // FixedUpdate. It comes before Start, which waits for the first Update.
    Time::SetFixedDeltaTime(1.0f / 60);
    Engine::RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Start", "r.Update", "r.LateUpdate"}));
    (void)r;
}

TEST_F(Lifecycle, FrameOrderPutsContinuationsBetweenUpdateAndLateUpdate) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Time::SetFixedDeltaTime(1.0f);  // no fixed step in a 1/60 s frame
    Task<void> t = WaitsAFrame();
    Engine::RunFrame();  // the wait was made before this frame began: it resumes in it
    // The first frame used up the recorder's Start and the first task's resumption. Clearing now
    // leaves only what an ordinary later frame does.
    calls.clear();
    Task<void> t2 = WaitsAFrame();
    Engine::RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"task.begin", "r.Update", "task.resumed", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDisableEnableFollow) {
    GameObject* g = GameObject::Create("a");
    // The object is switched off before the component is added, so that Awake and OnEnable are
    // both held back until activation.
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    g->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    // Toggling the component gives OnDisable then OnEnable, without a second Awake. Switching off
    // the object adds the last OnDisable.
    r->SetEnabled(false);
    r->SetEnabled(true);
    g->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable"}));
    calls.clear();
    // No frame ran while the object was active, so its Start is still pending; the empty log shows
    // that Start is held back too.
    Engine::RunFrame();
    EXPECT_TRUE(calls.empty()) << "an inactive object gets no updates";
}

TEST_F(Lifecycle, ChildFollowsParentActivation) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    // Only the parent's own flag changes. The child keeps activeSelf true but counts as inactive
    // through its parent, so switching the parent on again restores it without touching the child.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(r->isActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    // The handles are what may be asked after the frame; the raw pointers parent, child and r must
    // not be used once the destruction has taken place.
    Handle<Recorder> h(r);
    Handle<GameObject> hp(parent);
    Destroy(parent);
    EXPECT_TRUE(h) << "still there until the frame ends";
    calls.clear();
    Engine::RunFrame();
    EXPECT_FALSE(h);
    EXPECT_FALSE(hp);
    // The doomed child still gets a full frame, its first Start included, and only then OnDisable
    // and OnDestroy. Destroying the parent is enough to bring this about in the child.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>();
    // Only the component is passed to Destroy, so g stays valid after the frame and can still be
    // asked for its parts.
    Destroy(r);
    Engine::RunFrame();
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(g->transform(), nullptr);
}

TEST_F(Lifecycle, TimeScaleScalesDeltaAndFixedStepsButNotUnscaledTime) {
    Time::SetFixedDeltaTime(0.02f);
    int fixed = 0;
    struct Counter : Component {
        // Has no initial value, so it must be pointed at a counter before the first frame that can
        // run a fixed step.
        int* n;
        void FixedUpdate() override { ++*n; }
    };
    GameObject::Create("a")->AddComponent<Counter>()->n = &fixed;
    Time::SetTimeScale(0.5f);
    // 60 frames of 1/60 s at half speed give 0.5 s of scaled time, and 0.5 / 0.02 is 25 fixed
    // steps.
    Engine::RunFrames(60);  // one virtual second
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
    EXPECT_EQ(fixed, 25);
    // With a scale of zero no game time builds up, so ten more frames add no fixed step.
    Time::SetTimeScale(0);
    Engine::RunFrames(10);
    EXPECT_EQ(fixed, 25);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(Lifecycle, TransformHierarchyKeepsWorldPoseAndChildIndex) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetEulerAngles({0, 90, 0});
    b->transform()->SetPosition({10, 0, 5});
    // The world pose is kept, so the local one has to change. b lies 5 along world z from a, and
    // after a's yaw of 90 its right axis points along -z, which puts b at local x = -5.
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(b->transform()->position().z, 5, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().x, -5, 1e-4) << "+90 yaw turns forward to the right";
    GameObject* c = GameObject::Create("c", a->transform());
    // b was parented first and holds index 0. Moving c to 0 pushes b back, and b is still found by
    // name.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
    // b stopped being a root when it was parented, and c was created under a, so a alone is left.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);
}

TEST(MathTest, EulerRoundTripAndYawDirection) {
    struct Case { Vector3 e; } cases[] = {{{0, 0, 0}}, {{10, 20, 30}}, {{0, 270, 0}}, {{350, 45, 5}}, {{30, 180, 0}}};
    for (auto& c : cases) {
        Quaternion q = math::Euler(c.e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        // Rotations are compared rather than angles, because different angle triples can describe
        // the same rotation. The absolute value is needed because q and -q are the same rotation,
        // with a dot product of -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << c.e.x << "," << c.e.y << "," << c.e.z;
    }
    Vector3 f = math::Euler({0, 90, 0}) * math::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    // Fixes the sign: turning from forward to right about up is +90, the same sense as a positive
    // yaw.
    EXPECT_NEAR(math::SignedAngle(math::Forward(), math::Right(), math::Up()), 90, 1e-3);
}
