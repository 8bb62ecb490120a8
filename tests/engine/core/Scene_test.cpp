// Scenes loaded additively from description files, unloaded by name; templates and clones.
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// A nested value inside Spinner's fields. The default grip of 1 differs from the 0.5 in kScene, so
// a grip that was never read shows up in the checks.
struct Tuning {
    float grip = 1;
    std::vector<int> gears;
    void Fields(FieldVisitor& v) {
        v("grip", grip);
        v("gears", gears);
    }
};

// Carries one field of each kind the reader and writer must handle: number, string, nested struct
// with a list, and references to a transform and to a component. The updates counter is left out
// of Fields, so it counts only the Update calls made on this very instance.
class Spinner : public Component {
public:
    float speed = 0;
    std::string label;
    Tuning tuning;
    // Handles rather than raw pointers: they test false once what they point to is destroyed,
    // which the unload test relies on.
    Handle<Transform> target;
    Handle<Spinner> buddy;
    int updates = 0;
    void Fields(FieldVisitor& v) override {
        v("speed", speed);
        v("label", label);
        v("tuning", tuning);
        v("target", target);
        v("buddy", buddy);
    }
    void Update() override { ++updates; }
};
}  // namespace
// Registration under the base class is what lets "type": "Spinner" in a file be turned into a
// component; the "Nope" case below has no such entry.
ENGINE_REGISTER(engine::Component, Spinner)

namespace {
// Track refers to Track/Start, its own child that comes later in the text, so references can be
// resolved only once the objects exist. Start is inactive and its speed of 7 tells its Spinner
// from the parent's 2.5.
const char* kScene = R"({
  "objects": [
    { "name": "Track", "layer": 6, "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "Spinner", "speed": 2.5, "label": "main", "tuning": {"grip": 0.5, "gears": [1, 2, 3]},
                        "target": {"ref": "Track/Start"}, "buddy": {"ref": "Track/Start", "component": "Spinner"} } ],
      "children": [ { "name": "Start", "active": false, "components": [ { "type": "Spinner", "speed": 7 } ] } ] },
    { "name": "Lights" }
  ]
})";

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The build list is made once a process, so its file lives in a folder of its own that outlasts
        // each test's data folder.
        if (path.empty()) {
            path = testing_support::MakeScratchDir("scenes") + "/track.scene.json";
            SceneFile::AddBuildSceneFile("Scenes/Race/Track.scene", path);
        }
        // Written again before each test, because the malformed-file test leaves its last bad text
        // in the same file.
        std::ofstream(path) << kScene;
    }
    // Static because googletest makes a new fixture object for each test, while the registered
    // path has to stay the same for the whole process.
    static inline std::string path;
};

// The name is taken by value so that the coroutine keeps its own copy across the frames it waits.
Task<void> LoadAndWait(std::string name) {
    auto op = SceneManager::LoadSceneAsync(name);
    // A null operation means the load was refused. Thrown inside a coroutine, the exception is
    // kept in the task and shows as IsFaulted instead of reaching the caller.
    if (!op) throw std::runtime_error("refused");
    while (!op->isDone) co_await NextFrame();
}
}  // namespace

TEST_F(SceneTest, LoadsAdditivelyByNameAndUnloadsByName) {
    SceneManager::CreateScene("Boot");
    GameObject* keeper = GameObject::Create("Keeper");
    Task<void> t = LoadAndWait("track");  // names match ignoring case when loading
    Engine::RunUntilComplete(t, 10);
    ASSERT_FALSE(t.IsFaulted());
    Scene* s = SceneManager::GetSceneByName("Track");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // Loading adds the scene beside Boot without making it the active one.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
    ASSERT_EQ(s->rootCount(), 2);
    GameObject* track = s->FindRoot("Track");
    auto* sp = track->GetComponent<Spinner>();
    EXPECT_EQ(sp->speed, 2.5f);
    EXPECT_EQ(sp->tuning.gears, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(track->layer(), 6);
    // A turn of 90 degrees about y takes forward from (0, 0, 1) to (1, 0, 0).
    EXPECT_NEAR(track->transform()->forward().x, 1, 1e-5);
    ASSERT_TRUE(sp->target);
    EXPECT_EQ(sp->target->gameObject()->name(), "Start");
    ASSERT_TRUE(sp->buddy);
    EXPECT_EQ(sp->buddy->speed, 7);
    EXPECT_FALSE(sp->buddy->isActiveAndEnabled()) << "an inactive object of a file stays inactive";

    auto op = SceneManager::UnloadSceneAsync("Track");
    ASSERT_TRUE(op);
    // Taken while the component still exists. After the frame below sp dangles, so only the handle
    // may be asked.
    Handle<Spinner> h(sp);
    Engine::RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(h);
    EXPECT_EQ(SceneManager::GetSceneByName("Track"), nullptr);
    // Keeper was created in Boot, so unloading Track must leave it in its scene.
    EXPECT_NE(keeper->scene(), nullptr);
}

TEST_F(SceneTest, RefusesUnknownScenesAndUnloadsOfScenesNotLoaded) {
    testing_support::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Track is in the build list but not loaded, so there is nothing to unload.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Track"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneTest, MalformedFilesLogAndNeverCrash) {
    struct Case { const char* text; } cases[] = {
        {"not json"}, {"{}"}, {R"({"objects": 3})"}, {R"({"objects": [5]})"},
        {R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})"},
        {R"({"objects": [{"name": "x", "components": [{"type": "Spinner", "speed": "fast"}]}]})"},
        {R"({"objects": [{"name": "x", "layer": 99, "rotation": [1]}]})"},
        {R"({"objects": [{"name": "x", "components": [{"type": "Spinner", "target": {"ref": "Missing/Path"}}]}]})"},
    };
    testing_support::LogCapture log;
    SceneManager::CreateScene("Boot");
    for (auto& c : cases) {
        // Opening the stream truncates the file, so each case replaces the text of the one before.
        std::ofstream(path) << c.text;
        // Whether the load faults or still yields a scene is left open for each text; only the log
        // and the absence of a crash are checked.
        Task<void> t = LoadAndWait("Track");
        Engine::RunUntilComplete(t, 5);
        // A partly usable file may still give a scene. It is unloaded before the next case so that
        // no second scene of the same name piles up.
        if (SceneManager::GetSceneByName("Track")) {
            SceneManager::UnloadSceneAsync("Track");
            Engine::RunFrame();
        }
    }
    // The three kinds of message are summed over all eight cases, so a new case means raising the
    // number.
    EXPECT_GE(log.Count("Scene file") + log.Count("not valid JSON") + log.Count("could not be loaded"), 8);
}

TEST_F(SceneTest, TemplatesCloneWithInnerReferencesRemapped) {
    SceneManager::CreateScene("Boot");
    auto doc = ParseJson(kScene);
    auto tpl = SceneFile::ReadTemplate((*doc)["objects"][0]);
    ASSERT_TRUE(tpl);
    // A template belongs to no scene, which keeps it out of the frame loop; its update count is
    // still 0 at the end.
    EXPECT_EQ(tpl->scene(), nullptr);
    EXPECT_FALSE(tpl->activeInHierarchy()) << "a template runs no callbacks";
    GameObject* a = Instantiate(*tpl);
    GameObject* b = Instantiate(*tpl, a->transform());
    auto* sa = a->GetComponent<Spinner>();
    auto* sb = b->GetComponent<Spinner>();
    EXPECT_EQ(a->name(), "Track(Clone)");
    EXPECT_EQ(sa->label, "main");
    EXPECT_EQ(sa->tuning.grip, 0.5f);
    EXPECT_EQ(sa->target->gameObject()->transform()->parent(), a->transform()) << "points into its own copy";
    EXPECT_NE(sa->buddy.get(), sb->buddy.get());
    // The first clone stands at (1, 2, 3) turned 90 degrees about y. The second has the same local
    // position below it, and that turn brings its local z of 3 onto world x: 1 + 3 = 4.
    EXPECT_NEAR(b->transform()->position().x, a->transform()->position().x + 3, 1e-4)
        << "the template's local pose is kept under the new parent";
    Engine::RunFrame();
    EXPECT_EQ(sa->updates, 1);
    EXPECT_EQ(tpl->GetComponent<Spinner>()->updates, 0);
}

TEST_F(SceneTest, WrittenScenesReadBackTheSame) {
    SceneManager::CreateScene("Boot");
    auto doc = ParseJson(kScene);
    Scene* s = SceneManager::CreateScene("Copy");
    ASSERT_TRUE(SceneFile::Populate(*s, *doc));
    Json written = SceneFile::WriteScene(*s);
    Scene* s2 = SceneManager::CreateScene("Copy2");
    ASSERT_TRUE(SceneFile::Populate(*s2, written));
    // Two written documents are compared, not the source text, so the result does not depend on
    // how kScene spells or omits values.
    EXPECT_EQ(SceneFile::WriteScene(*s2), written);
    auto* sp = s2->FindRoot("Track")->GetComponent<Spinner>();
    // The reference must lead to the Start of the second copy, found through the rebuilt
    // hierarchy.
    EXPECT_EQ(sp->buddy->speed, 7);
}

TEST_F(SceneTest, DontDestroyOnLoadObjectsSurviveUnloads) {
    SceneManager::CreateScene("Boot");
    Task<void> t = LoadAndWait("Track");
    Engine::RunUntilComplete(t, 10);
    ASSERT_NE(SceneManager::GetSceneByName("Track"), nullptr);
    GameObject* track = SceneManager::GetSceneByName("Track")->FindRoot("Lights");
    // Must come before the unload, since it moves the Lights root out of the scene about to be
    // destroyed.
    DontDestroyOnLoad(track);
    Handle<GameObject> h(track);
    SceneManager::UnloadSceneAsync("Track");
    Engine::RunFrame();
    EXPECT_TRUE(h);
    EXPECT_EQ(track->scene(), SceneManager::DontDestroyOnLoadScene());
}
