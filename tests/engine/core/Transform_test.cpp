// World poses of transforms: what a read gives after any kind of change above it in the hierarchy.
#include "engine/core/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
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
    // Each ancestor scales, then turns, then shifts. In Make's tree the leaf's (1, 0, 1) becomes
    // (2, 0, 2) by mid's scale and (2, 1, 6) by its position, before root turns and shifts it.
    for (const Transform* a = t->parent(); a; a = a->parent())
        p = a->localRotation() * (a->localScale() * p) + a->localPosition();
    return p;
}
// Ancestors multiply from the left, and scale plays no part in the world rotation.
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
    // Writes through the reference and so goes past SetLocalPosition. The transform can learn of
    // the change only from its Fields having been visited. Fields of other names are left alone.
    void Visit(std::string_view name, FieldRef f) override {
        if (name == "localPosition") f.as<Vector3>() = value;
    }
};

// Three transforms in a line, root above mid above leaf, and a separate root named other to move
// things under.
struct Tree {
    Transform *root, *mid, *leaf, *other;
};

class TransformPose : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
    }
    // Root is turned and mid is scaled, so a level that is skipped or applied in the wrong order
    // changes the leaf's position.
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

// Compares what the transform answers with the pose worked out from local values, within a small
// tolerance because the two may round differently.
void ExpectPose(const Transform* t, const std::string& label) {
    const Vector3 p = t->position(), want = ChainPosition(t);
    EXPECT_NEAR(glm::distance(p, want), 0, 1e-4) << label << " " << t->gameObject()->name();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(t->rotation(), ChainRotation(t))), 1, 1e-5)
        << label << " " << t->gameObject()->name();
}
}  // namespace

TEST_F(TransformPose, ReadsFollowEveryChangeAboveOrAtTheObject) {
    struct Case {
        std::string name;
        std::function<void(Tree&)> change;
    };
    // Each case changes the hierarchy in one way, through a local setter, a world setter, the
    // field visitor or a new parent. A new way of moving a transform belongs in this list.
    const std::vector<Case> cases = {
        {"root local position",
         [](Tree& t) {
             t.root->SetLocalPosition({7, 0, -2});
         }},
        {"root world position",
         [](Tree& t) {
             // A world setter on a root, which has no parent to convert from, amounts to setting
             // the local position.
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
             // Moving the new parent afterwards shows that the leaf now follows it and no longer
             // mid.
             t.other->SetLocalPosition({0, 0, 9});
         }},
        {"leaf moved under another keeping its local values",
         [](Tree& t) { t.leaf->SetParent(t.other, false); }},
        {"leaf made a root", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
        {"root moved twice with a read of mid between",
         [](Tree& t) {
             // The read that follows brings mid up to date but not the leaf. The second change
             // must therefore reach a mid that was just read as well as a leaf still out of date
             // from the first.
             t.root->SetLocalPosition({4, 4, 4});
             (void)t.mid->position();
             t.root->SetLocalRotation(math::Euler({0, 90, 0}));
         }},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so that changes do not add up.
        Tree t = Make();
        // Reading every pose before the change gives a kept pose the chance to go stale; without
        // this a missed update could pass unseen.
        for (Transform* x : {t.root, t.mid, t.leaf, t.other}) ExpectPose(x, c.name + " (before)");
        c.change(t);
        // The leaf is read first this time, so that it cannot profit from its ancestors having
        // been brought up to date by their own reads.
        for (Transform* x : {t.leaf, t.mid, t.root, t.other}) ExpectPose(x, c.name);
    }
}

TEST_F(TransformPose, WorldSetterLandsWhereAskedUnderAMovedParent) {
    Tree t = Make();
    (void)t.leaf->position();
    // Root turns after the leaf was read, so the world setter below must convert with the new
    // parent pose, not the one from that read.
    t.root->SetLocalRotation(math::Euler({0, 60, 0}));
    t.leaf->SetPosition({2, 2, 2});
    EXPECT_NEAR(glm::distance(t.leaf->position(), Vector3(2, 2, 2)), 0, 1e-4);
    // The local origin is where the object stands, so this path must agree with position().
    EXPECT_NEAR(glm::distance(t.leaf->TransformPoint({0, 0, 0}), Vector3(2, 2, 2)), 0, 1e-4);
}

namespace {
// The level-by-level formulas of point transforms, with no shortcut.
Vector3 PlainTransformPoint(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localRotation() * (t->localScale() * p) + t->localPosition();
    return p;
}
// Goes up to the root first and then undoes one level at a time on the way down: subtract the
// position, turn back, divide by the scale.
Vector3 PlainInverseTransformPoint(const Transform* t, const Vector3& p) {
    Vector3 inParent = t->parent() ? PlainInverseTransformPoint(t->parent(), p) : p;
    Vector3 u = glm::inverse(t->localRotation()) * (inParent - t->localPosition());
    Vector3 s = t->localScale();
    // An axis of scale 0 gives 0 instead of a division by zero. With scale (1, 1, 0) whatever z
    // comes in, z comes out as 0.
    return {s.x != 0 ? u.x / s.x : 0, s.y != 0 ? u.y / s.y : 0, s.z != 0 ? u.z / s.z : 0};
}
// Groups from the root, (root * mid) * leaf, while ChainRotation groups from the leaf, root * (mid
// * leaf). Equal in exact arithmetic, they can differ in the last bits, so the bitwise check needs
// this one.
Quaternion PlainRotation(const Transform* t) {
    return t->parent() ? PlainRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// Same bits, or both NaN: the sign of a zero counts.
bool SameFloat(float a, float b) {
    // Comparing with == would take 0.0 and -0.0 for equal and NaN for unequal to itself; the bit
    // patterns and the NaN test avoid both.
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool SameBits(const Vector3& a, const Vector3& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
}
std::string Show(const Vector3& v) {
    char s[96];
    // Hexadecimal floats are exact, so values that differ only in their last bit or in the sign of
    // a zero print differently.
    std::snprintf(s, sizeof s, "(%a, %a, %a)", v.x, v.y, v.z);
    return s;
}

struct Local {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Sets all three local values through the field visitor, going past the setters as PositionWriter
// does for the position alone.
class Writer : public FieldVisitor {
public:
    explicit Writer(Local l) : local(l) {}
    void Visit(std::string_view name, FieldRef f) override {
        if (name == "localPosition") f.as<Vector3>() = local.position;
        if (name == "localRotation") f.as<Quaternion>() = local.rotation;
        if (name == "localScale") f.as<Vector3>() = local.scale;
    }
    Local local;
};
}  // namespace

// Levels that neither turn nor scale take shortcuts; every answer must still be the full formula's, bit
// for bit, whatever the chain, the point, and however the local values were last written.
TEST_F(TransformPose, PointTransformsGiveTheFullFormulasBitsOnEveryKindOfLevel) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The scalar part comes first. Both compare equal to no rotation, but their zeros differ in
    // sign, and that can decide the sign of a zero in the result.
    const Quaternion plain(1, 0, 0, 0), plainNegativeZeros(1, -0.0f, -0.0f, -0.0f);
    const Quaternion turned = math::Euler({10, 35, -20});
    const Vector3 one(1, 1, 1);
    // The table mixes levels that could be skipped with ones that could not, and adds infinities,
    // NaN, a zero scale and a scalar part just above 1.
    std::vector<std::vector<Local>> chains = {
        // root to leaf
        {{{0, 0, 0}, plain, one}, {{2505, 0.0109f, 75}, turned, one}, {{-0.8f, 0.465f, 1.35f}, plain, one}},
        {{{-0.0f, 0, -0.0f}, plain, one}, {{0, -0.0f, 0}, plainNegativeZeros, one}},
        {{{0, 0, 0}, plain, {1, 2, 1}}, {{1, 2, 3}, plain, {1, 1, 0}}, {{0, 0, 0}, turned, one}},
        {{{3, -4, 5}, plainNegativeZeros, one}, {{inf, 0, 0}, plain, one}},
        {{{1e30f, -1e-30f, 7}, plain, one}, {{nan, 1, 1}, plain, one}, {{0, 0, 0}, turned, {2, 2, 2}}},
        {{{0, 0, 0}, Quaternion(1.0000001f, 0, 0, 0), one}, {{0.5f, 0, 0}, plain, one}},
        // single levels, so that nothing above hides a wrong zero sign or a lost NaN
        {{{0, 0, 0}, plain, one}},
        {{{1, -2, 3}, plain, one}},
        {{{-0.0f, 0, -0.0f}, plain, one}},
        {{{0, 0, 0}, plainNegativeZeros, one}},
        {{{0, 0, 0}, plain, {1, 1, 2}}},
        {{{4, 0, 0}, plain, one}, {{0, 0, 0}, plain, one}},
        // a parent turned about one axis only, with zero and negative-zero components, over plain children
        {{{0, 0, 0}, Quaternion(0.8f, -0.0f, 0.6f, 0.0f), one}, {{1, 2, 3}, plainNegativeZeros, one}},
        {{{0, 0, 0}, Quaternion(-0.0f, 0.6f, -0.0f, 0.8f), one}, {{1, 2, 3}, plain, one}},
    };
    // deeper than the list a point walk keeps on hand
    std::vector<Local> deep;
    // The steps of 3, 4 and 5 vary the mix of levels: 0 is both turned and scaled, 1 to 3 are
    // neither, 4 is only turned and 5 only scaled.
    for (int i = 0; i < 37; ++i)
        deep.push_back({{i % 3 == 0 ? 0.0f : 0.5f * i, -0.0f, 1}, i % 4 == 0 ? turned : plain,
                        i % 5 == 0 ? Vector3(1, 1.5f, 1) : one});
    chains.push_back(deep);
    // The values include negative zeros, a subnormal (1e-40), infinities, NaN and numbers near the
    // float limit: 3e38 doubled overflows to infinity.
    const std::vector<Vector3> points = {
        {0, 0, 0},   {-0.0f, -0.0f, -0.0f}, {-0.0f, 0, 1}, {1.5f, -2.25f, 1e-40f}, {2505, 0, 75.5f},
        {inf, 0, 1}, {0, -inf, 0},          {nan, 1, 2},   {-1e38f, 3e38f, 1e38f},
    };
    for (size_t c = 0; c < chains.size(); ++c) {
        // Written through the setters, then the same values again through the field visitor (as loads
        // and clones do), then changed away and back so a stale shortcut would show.
        for (int way = 0; way < 3; ++way) {
            // Every chain and way gets a scene name of its own, such as chain3_1.
            SceneManager::CreateScene("chain" + std::to_string(c) + "_" + std::to_string(way));
            Transform* leaf = nullptr;
            std::vector<Transform*> levels;
            for (const Local& l : chains[c]) {
                // Each new object is the parent of the next, so the loop builds from root to leaf;
                // the first has a null parent.
                leaf = GameObject::Create("level", leaf)->transform();
                levels.push_back(leaf);
                // Ways 0 and 2 both start with the setters; way 2 then goes through the changes
                // below.
                if (way == 1) {
                    Writer w(l);
                    leaf->Fields(w);
                } else {
                    leaf->SetLocalPosition(l.position);
                    leaf->SetLocalRotation(l.rotation);
                    leaf->SetLocalScale(l.scale);
                }
            }
            if (way == 2)
                for (size_t i = 0; i < levels.size(); ++i) {
                    (void)leaf->TransformPoint({1, 2, 3});
                    (void)leaf->InverseTransformPoint({1, 2, 3});
                    // The turn and scale make a level that could be skipped into one that cannot.
                    // The reads before and after it would settle a shortcut in either state, so
                    // both directions of the change are tried.
                    levels[i]->SetLocalRotation(math::Euler({0, 90, 0}));
                    levels[i]->SetLocalScale({3, 3, 3});
                    levels[i]->SetLocalPosition({-0.0f, 1, 2});
                    (void)leaf->TransformPoint({1, 2, 3});
                    (void)leaf->InverseTransformPoint({1, 2, 3});
                    // Puts back the exact values of the table, so that the chain ends up as the
                    // other two ways built it.
                    levels[i]->SetLocalRotation(chains[c][i].rotation);
                    levels[i]->SetLocalScale(chains[c][i].scale);
                    levels[i]->SetLocalPosition(chains[c][i].position);
                }
            for (const Vector3& p : points) {
                // The expected value is worked out from the local values as the transforms now
                // report them, not from the table.
                const Vector3 got = leaf->TransformPoint(p), want = PlainTransformPoint(leaf, p);
                EXPECT_TRUE(SameBits(got, want)) << "chain " << c << " way " << way << " point " << Show(p)
                                                 << ": " << Show(got) << " instead of " << Show(want);
                const Vector3 back = leaf->InverseTransformPoint(p),
                              wantBack = PlainInverseTransformPoint(leaf, p);
                EXPECT_TRUE(SameBits(back, wantBack))
                    << "chain " << c << " way " << way << " inverse of " << Show(p) << ": " << Show(back)
                    << " instead of " << Show(wantBack);
            }
            // A world position is the local position taken through the parent. For a single level
            // the parent is null, the plain loop does not run, and the local position itself is
            // expected.
            EXPECT_TRUE(
                SameBits(leaf->position(), PlainTransformPoint(leaf->parent(), leaf->localPosition())))
                << "chain " << c << " way " << way;
            // Here a quaternion and its negative count as different, unlike in ExpectPose, because
            // every bit must match.
            const Quaternion turn = leaf->rotation(), wantTurn = PlainRotation(leaf);
            EXPECT_TRUE(SameFloat(turn.w, wantTurn.w) &&
                        SameBits({turn.x, turn.y, turn.z}, {wantTurn.x, wantTurn.y, wantTurn.z}))
                << "chain " << c << " way " << way;
        }
    }
}
