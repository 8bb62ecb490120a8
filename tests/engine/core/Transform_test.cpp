// World poses of transforms: what a read gives after any kind of change above it in the hierarchy.
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// The pose worked out from the local values alone, level by level.
Vector3 ChainPosition(const Transform* t) {
    Vector3 p = t->localPosition();
    for (const Transform* a = t->parent(); a; a = a->parent())
        p = a->localRotation() * (a->localScale() * p) + a->localPosition();
    return p;
}
Quaternion ChainRotation(const Transform* t) {
    Quaternion q = t->localRotation();
    for (const Transform* a = t->parent(); a; a = a->parent()) q = a->localRotation() * q;
    return q;
}

// Writes a local position the way loads and clones do: straight into the field.
class PositionWriter : public FieldVisitor {
public:
    Vector3 value;
    explicit PositionWriter(Vector3 v) : value(v) {}
    void Visit(std::string_view name, FieldRef f) override {
        if (name == "localPosition") f.as<Vector3>() = value;
    }
};

struct Tree {
    Transform *root, *mid, *leaf, *other;
};

class TransformPose : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
    }
    Tree Make() {
        Tree t;
        t.root = GameObject::Create("root")->transform();
        t.mid = GameObject::Create("mid", t.root)->transform();
        t.leaf = GameObject::Create("leaf", t.mid)->transform();
        t.other = GameObject::Create("other")->transform();
        t.root->SetLocalPosition({1, 2, 3});
        t.root->SetLocalRotation(math::Euler({0, 30, 0}));
        t.mid->SetLocalPosition({0, 1, 4});
        t.mid->SetLocalScale({2, 2, 2});
        t.leaf->SetLocalPosition({1, 0, 1});
        t.other->SetLocalPosition({-5, 0, 0});
        t.other->SetLocalRotation(math::Euler({0, -90, 0}));
        return t;
    }
};

void ExpectPose(const Transform* t, const std::string& label) {
    const Vector3 p = t->position(), want = ChainPosition(t);
    EXPECT_NEAR(glm::distance(p, want), 0, 1e-4) << label << " " << t->gameObject()->name();
    EXPECT_NEAR(std::abs(glm::dot(t->rotation(), ChainRotation(t))), 1, 1e-5)
        << label << " " << t->gameObject()->name();
}
}  // namespace

TEST_F(TransformPose, ReadsFollowEveryChangeAboveOrAtTheObject) {
    struct Case {
        std::string name;
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"root local position",
         [](Tree& t) {
             t.root->SetLocalPosition({7, 0, -2});
         }},
        {"root world position",
         [](Tree& t) {
             t.root->SetPosition({0, 5, 0});
         }},
        {"root scale",
         [](Tree& t) {
             t.root->SetLocalScale({1, 3, 0.5f});
         }},
        {"mid world rotation",
         [](Tree& t) {
             t.mid->SetRotation(math::Euler({10, 20, 30}));
         }},
        {"mid rotate",
         [](Tree& t) {
             t.mid->Rotate({0, 45, 0});
         }},
        {"mid euler angles",
         [](Tree& t) {
             t.mid->SetLocalEulerAngles({0, 0, 90});
         }},
        {"mid look at",
         [](Tree& t) {
             t.mid->LookAt({10, 0, 10});
         }},
        {"mid position written as a field",
         [](Tree& t) {
             PositionWriter w({3, 3, 3});
             t.mid->Fields(w);
         }},
        {"leaf moved under another keeping its pose",
         [](Tree& t) {
             t.leaf->SetParent(t.other, true);
             t.other->SetLocalPosition({0, 0, 9});
         }},
        {"leaf moved under another keeping its local values",
         [](Tree& t) { t.leaf->SetParent(t.other, false); }},
        {"leaf made a root", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
        {"root moved twice with a read of mid between",
         [](Tree& t) {
             t.root->SetLocalPosition({4, 4, 4});
             (void)t.mid->position();
             t.root->SetLocalRotation(math::Euler({0, 90, 0}));
         }},
    };
    for (const auto& c : cases) {
        Tree t = Make();
        for (Transform* x : {t.root, t.mid, t.leaf, t.other}) ExpectPose(x, c.name + " (before)");
        c.change(t);
        for (Transform* x : {t.leaf, t.mid, t.root, t.other}) ExpectPose(x, c.name);
    }
}

TEST_F(TransformPose, WorldSetterLandsWhereAskedUnderAMovedParent) {
    Tree t = Make();
    (void)t.leaf->position();
    t.root->SetLocalRotation(math::Euler({0, 60, 0}));
    t.leaf->SetPosition({2, 2, 2});
    EXPECT_NEAR(glm::distance(t.leaf->position(), Vector3(2, 2, 2)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(t.leaf->TransformPoint({0, 0, 0}), Vector3(2, 2, 2)), 0, 1e-4);
}
