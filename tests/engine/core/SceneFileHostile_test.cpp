// Scene files and templates from outside: references whose component index is not a whole number from 0,
// and values nested deeper than any of ours, are refused with a log line and never crash.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// A component that points at another of its kind, as a reference field of a scene file does.
class Pointer : public Component {
public:
    int id = 0;
    Handle<Pointer> other;
    void Fields(FieldVisitor& v) override {
        v("id", id);
        v("other", other);
    }
};
}  // namespace
ENGINE_REGISTER(engine::Component, Pointer)

namespace {

using testing_support::EngineTest;
using testing_support::LogCapture;

// Object "A" holds three Pointers (ids 10, 11, 12); the first points at the n-th given by `index`.
std::string WithIndex(const std::string& index) {
    std::string ref = R"({"ref": "A", "component": "Pointer")" + (index.empty() ? "" : ", \"index\": " + index) + "}";
    return R"({"objects": [{"name": "A", "components": [)"
           R"({"type": "Pointer", "id": 10, "other": )" + ref + "},"
           R"({"type": "Pointer", "id": 11}, {"type": "Pointer", "id": 12}]}]})";
}

class SceneFileHostile : public EngineTest {};

TEST_F(SceneFileHostile, ComponentIndexMustBeAWholeNumberFromZero) {
    struct Case {
        std::string index;
        bool ok;      // the file reads without a fault
        int target;   // id of the component reached, 0 for none
    } cases[] = {
        {"", true, 10},
        {"0", true, 10},
        {"2", true, 12},
        {"3", true, 0},  // past the last: a missing component, as a missing object is
        {"18446744073709551615", true, 0},
        {R"("x")", false, 0},
        {"-1", false, 0},
        {"-2147483648", false, 0},
        {"1e300", false, 0},
        {"1.0", false, 0},
        {"true", false, 0},
        {"null", false, 0},
    };
    for (auto& c : cases) {
        LogCapture log;
        Scene* scene = SceneManager::CreateScene("Case");
        auto doc = ParseJson(WithIndex(c.index));
        ASSERT_TRUE(doc);
        EXPECT_EQ(SceneFile::Populate(*scene, *doc), c.ok) << c.index;
        GameObject* a = scene->FindRoot("A");
        ASSERT_NE(a, nullptr) << c.index;
        auto* first = a->GetComponent<Pointer>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->other ? first->other->id : 0, c.target) << c.index;
        EXPECT_EQ(log.Contains("component index"), !c.ok) << c.index;
        SceneManager::UnloadSceneAsync("Case");
        Engine::RunFrame();
    }
}

TEST_F(SceneFileHostile, TemplatesRefuseTheSameIndices) {
    struct Case {
        std::string index;
        bool refused;
    } cases[] = {{"1", false}, {R"("1")", true}, {"-2147483648", true}, {"1e300", true}};
    for (auto& c : cases) {
        LogCapture log;
        auto doc = ParseJson(WithIndex(c.index));
        ASSERT_TRUE(doc);
        auto t = SceneFile::ReadTemplate((*doc)["objects"][0]);
        ASSERT_TRUE(t) << "the object itself is sound";
        EXPECT_EQ(static_cast<bool>(t->GetComponent<Pointer>()->other), !c.refused) << c.index;
        EXPECT_EQ(log.Contains("component index"), c.refused) << c.index;
    }
}

// Text of `depth` nested arrays around a number, inside a component field.
std::string Nested(int depth) {
    return R"({"objects": [{"name": "A", "components": [{"type": "Pointer", "x": )" + std::string(depth, '[') +
           "1" + std::string(depth, ']') + "}]}]}";
}

TEST_F(SceneFileHostile, NestingDeeperThanTheLimitIsRefusedBeforeItIsBuilt) {
    struct Case {
        std::string text;
        bool parsed;
    } cases[] = {
        {Nested(kMaxJsonDepth - 5), true},  // the file's own five levels make it exactly the limit
        {Nested(kMaxJsonDepth - 4), false},
        // Brackets inside strings, escaped quotes included, are text and do not count.
        {R"({"a": ")" + std::string(2000, '[') + R"(\"[[[", "b": [1]})", true},
        {testing_support::ReadHostileInput("04_scene_deep_field_value.json"), false},
    };
    for (auto& c : cases) {
        LogCapture log;
        auto doc = ParseJson(c.text, "scene file");
        EXPECT_EQ(static_cast<bool>(doc), c.parsed) << c.text.substr(0, 80);
        EXPECT_EQ(log.Contains("nests deeper than"), !c.parsed);
        if (!doc) continue;
        Scene* scene = SceneManager::CreateScene("Deep");
        SceneFile::Populate(*scene, *doc);
        SceneManager::UnloadSceneAsync("Deep");
        Engine::RunFrame();
    }
}

}  // namespace
