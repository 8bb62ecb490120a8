/*
 * Sets up small scenes, runs fixed physics steps by hand and checks what bodies, colliders, rays
 * and wheels then report through the engine's own interface. The tests share one fixture that
 * opens a fresh active scene and offers helpers for static boxes, balls with a rigid body and a
 * triangle ground. A typical test builds objects, steps, changes something, steps again where the
 * change needs it, and reads transforms, ray hits or the callbacks a recording component wrote
 * down. Where exactness matters the answer comes from a second source: a plain ray test over the
 * Bullet world, Bullet's own contact test, or a value worked out by hand.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Writes down every collision and trigger callback its object receives.
class Recorder : public Component {
public:
    // One line per callback in the order received, as a verb and the other object's name. Trigger
    // callbacks carry a leading t, so a trigger overlap and a solid contact with the same object
    // are told apart.
    std::vector<std::string> events;
    // A copy of the latest enter. Stay and exit leave it as it is, so a test can still read the
    // impact many steps after it happened.
    Collision lastEnter;
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter " + c.gameObject->name());
        lastEnter = c;
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("stay " + c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter(Collider& c) override { events.push_back("tenter " + c.gameObject()->name()); }
    void OnTriggerStay(Collider& c) override { events.push_back("tstay " + c.gameObject()->name()); }
    void OnTriggerExit(Collider& c) override { events.push_back("texit " + c.gameObject()->name()); }
    // Whole strings are compared, so counting "enter Ground" does not pick up "tenter Ground".
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e ? 1 : 0;
        return n;
    }
};

// The nearest box or sphere of the Bullet world along a ray, every shape tested afresh where Bullet holds it
// now (triggers only when asked for), in doubles: the plain answer, with nothing kept between rays.
bool NearestShape(const btCollisionWorld& world, const Vector3& from, const Vector3& dir, float length,
                  bool triggers, float& distance, Vector3& normal) {
    bool hit = false;
    // Starting at the ray's length makes the range check and the nearest check one and the same: a
    // shape at or past this distance is turned down, and of two at equal distance the first one
    // tested stays.
    double nearest = length;
    // A return in here drops one shape, not the whole search; the outer variables are changed
    // through the references.
    auto test = [&](const btCollisionShape* shape, const btTransform& pose) {
        // The ray is brought into the shape's own space, where a box is aligned with the axes and
        // a sphere sits at the origin. The direction is turned but not moved; the transposed basis
        // undoes the turn because it is a pure rotation. Lengths are kept, so a distance found
        // here holds in the world too, provided the caller's direction has length one.
        const btVector3 o = pose.invXform(btVector3(from.x, from.y, from.z));
        const btVector3 d = pose.getBasis().transpose() * btVector3(dir.x, dir.y, dir.z);
        double t = -1;
        btVector3 n(0, 0, 0);
        // A shape that is neither box nor sphere leaves t at -1 and falls out at the range check
        // below.
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // The half extents are taken with the collision margin because Bullet keeps a box's
            // inner extents shrunk by it; without the margin each face would lie too far in.
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // The ray is inside the box while it is between both planes of all three axes: from
            // the latest entry to the earliest exit. For half extents of 0.5 and a start 5 m
            // before the centre, the z axis gives 4.5 and 5.5, and the hit is at 4.5.
            double enter = -1e30, leave = 1e30;
            for (int k = 0; k < 3; ++k) {
                // A ray parallel to this pair of planes would divide by zero. Outside them it
                // can't meet the box; between them the axis sets no limit.
                if (d[k] == 0) {
                    if (std::fabs(o[k]) > h[k]) return;
                    continue;
                }
                double t0 = (-h[k] - o[k]) / static_cast<double>(d[k]),
                       t1 = (h[k] - o[k]) / static_cast<double>(d[k]);
                // A ray going down the axis meets the upper plane first, so the two are put in
                // order before they are used as entry and exit.
                if (t0 > t1) std::swap(t0, t1);
                // The axis entered last is the face that is hit, so the normal is rewritten
                // whenever a later entry turns up, and points against the ray on that axis.
                if (t0 > enter) {
                    enter = t0;
                    n = btVector3(0, 0, 0);
                    n[k] = d[k] > 0 ? -1 : 1;
                }
                leave = std::min(leave, t1);
            }
            // An exit before the last entry means the ray passes by. A negative entry means the
            // box is behind the start or around it, and neither counts as a hit.
            if (enter > leave || enter < 0) return;
            t = enter;
        } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const double r = static_cast<const btSphereShape*>(shape)->getRadius();
            // With a direction of length one the distance solves t*t + 2*b*t + c = 0. A ball of
            // radius 0.5 lying 10 m ahead gives b = -10, c = 99.75 and disc = 0.25, so the near
            // side is at 10 - 0.5 = 9.5.
            const double b = o.dot(d), c = o.dot(o) - r * r, disc = b * b - c;
            // c is zero or less when the ray starts on or inside the sphere, which is no hit, as
            // with the boxes; a negative disc means the line misses the sphere.
            if (c <= 0 || disc < 0) return;
            t = -b - std::sqrt(disc);
            if (t < 0) return;
            n = (o + d * static_cast<float>(t)).normalized();
        }
        if (t < 0 || t >= nearest) return;
        nearest = t;
        // A normal is a direction, so it gets the turn of the pose without its position.
        const btVector3 wn = pose.getBasis() * n;
        normal = glm::normalize(Vector3(wn.x(), wn.y(), wn.z()));
        hit = true;
    };
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
        const btCollisionObject* o = world.getCollisionObjectArray()[i];
        // Objects without contact response are the triggers here; leaving one out skips the shapes
        // it holds along with it.
        if (!triggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) continue;
        const btCollisionShape* shape = o->getCollisionShape();
        if (!shape->isCompound()) {
            test(shape, o->getWorldTransform());
            continue;
        }
        // A child's pose is relative to its compound, so it is applied first and the object's pose
        // after it. One level of children is walked.
        auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int k = 0; k < compound->getNumChildShapes(); ++k)
            test(compound->getChildShape(k), o->getWorldTransform() * compound->getChildTransform(k));
    }
    // On a miss this is the full ray length and the normal is left as the caller had it, so both
    // mean something only when the result is true.
    distance = static_cast<float>(nearest);
    return hit;
}

// Gives each test its own active scene and the building blocks below. The base set-up runs before
// the scene is made and the base tear-down after the layer matrix is put back, so an override
// added here should keep that order.
class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = SceneManager::CreateScene("physics");
        SceneManager::SetActiveScene(scene);
    }
    void TearDown() override {
        // The layer matrix is reached through static calls and not owned by the scene. Without the
        // reset, a pair of layers ignored in one test would still be ignored in the next.
        Physics::ResetLayerCollisionMatrix();
        EngineTest::TearDown();
    }
    // There is no rigid body here, so the box is static until the test adds one itself.
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, int layer = 0) {
        GameObject* g = GameObject::Create(name, scene);
        g->transform()->SetPosition(pos);
        g->SetLayer(layer);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    // The radius of 0.5 is what many expectations rest on: on ground whose top is at y = 0 the
    // ball comes to rest at y = 0.5.
    GameObject* Ball(const std::string& name, Vector3 pos, float mass = 1) {
        GameObject* g = GameObject::Create(name, scene);
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>()->radius = 0.5f;
        g->AddComponent<Rigidbody>()->SetMass(mass);
        return g;
    }
    // A flat square of ground, 20 m a side, as two triangles.
    MeshCollider* FlatMesh() {
        GameObject* g = GameObject::Create("Mesh", scene);
        auto* mesh = g->AddComponent<MeshCollider>();
        mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
        // Both triangles are wound so that their normals point up: for 0, 2, 1 the edges (20, 0,
        // 20) and (20, 0, 0) have the cross product (0, 400, 0). They share the edge from corner 0
        // to corner 2, along x = z.
        mesh->triangles = {0, 2, 1, 0, 3, 2};
        // The arrays are filled after the component was added, so the object is switched off and
        // on to have the collider enabled again with its triangles in place.
        g->SetActive(false);
        g->SetActive(true);
        return mesh;
    }
    // Steps the physics world directly, without the frame loop. A step is 0.02 s, so 50 of them
    // make one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Step();
    }
    Scene* scene = nullptr;
};

TEST_F(PhysicsTest, BallFallsOntoGroundAndReportsTheImpact) {
    // Centred at -0.5 and 1 m high, the box has its top at y = 0. The other tests that lay ground
    // use the same numbers.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = Ball("Ball", {0, 3, 0}, 2);
    auto* rec = ball->AddComponent<Recorder>();
    // Three seconds. The ball needs about 0.7 s for the 2.5 m down to contact, which leaves more
    // than a hundred steps of resting for the stay callbacks counted below.
    Steps(150);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    ASSERT_EQ(rec->Count("enter Ground"), 1);
    // Nothing may be reported before the enter; a stay that came first would show up here.
    EXPECT_EQ(rec->events.front(), "enter Ground");
    EXPECT_GT(rec->Count("stay Ground"), 50);
    // Fell about 2.5 m: it met the ground at about 7 m/s, and the ground moves up relative to it.
    EXPECT_NEAR(rec->lastEnter.relativeVelocity.y, 7.0f, 0.5f);
    ASSERT_GT(rec->lastEnter.contactCount(), 0);
    // The normal points from the other object toward the one that gets the callback: up for a ball
    // on the ground.
    EXPECT_NEAR(rec->lastEnter.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(rec->lastEnter.GetContact(0).point.y, 0.0f, 0.1f);
    EXPECT_GT(rec->lastEnter.impulse.y, 0.0f);
    // Lifting the ball clear takes a single step to be noticed, and the exit must then be the last
    // thing recorded.
    ball->transform()->SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(rec->events.back(), "exit Ground");
}

// The ground has no rigid body and still gets the callback. Everything is told from its side, so
// the relative velocity and the normal have the opposite sign to those the ball gets for such an
// impact: the ball comes down, and the normal points down into the ground.
TEST_F(PhysicsTest, StaticSideHearsTheCollisionToo) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* rec = ground->AddComponent<Recorder>();
    Ball("Ball", {0, 1, 0});
    Steps(60);
    EXPECT_EQ(rec->Count("enter Ball"), 1);
    EXPECT_LT(rec->lastEnter.relativeVelocity.y, 0.0f);
    EXPECT_LT(rec->lastEnter.GetContact(0).normal.y, -0.99f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // velocity after one step of a push of 10 along x
    };
    const float dt = Time::fixedDeltaTime();
    // With a mass of 2 and a step of 0.02 s the four results are 0.1, 0.2, 5 and 10. A mass other
    // than 1 is needed, since with 1 the modes that divide by mass would give the same as those
    // that don't.
    const Case cases[] = {
        {ForceMode::Force, 2, 10 / 2.0f * dt},
        {ForceMode::Acceleration, 2, 10 * dt},
        {ForceMode::Impulse, 2, 10 / 2.0f},
        {ForceMode::VelocityChange, 2, 10},
    };
    for (const Case& c : cases) {
        GameObject* g = Ball("Pushed", {0, 0, 0}, c.mass);
        auto* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        Steps(1);
        rb->AddForce({10, 0, 0}, c.mode);
        // Force and acceleration act over time, so their effect is read after the step that
        // follows the push, not straight after the call.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
        // The next case puts its ball in the same place; one left behind would collide with it.
        DestroyImmediate(g);
    }
}

TEST_F(PhysicsTest, GravitySwitchDragAndFreezing) {
    auto* still = Ball("NoGravity", {0, 10, 0})->GetComponent<Rigidbody>();
    still->SetUseGravity(false);
    auto* falling = Ball("Falls", {5, 10, 0})->GetComponent<Rigidbody>();
    auto* frozen = Ball("Frozen", {10, 10, 0})->GetComponent<Rigidbody>();
    // Infinite drag is the way to pin a body in place. It must hold against gravity and also
    // against velocities handed to the body directly, which is why a spin and a push follow after
    // the first ten steps.
    frozen->SetDrag(std::numeric_limits<float>::infinity());
    frozen->SetAngularDrag(std::numeric_limits<float>::infinity());
    Steps(10);
    frozen->SetAngularVelocity({0, 3, 0});
    frozen->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_FLOAT_EQ(still->position().y, 10);
    // Twenty steps are 0.4 s, a fall of about 0.78 m, so the free ball is near 9.2 and clearly
    // below the limit.
    EXPECT_LT(falling->position().y, 9.5f);
    EXPECT_FLOAT_EQ(frozen->position().y, 10);
    EXPECT_EQ(frozen->rotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(PhysicsTest, TorqueAndForceAtPosition) {
    auto* rb = Ball("Spun", {0, 0, 0})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    // A yaw of 90 degrees carries the local x axis onto world -z. Without the turn, local and
    // world axes would agree and a torque applied in the wrong space would go unnoticed.
    rb->transform()->SetRotation(math::Euler({0, 90, 0}));
    Steps(1);
    // A relative velocity change about the local x axis turns about world -z after a 90 degree yaw.
    rb->AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
    // Read with no step in between: a velocity change shows in the body at once, as does the
    // impulse further down.
    EXPECT_NEAR(rb->angularVelocity().z, -1, 1e-5f);
    rb->SetAngularVelocity({0, 0, 0});
    // The arm (1, 0, 0) crossed with (0, 0, 10) is (0, -10, 0), so the impulse gives the body its
    // full forward speed and a negative turn about y.
    rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass() + Vector3(1, 0, 0), ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 10, 1e-4f);
    EXPECT_LT(rb->angularVelocity().y, 0);  // a push forward on the right side yaws left
}

// A force at a point is the force plus its torque about the centre of mass, in every mode and to the bit;
// a value that is not finite is refused with a line for the force and one for its torque.
TEST_F(PhysicsTest, ForceAtPositionIsTheForceAndItsTorque) {
    for (ForceMode mode :
         {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse, ForceMode::VelocityChange}) {
        Rigidbody* at = Ball("At", {0, 0, 0}, 3)->GetComponent<Rigidbody>();
        Rigidbody* split = Ball("Split", {0, 0, 0}, 3)->GetComponent<Rigidbody>();
        Physics::IgnoreLayerCollision(8, 8);  // the two stand in one place, each as if alone
        for (Rigidbody* rb : {at, split}) {
            rb->gameObject()->SetLayer(8);
            rb->SetUseGravity(false);
            // The centre of mass is moved off the pivot and the body turned, so a torque taken
            // about the pivot instead of the centre would give a different spin.
            rb->SetCenterOfMass({0.1f, -0.2f, 0.05f});
            rb->transform()->SetRotation(math::Euler({10, 30, 0}));
        }
        Steps(1);
        const Vector3 force(3, -1, 7), arm(0.7f, 0.3f, -0.4f);
        at->AddForceAtPosition(force, at->worldCenterOfMass() + arm, mode);
        split->AddForce(force, mode);
        // The arm is worked out as the point minus the centre, not passed as the plain arm,
        // because adding and subtracting the centre rounds. The velocities are compared for exact
        // equality, so both sides have to round alike.
        split->AddTorque(glm::cross((split->worldCenterOfMass() + arm) - split->worldCenterOfMass(), force),
                         mode);
        Steps(2);
        EXPECT_EQ(at->velocity(), split->velocity()) << static_cast<int>(mode);
        EXPECT_EQ(at->angularVelocity(), split->angularVelocity()) << static_cast<int>(mode);
        // Equal results would prove nothing if neither body had started to turn.
        EXPECT_NE(at->angularVelocity(), Vector3(0)) << static_cast<int>(mode);
        DestroyImmediate(at->gameObject());
        DestroyImmediate(split->gameObject());
    }
    testing_support::LogCapture log;
    Rigidbody* rb = Ball("Refused", {0, 0, 0})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    rb->AddForceAtPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(log.Count("is not finite and was ignored"), 2);
    EXPECT_EQ(rb->velocity(), Vector3(0));
    EXPECT_EQ(rb->angularVelocity(), Vector3(0));
}

TEST_F(PhysicsTest, CentreOfMassMovesTheBodyPivot) {
    GameObject* g = Ball("Body", {1, 2, 3});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCenterOfMass({0, -0.25f, 0});
    Steps(1);
    // The offset moves the centre alone: 2 - 0.25 = 1.75, while the object's own position stays at
    // 2 through the step.
    EXPECT_NEAR(rb->worldCenterOfMass().y, 1.75f, 1e-5f);
    EXPECT_NEAR(g->transform()->position().y, 2, 1e-5f);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderByLayer) {
    Box("Near", {0, 0, 5}, {1, 1, 1}, 3);
    Box("Far", {0, 0, 10}, {1, 1, 1}, 4);
    RaycastHit hit;
    // The direction has length two on purpose. The distance must still come back in metres, 4.5 to
    // the near face at z = 4.5, and not as a multiple of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // The mask holds one bit per layer. With the bit of layer 4 alone, the nearer box on layer 3
    // is passed through.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 4));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
    // The first face is 4.5 m away, so a ray of 4 m ends before it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 5));
    // A direction of zero length points nowhere and is answered with no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(PhysicsTest, RayIntoBufferIsOrderedAndBounded) {
    // Created out of order along the ray, so that hits returned in order of creation would not
    // pass for sorted ones.
    Box("C", {0, 0, 9}, {1, 1, 1});
    Box("A", {0, 0, 3}, {1, 1, 1});
    Box("B", {0, 0, 6}, {1, 1, 1});
    RaycastHit hits[2];
    // Three boxes are in the way and two places are free: the result must be the two nearest, in
    // order, rather than the first two found.
    int n = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "A");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "B");
    RaycastHit all[8];
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, all, 100), 3);
    // An empty buffer is allowed and gives a count of zero.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>(), 100), 0);
}

TEST_F(PhysicsTest, RaysSeeBodiesAsTheyComeGoAndMove) {
    RaycastHit hit;
    // Names the first thing within 50 m along +z, or gives an empty string when nothing is there,
    // so one comparison covers both hit and miss.
    auto nameAhead = [&](Vector3 from) {
        return Physics::Raycast(from, {0, 0, 1}, hit, 50) ? hit.collider->gameObject()->name() : "";
    };
    GameObject* wall = Box("Wall", {0, 0, 10}, {2, 2, 1});
    EXPECT_EQ(nameAhead({0, 0, 0}), "Wall");  // placed since the last step
    Steps(1);
    wall->transform()->SetPosition({20, 0, 10});
    Steps(1);
    EXPECT_EQ(nameAhead({0, 0, 0}), "");
    EXPECT_EQ(nameAhead({20, 0, 0}), "Wall");
    GameObject* holder = GameObject::Create("Holder", scene);
    GameObject* post = Box("Post", {0, 0, 0}, {2, 2, 1});
    // The second argument keeps the local values instead of the world pose; the local position is
    // then set, and with the holder at the origin it is the world position as well.
    post->transform()->SetParent(holder->transform(), false);
    post->transform()->SetLocalPosition({-20, 0, 10});
    Steps(1);
    EXPECT_EQ(nameAhead({-20, 0, 0}), "Post");
    holder->transform()->SetPosition({0, 30, 0});  // only the parent moves
    Steps(1);
    EXPECT_EQ(nameAhead({-20, 0, 0}), "");
    EXPECT_EQ(nameAhead({-20, 30, 0}), "Post");
    GameObject* ball = Ball("Ball", {40, 10, 10});
    Steps(50);  // falls about five metres: found where it is now, not where it was
    const float y = ball->transform()->position().y;
    EXPECT_LT(y, 7);
    EXPECT_EQ(nameAhead({40, y, 0}), "Ball");
    // The ball has dropped almost 5 m and has a radius of 0.5, so a ray at its starting height
    // hits nothing unless an outdated place is still on file.
    EXPECT_EQ(nameAhead({40, 10, 0}), "");
    DestroyImmediate(wall);
    DestroyImmediate(ball);
    // There is no step after the two objects are destroyed: rays must stop finding them
    // immediately.
    EXPECT_EQ(nameAhead({20, 0, 0}), "");
    EXPECT_EQ(nameAhead({40, y, 0}), "");
}

TEST_F(PhysicsTest, RaysFindTheirColliderAnywhereInAWideWorld) {
    Box("Ground", {0, -0.5f, 0}, {3000, 1, 3000});
    // Posts stand every 50 m from x = 0 to x = 950. From x = 130 the next one forward is Post3 at
    // 150 and the next one back is Post2 at 100; a length of 10 ends at 140, short of both. From
    // 955 the last post is already behind.
    for (int i = 0; i < 20; ++i) Box("Post" + std::to_string(i), {50.0f * i, 1, 0}, {1, 2, 1});
    Box("Far", {1400, 1, 1400}, {4, 2, 4});
    struct Case {
        Vector3 from, direction;
        float length;
        std::string hit;
    } cases[] = {
        {{-10, 1, 0}, {1, 0, 0}, 2000, "Post0"},
        {{130, 1, 0}, {1, 0, 0}, 2000, "Post3"},
        {{130, 1, 0}, {-1, 0, 0}, 2000, "Post2"},
        {{130, 1, 0}, {1, 0, 0}, 10, ""},
        {{955, 1, 0}, {1, 0, 0}, 100, ""},
        {{700, 5, 3}, {0, -1, 0}, 10, "Ground"},
        {{0, 1, 0.2f}, {0, 0, 1}, 100, ""},  // starts inside Post0
        {{0, 1, 1400}, {1, 0, 0}, 5000, "Far"},
        {{1300, 1, 1300}, glm::normalize(Vector3(1, 0, 1)), 500, "Far"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(c.from, c.direction, hit, c.length);
        EXPECT_EQ(any ? hit.collider->gameObject()->name() : "", c.hit)
            << c.from.x << "," << c.from.z << " toward " << c.direction.x << "," << c.direction.z;
    }
}

// A cart of two boxes (one turned) and a ball, carrying a trigger box, spinning as it goes, put somewhere
// else, and given another box: rays from all round it hit its shapes where testing
// every shape afresh finds them, at each of those moments.
TEST_F(PhysicsTest, RaysMeetMovingShapesWhereTheyAreNow) {
    GameObject* cart = GameObject::Create("Cart", scene);
    cart->transform()->SetPosition({0, 1, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // Hangs a child on the cart with a local place and turn and returns it bare, so that each
    // caller picks the collider.
    auto part = [&](const char* name, Vector3 at, Vector3 turn) {
        GameObject* g = GameObject::Create(name, scene);
        g->transform()->SetParent(cart->transform(), false);
        g->transform()->SetLocalPosition(at);
        g->transform()->SetLocalRotation(math::Euler(turn));
        return g;
    };
    cart->AddComponent<BoxCollider>()->size = {2, 1, 4};
    part("Fin", {1.2f, 0.5f, -1}, {0, 30, 0})->AddComponent<BoxCollider>()->size = {0.5f, 1.5f, 2};
    part("Knob", {-1, 0.6f, 1.5f}, {0, 0, 0})->AddComponent<SphereCollider>()->radius = 0.6f;
    auto* zone = part("Zone", {0, 0, 3}, {0, 0, 0})->AddComponent<BoxCollider>();
    zone->size = {3, 3, 1};
    zone->isTrigger = true;
    // The reference search reads the same Bullet world the engine steps, so both answers describe
    // the same moment.
    btDiscreteDynamicsWorld* bullet = PhysicsWorld::bulletWorld();
    // Shoots 72 rays at the cart from a circle of 8 m radius: 24 directions at three heights. The
    // trigger flag is given to both searches, so they look for the same set of shapes.
    auto compare = [&](const char* moment, bool triggers) {
        const Vector3 centre = cart->transform()->position();
        int hits = 0;
        for (int i = 0; i < 24; ++i)
            for (float y : {-0.3f, 0.4f, 1.1f}) {
                // 0.2618 radians is 15 degrees, and 24 of these go once round.
                const float a = 0.2618f * static_cast<float>(i);
                const Vector3 from = centre + Vector3(8 * std::cos(a), y, 8 * std::sin(a));
                // The aim wanders up to 0.3 m to either side of the centre in x, so the rays don't
                // all cross in one point.
                const Vector3 dir = glm::normalize(centre + Vector3(0.3f * std::sin(3.0f * a), 0, 0) - from);
                RaycastHit hit;
                const bool ours = Physics::Raycast(
                    from, dir, hit, 20, Physics::kAllLayers,
                    triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
                float distance = 0;
                Vector3 normal(0);
                // Hit or miss has to agree before the numbers are compared, because after a miss
                // there is no distance or normal worth reading.
                ASSERT_EQ(ours, NearestShape(*bullet, from, dir, 20, triggers, distance, normal))
                    << moment << ", ray " << i << " at " << y;
                if (!ours) continue;
                ++hits;
                EXPECT_NEAR(hit.distance, distance, 1e-4f) << moment << ", ray " << i << " at " << y;
                // A cosine above 0.9999 leaves the two normals less than one degree apart.
                EXPECT_GT(glm::dot(hit.normal, normal), 0.9999f) << moment << ", ray " << i << " at " << y;
            }
        // If nearly all rays missed, the two searches would agree without testing much, so a fair
        // share of the 72 has to hit.
        EXPECT_GT(hits, 30) << moment;
    };
    Steps(1);
    compare("placed", false);
    compare("placed, with its trigger", true);
    rb->SetVelocity({30, 0, 10});  // half a metre and a seventh of a turn a step
    rb->SetAngularVelocity({0, 8, 1});
    Steps(5);
    compare("moving", false);
    compare("moving, with its trigger", true);
    cart->transform()->SetPositionAndRotation({40, 3, -10}, math::Euler({10, 70, 0}));
    Steps(1);
    compare("put elsewhere", true);
    // The roof comes without a step after it, so the comparison below covers a shape added between
    // steps.
    part("Roof", {0, 0.9f, 0}, {0, 0, 0})->AddComponent<BoxCollider>()->size = {1.5f, 0.3f, 1.5f};
    compare("with a box added", false);
}

// Moving bodies on their layers, one carrying a trigger: each kind of query (its layers, with or without
// triggers) finds those it may hit, also after one changes layer, another comes and a third goes.
TEST_F(PhysicsTest, RaysOfEachKindFindTheMovingBodiesOnTheirLayers) {
    // Makes a ball that floats in place on the given layer, so the tests aim at fixed x positions.
    auto mover = [&](const char* name, float x, int layer) {
        GameObject* g = Ball(name, {x, 0, 0});
        g->SetLayer(layer);
        g->GetComponent<Rigidbody>()->SetUseGravity(false);
        return g;
    };
    GameObject* red = mover("Red", 0, 3);
    GameObject* blue = mover("Blue", 3, 4);
    GameObject* gate = GameObject::Create("Gate", scene);
    gate->transform()->SetParent(blue->transform(), false);
    // The gate rides on Blue, 2 m nearer to where the rays start. Its face at z = -2.1 comes
    // before the ball's at -0.5, so a ray that accepts both layers and triggers must report the
    // gate, and one that ignores triggers the ball behind it.
    gate->transform()->SetLocalPosition({0, 0, -2});
    gate->SetLayer(5);
    auto* box = gate->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1, 1, 0.2f};
    struct Case {
        float x;
        int mask;
        bool triggers;
        const char* hit;
    };
    auto check = [&](const char* moment, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            RaycastHit hit;
            const bool any = Physics::Raycast(
                {c.x, 0, -10}, {0, 0, 1}, hit, 20, c.mask,
                c.triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
            EXPECT_EQ(any ? hit.collider->gameObject()->name() : "", c.hit)
                << moment << ": x " << c.x << ", mask " << c.mask << (c.triggers ? ", triggers" : "");
        }
    };
    Steps(1);
    // Layer and trigger setting are tested apart: at x = 3, a mask with layer 5 alone finds
    // nothing when triggers are ignored, although the gate is on that layer.
    check("at first", {{0, 1 << 3, false, "Red"},
                       {3, 1 << 3, false, ""},
                       {3, 1 << 4, false, "Blue"},
                       {3, 1 << 4 | 1 << 5, true, "Gate"},
                       {3, 1 << 4 | 1 << 5, false, "Blue"},
                       {3, 1 << 5, false, ""},
                       {0, Physics::kAllLayers, true, "Red"}});
    red->SetLayer(4);
    Steps(1);
    check("after a layer change",
          {{0, 1 << 3, false, ""}, {0, 1 << 4, false, "Red"}, {3, 1 << 4, false, "Blue"}});
    // Neither the arrival here nor the removal below is followed by a step, so queries have to
    // notice both by themselves. Blue's gate goes with it, as the ray with triggers shows.
    mover("Green", 6, 3);
    check("after one came", {{6, 1 << 3, false, "Green"}, {6, 1 << 4, false, ""}});
    DestroyImmediate(blue);
    check("after one went",
          {{3, 1 << 4, false, ""}, {3, 1 << 4 | 1 << 5, true, ""}, {0, 1 << 4, false, "Red"}});
}

TEST_F(PhysicsTest, RayStartingInsideSkipsThatCollider) {
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Box("Ahead", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ahead");
    GameObject* sphere = GameObject::Create("Sphere", scene);
    // The sphere surrounds the start and its far side is at z = 3, before the face of the box at
    // 4.5. Counting the way out as a hit would return the sphere.
    sphere->AddComponent<SphereCollider>()->radius = 3;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ahead");
}

TEST_F(PhysicsTest, TriggersReportOverlapAndAreSkippedByRaysOnRequest) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->SetActive(false);
    zone->SetActive(true);  // shape values apply when enabled
    auto* zoneRec = zone->AddComponent<Recorder>();
    GameObject* ball = Ball("Ball", {0, 0, -5});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* rec = ball->AddComponent<Recorder>();
    Steps(1);
    // At 10 m/s the ball covers 0.2 m a step, so it spends many steps inside the 4 m zone and
    // leaves it well before the hundred are over.
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Steps(100);
    EXPECT_EQ(rec->Count("tenter Zone"), 1);
    EXPECT_GT(rec->Count("tstay Zone"), 1);
    EXPECT_EQ(rec->Count("texit Zone"), 1);
    EXPECT_EQ(zoneRec->Count("tenter Ball"), 1);
    // An overlap with a trigger raises trigger callbacks and no collision ones.
    EXPECT_EQ(rec->Count("enter Zone"), 0);
    EXPECT_GT(ball->transform()->position().z, 5);  // passed straight through
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 20, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 8, Physics::kAllLayers,
                                  QueryTriggerInteraction::Ignore));
}

// Bullet's own contact test between two objects: the deepest point it finds, or none.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    // Tells that Bullet reported at least one point. It may report points between shapes that are
    // still slightly apart, so the distance has to be looked at as well.
    bool found = false;
    float distance = 1e30f;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = true;
        // Distances are negative when the shapes overlap, so the smallest is the deepest.
        distance = std::min(distance, p.getDistance());
        return 0;
    }
};

// Triggers of boxes and spheres meet a moving body exactly where Bullet's own contact test finds the two
// shapes overlapping: every pairing of shapes, turned, from deep inside to clear apart.
TEST_F(PhysicsTest, TriggersMeetWhereBulletFindsTheShapesOverlap) {
    struct Case {
        const char* name;
        bool zoneBox, moverBox;
    };
    const Case cases[] = {
        {"box zone, box", true, true},
        {"box zone, sphere", true, false},
        {"sphere zone, box", false, true},
        {"sphere zone, sphere", false, false},
    };
    // Turns of the zone and the mover, and the line the mover is set along (edge against edge among them).
    struct Pose {
        Vector3 zoneTurn, moverTurn, direction;
    };
    const Pose poses[] = {
        {{0, 30, 10}, {20, 45, 0}, {1, 0.4f, 0.7f}}, {{0, 30, 10}, {20, 45, 0}, {0, -1, 0.2f}},
        {{0, 45, 0}, {45, 0, 45}, {1, 1, 0}},        {{45, 0, 0}, {0, 0, 45}, {1, 1, 1}},
        {{0, 45, 0}, {45, 0, 0}, {-0.3f, 0.1f, -1}}, {{0, 0, 45}, {45, 0, 0}, {0, 1, 0}},  // edge across edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int inside = 0, apart = 0;
        for (const Pose& pose : poses)
            for (int k = 0; k <= 32; ++k) {
                // Both objects are built anew for each offset, so the recorder starts empty and
                // one step gives either one enter or none. An overlap carried over from the offset
                // before would not enter again.
                GameObject* zone = GameObject::Create("Zone", scene);
                zone->transform()->SetRotation(math::Euler(pose.zoneTurn));
                Collider* zc = nullptr;
                if (c.zoneBox) {
                    auto* box = zone->AddComponent<BoxCollider>();
                    box->size = {2, 1, 1.5f};
                    zc = box;
                } else {
                    auto* ball = zone->AddComponent<SphereCollider>();
                    ball->radius = 0.8f;
                    zc = ball;
                }
                zc->isTrigger = true;
                zone->SetActive(false);
                zone->SetActive(true);
                GameObject* mover = GameObject::Create("Mover", scene);
                // The direction is normalized, so the offset is in metres: from 0 at the same
                // centre to 32 * 0.08 = 2.56 m away, in steps of 8 cm.
                mover->transform()->SetPosition(glm::normalize(pose.direction) *
                                                (0.08f * static_cast<float>(k)));
                mover->transform()->SetRotation(math::Euler(pose.moverTurn));
                if (c.moverBox)
                    mover->AddComponent<BoxCollider>()->size = {1, 0.5f, 0.8f};
                else
                    mover->AddComponent<SphereCollider>()->radius = 0.4f;
                auto* rb = mover->AddComponent<Rigidbody>();
                // Kinematic, so gravity and contacts don't shift the mover during the step, and
                // Bullet is asked about the pose the step has seen.
                rb->SetIsKinematic(true);
                auto* rec = mover->AddComponent<Recorder>();
                Steps(1);
                DeepestContact bullet;
                PhysicsWorld::bulletWorld()->contactPairTest(zc->body->object.get(), rb->body->object.get(),
                                                             bullet);
                const bool met = rec->Count("tenter Zone") == 1;
                // Within a millimetre of touching, rounding decides and either answer is accepted.
                // Deeper than that the trigger must have been met; further apart it must not.
                if (bullet.found && bullet.distance < -1e-3f) {
                    EXPECT_TRUE(met) << "offset " << k << " depth " << bullet.distance;
                    ++inside;
                } else if (!bullet.found || bullet.distance > 1e-3f) {
                    EXPECT_FALSE(met) << "offset " << k;
                    ++apart;
                }
                DestroyImmediate(mover);
                DestroyImmediate(zone);
            }
        // Counted over all poses of a pairing, so that a sweep that was entirely inside or
        // entirely apart can't pass.
        EXPECT_GT(inside, 3);
        EXPECT_GT(apart, 3);
    }
}

TEST_F(PhysicsTest, LayerMatrixLetsBodiesPassThrough) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 6);
    GameObject* ball = Ball("Ghost", {0, 1, 0});
    ball->SetLayer(8);
    Physics::IgnoreLayerCollision(8, 6);
    // Asked with the layers the other way round: ignoring a pair holds in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(6, 8));
    // One second of free fall from y = 1 ends near -3.9, far below the ground's underside.
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1);
    ball->SetLayer(7);
    // The ball is put back with its speed cleared, since it would otherwise arrive with the speed
    // of the fall it just made.
    ball->transform()->SetPosition({0, 1, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
}

// A still ball already inside the ground (solid or trigger) on a layer that ignores it: once the layers meet
// again, by the matrix or by either object's layer, the pair is found although nothing moved.
TEST_F(PhysicsTest, LayersMeetingAgainFindBodiesThatAlreadyOverlap) {
    struct Case {
        const char* name;
        bool trigger;
        // The change that lets the two layers meet again. It moves neither object, so the pair
        // can't be found through motion.
        std::function<void(GameObject* ball, GameObject* ground)> meet;
    };
    const std::vector<Case> cases = {
        {"matrix", false, [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(8, 6, false); }},
        {"ball layer", false, [](GameObject* ball, GameObject*) { ball->SetLayer(7); }},
        {"ground layer", false, [](GameObject*, GameObject* ground) { ground->SetLayer(7); }},
        {"trigger, matrix", true,
         [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(8, 6, false); }},
        {"trigger, ball layer", true, [](GameObject* ball, GameObject*) { ball->SetLayer(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before either object exists, so that no step sees the two on layers that meet.
        Physics::IgnoreLayerCollision(8, 6);
        GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 6);
        if (c.trigger) {
            ground->GetComponent<BoxCollider>()->isTrigger = true;
            ground->SetActive(false);
            ground->SetActive(true);
        }
        // With its radius of 0.5 the ball reaches down to y = -0.3, which is 0.3 m into the
        // ground.
        GameObject* ball = Ball("Ball", {0, 0.2f, 0});
        ball->SetLayer(8);
        ball->GetComponent<Rigidbody>()->SetUseGravity(false);
        auto* rec = ball->AddComponent<Recorder>();
        Steps(10);
        // Ten steps without a push or a callback show that the layers really keep the two apart;
        // otherwise the events after the change could be older ones.
        EXPECT_NEAR(ball->transform()->position().y, 0.2f, 1e-4f);
        EXPECT_TRUE(rec->events.empty());
        c.meet(ball, ground);
        Steps(30);
        if (c.trigger) {
            // A trigger reports the overlap once and leaves the ball where it is.
            EXPECT_EQ(rec->Count("tenter Ground"), 1);
            EXPECT_NEAR(ball->transform()->position().y, 0.2f, 1e-4f);
        } else {
            EXPECT_EQ(rec->Count("enter Ground"), 1);
            EXPECT_GT(ball->transform()->position().y, 0.4f);  // pushed out
        }
        DestroyImmediate(ball);
        DestroyImmediate(ground);
        // The cases that change a layer leave the pair ignored in the matrix, so it is reset
        // before the next case.
        Physics::ResetLayerCollisionMatrix();
    }
}

TEST_F(PhysicsTest, TriangleMeshGroundHoldsBodiesAndTakesRays) {
    MeshCollider* mesh = FlatMesh();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    Steps(120);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    RaycastHit hit;
    // The point (3, 3) lies on the edge the two triangles share, so the ray must not slip through
    // between them.
    ASSERT_TRUE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
}

TEST_F(PhysicsTest, MovedMeshTakesShortRaysWhereItIsNow) {
    MeshCollider* mesh = FlatMesh();
    GameObject* g = mesh->gameObject();
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0.5f, 3}, {0, -1, 0}, hit, 1));
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    // The mesh turns about its own origin, which goes to y = 2, so a ray down through x = 0, z = 0
    // meets it at 2 whatever the tilt.
    g->transform()->SetPositionAndRotation({0, 2, 0}, math::Euler({20, 0, 0}));
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 2.5f, 0}, {0, -1, 0}, hit, 1));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, 2, 1e-4f);
    EXPECT_NEAR(glm::dot(hit.normal, g->transform()->up()), 1, 1e-4f);
    // At z = 3 the tilt lowers the surface by 3 * tan(20) = 1.09 m, to about 0.91. That is above
    // the ray's start at 0.5, so a hit could only come from where the mesh used to be.
    EXPECT_FALSE(Physics::Raycast({3, 0.5f, 3}, {0, -1, 0}, hit, 1)) << "the old place";
}

TEST_F(PhysicsTest, KinematicAndMasslessBodiesStayPut) {
    // Set up before the bodies, so that a line logged as soon as the zero mass is given is caught
    // as well.
    testing_support::LogCapture log;
    auto* kin = Ball("Kinematic", {0, 5, 0})->GetComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    // A mass of zero doesn't stop the body from being used: it hangs still as the kinematic one
    // does, and a line names the object.
    auto* zero = Ball("Zero", {3, 5, 0}, 0)->GetComponent<Rigidbody>();
    Steps(20);
    EXPECT_FLOAT_EQ(kin->position().y, 5);
    EXPECT_FLOAT_EQ(zero->position().y, 5);
    EXPECT_TRUE(log.Contains("Rigidbody on 'Zero' has mass 0"));
}

TEST_F(PhysicsTest, WorldRunsOnTheEngineStepAndGoesWithItsLastBody) {
    GameObject* ball = Ball("Ball", {0, 10, 0});
    // Nobody creates the world by hand; it is there once the first body is, and the last line
    // checks that it goes with the last one, without a step in between.
    EXPECT_TRUE(PhysicsWorld::exists());
    Engine::RunFrames(60);  // one second of fixed steps through the frame loop
    EXPECT_NEAR(ball->transform()->position().y, 10 - 0.5f * 9.81f, 0.3f);
    DestroyImmediate(ball);
    EXPECT_FALSE(PhysicsWorld::exists());
}

// An 800 kg cart on four wheels; returns them.
std::vector<WheelCollider*> Cart(Scene* scene, Vector3 position, GameObject*& car) {
    // The car is handed back through the reference, the wheels through the result.
    car = GameObject::Create("Cart", scene);
    car->transform()->SetPosition(position);
    car->AddComponent<BoxCollider>()->size = {1.6f, 0.4f, 3.6f};
    car->AddComponent<Rigidbody>()->SetMass(800);
    std::vector<WheelCollider*> wheels;
    // Front pair first, and the right wheel before the left in each pair. The places are symmetric
    // about the car's origin, so each wheel carries a quarter of the weight on level ground.
    for (Vector3 p : {Vector3(0.8f, 0, 1.3f), Vector3(-0.8f, 0, 1.3f), Vector3(0.8f, 0, -1.3f),
                      Vector3(-0.8f, 0, -1.3f)}) {
        GameObject* w = GameObject::Create("Wheel", car->transform());
        w->transform()->SetLocalPosition(p);
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.35f;
        wc->suspensionDistance = 0.3f;
        wheels.push_back(wc);
    }
    return wheels;
}

TEST_F(PhysicsTest, WheelsCarryABodyAtTheirRestHeight) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 1, 0}, car);
    wheels[0]->ConfigureVehicleSubsteps(10, 5, 5);
    Steps(200);
    // Rest: half the travel left, so mount height = radius + 0.15.
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.02f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    // 800 * 9.81 / 4 = 1962 N for one wheel.
    EXPECT_NEAR(hit.force, 800 * 9.81f / 4, 30);
    for (auto* w : wheels) w->motorTorque = 300;
    Steps(100);
    EXPECT_GT(car->transform()->position().z, 2);
    EXPECT_GT(wheels[0]->rpm(), 10);
    Vector3 pose;
    Quaternion rot;
    wheels[0]->GetWorldPose(pose, rot);
    // The pose is that of the wheel, not of its mount: the centre is one radius above the ground
    // while the mount is at 0.5.
    EXPECT_NEAR(pose.y, 0.35f, 0.03f);
}

// Two level carts set down alike: from the very first step, when the wheels first find their bodies, each
// wheel carries the same share of its own cart.
TEST_F(PhysicsTest, EveryWheelCarriesItsShareFromTheFirstStep) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    // The mounts start at y = 0.5, the height at which such a cart rests, so the wheels touch the
    // ground in the first step and there is no drop to wait for.
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 0.5f, 0}, first);
    // The second cart is 10 m off, clear of the first, and its wheels follow as numbers 4 to 7.
    for (WheelCollider* w : Cart(scene, {10, 0.5f, 0}, second)) wheels.push_back(w);
    Steps(1);
    std::vector<float> loads;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelHit hit;
        ASSERT_TRUE(wheels[i]->GetGroundHit(hit)) << "wheel " << i;
        loads.push_back(hit.force);
    }
    // Compared with the first wheel instead of a computed weight, so the test asks for an equal
    // share from the start and not for a settled one. The tolerance is one percent.
    for (size_t i = 1; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i], loads[0], loads[0] * 0.01f) << "wheel " << i;
}

TEST_F(PhysicsTest, WheelsRideOnWhicheverBodyCarriesThemNow) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 1, 0}, car);
    Steps(50);
    Rigidbody* first = car->GetComponent<Rigidbody>();
    for (auto* w : wheels) EXPECT_EQ(w->owner(), first);
    // The body component alone is destroyed; the car, its box and the wheels stay.
    DestroyImmediate(first);
    Steps(1);
    // After the step the wheels must have let go of the destroyed body, not keep pointing at it.
    for (auto* w : wheels) EXPECT_EQ(w->owner(), nullptr) << "the body went";
    Rigidbody* second = car->AddComponent<Rigidbody>();
    second->SetMass(800);
    // The cart fell for a moment without support from its wheels, so it gets four seconds to
    // settle on the new body.
    Steps(200);
    for (auto* w : wheels) EXPECT_EQ(w->owner(), second);
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, WheelSubstepsBelongToTheirVehicleAlone) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject* alone = Ball("Alone", {50, 20, 0});
    Steps(30);
    // The reference is a fall in a world that has no wheels. It is taken in the same test, from
    // the same place and over the same number of steps as the one it is compared with.
    const float fallen = alone->transform()->position().y;
    DestroyImmediate(alone);
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 1, 0}, car);
    wheels[0]->ConfigureVehicleSubsteps(10, 8, 8);
    GameObject* ball = Ball("Ball", {50, 20, 0});
    Steps(30);
    // The free ball falls exactly as it does without the cart's eight sub-steps.
    EXPECT_FLOAT_EQ(ball->transform()->position().y, fallen);
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, NonFiniteValuesAreRefusedWithALogLine) {
    testing_support::LogCapture log;
    auto* rb = Ball("Ball", {0, 0, 0})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    rb->SetVelocity({nan, 0, 0});
    rb->SetAngularVelocity({0, inf, 0});
    rb->AddForce({0, nan, 0}, ForceMode::Impulse);
    rb->AddTorque({inf, 0, 0});
    rb->SetCenterOfMass({nan, 0, 0});
    // The steps after the refused calls show that nothing was stored either: a pending force that
    // was not a number would reach the velocity and position here.
    Steps(2);
    EXPECT_EQ(rb->velocity(), Vector3(0));
    EXPECT_EQ(rb->angularVelocity(), Vector3(0));
    EXPECT_EQ(rb->position(), Vector3(0));
    // One line for each of the five calls above.
    EXPECT_EQ(log.Count("is not finite and was ignored"), 5);
}

TEST_F(PhysicsTest, CompoundBodyReportsWhichOfItsCollidersWasHit) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* body = GameObject::Create("Body", scene);
    body->transform()->SetPosition({0, 3, 0});
    // The body has no collider on its own object; its shapes come from the two children.
    body->AddComponent<Rigidbody>();
    GameObject* foot = GameObject::Create("Foot", body->transform());
    foot->transform()->SetLocalPosition({0, -1, 0});
    foot->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    GameObject* head = GameObject::Create("Head", body->transform());
    head->transform()->SetLocalPosition({0, 1, 0});
    head->AddComponent<SphereCollider>();
    auto* rec = body->AddComponent<Recorder>();
    Steps(100);
    ASSERT_EQ(rec->Count("enter Ground"), 1);
    // The contact names the child's collider, although the callback reaches the recorder on the
    // body's object.
    EXPECT_EQ(rec->lastEnter.GetContact(0).thisCollider, foot->GetComponent<BoxCollider>());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(head->transform()->position() + Vector3(0, 5, 0), {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, head->GetComponent<SphereCollider>());
    // The foot's centre hangs 1 m down and its half height is 0.25, so the body comes to rest at
    // 1.25.
    EXPECT_NEAR(body->transform()->position().y, 1.25f, 0.03f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, KinematicBodyPushesWithItsRealSpeed) {
    GameObject* pusher = Box("Pusher", {0, 0, 0}, {1, 1, 1});
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    GameObject* ball = Ball("Ball", {0, 0, 2});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Steps(1);
    for (int i = 1; i <= 30; ++i) {
        // Moved through its transform, step by step, with no velocity given. The faces start 1 m
        // apart, so the pusher reaches the ball after about ten steps.
        pusher->transform()->SetPosition({0, 0, 0.1f * static_cast<float>(i)});  // 5 m/s
        Steps(1);
    }
    float v = ball->GetComponent<Rigidbody>()->velocity().z;
    // The ball must leave with roughly the pusher's speed or more. A fully elastic hit by
    // something that can't be slowed would give twice 5 m/s, hence the upper limit a little above
    // 10.
    EXPECT_GT(v, 4.0f);
    EXPECT_LT(v, 11.0f);
    // The body's velocity has to follow from how far it was moved, since the test doesn't set one.
    EXPECT_NEAR(kin->velocity().z, 5.0f, 0.5f);
}

TEST_F(PhysicsTest, ShapeEditsApplyAtTheNextStep) {
    GameObject* g = Box("Grows", {0, 0, 5}, {1, 1, 1});
    auto* box = g->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box->size = {1, 1, 4};
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Centred at z = 5 and now 4 m deep, the box has its near face at 3.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    box->isTrigger = true;
    Steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers,
                                  QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide));
}

// A kept shape signature matches a collider exactly when a fresh signature of it is equal, whichever value
// of the shape was edited.
TEST_F(PhysicsTest, ShapeSignatureMatchesExactlyWhenEqual) {
    GameObject* g = GameObject::Create("Shapes", scene);
    auto* box = g->AddComponent<BoxCollider>();
    auto* ball = g->AddComponent<SphereCollider>();
    auto* mesh = g->AddComponent<MeshCollider>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->triangles = {0, 1, 2};
    struct Case {
        const char* name;
        Collider* collider;
        std::function<void()> edit;
        bool same;
    };
    // The cases work on the same three colliders in turn and their edits add up, so a signature is
    // taken afresh in each case. Setting a size to the value it has must not count as a change.
    const std::vector<Case> cases = {
        {"box unedited", box, [] {}, true},
        {"box size", box, [&] { box->size.y = 2; }, false},
        {"box centre", box, [&] { box->center.z = 0.5f; }, false},
        {"box made a trigger", box, [&] { box->isTrigger = true; }, false},
        {"box size set to the same", box, [&] { box->size = Vector3(box->size); }, true},
        {"sphere radius", ball, [&] { ball->radius = 2; }, false},
        {"sphere unedited", ball, [] {}, true},
        {"mesh vertex added", mesh,
         [&] {
             mesh->vertices.push_back({1, 0, 1});
         },
         false},
        {"mesh triangle added", mesh,
         [&] {
             mesh->triangles.insert(mesh->triangles.end(), {0, 2, 1});
         },
         false},
        {"mesh unedited", mesh, [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const detail::PhysicsBody::ShapeSignature kept = detail::PhysicsBody::SignatureOf(*c.collider);
        // Checked before the edit as well, so that a mismatch afterwards can be put down to the
        // edit.
        EXPECT_TRUE(kept.Matches(*c.collider));
        c.edit();
        EXPECT_EQ(kept.Matches(*c.collider), c.same);
        // Matching against the collider directly and comparing two signatures are two ways to the
        // same answer, and must not drift apart.
        EXPECT_EQ(kept == detail::PhysicsBody::SignatureOf(*c.collider), c.same);
    }
    EXPECT_FALSE(detail::PhysicsBody::SignatureOf(*box).Matches(*ball));
}

// A collider switched between trigger and solid changes body at the next step, either way, resting or on a
// moving body.
TEST_F(PhysicsTest, CollidersSwitchBetweenTriggerAndSolidEitherWay) {
    struct Case {
        const char* name;
        bool groundStartsAsTrigger, footed;
        // The value -100 stands for not resting at all; anything below -10 is treated that way.
        float restBefore, restAfter;  // the ball's height on the ground before and after the switch
        int triggerEnters;
    };
    // With a foot, the ball rests at 1.5, because the foot reaches from 0.5 to 1.5 m below its
    // centre; once the foot is a trigger, the ball drops onto its own radius of 0.5. In the second
    // case ten steps bring the ball down about 0.2 m from y = 3, so the ground turns solid before
    // they meet and no trigger enter is due.
    const Case cases[] = {
        {"resting solid becomes a trigger", false, false, 0.5f, -100, 1},
        {"resting trigger becomes solid", true, false, -100, 0.5f, 0},
        {"a body's solid foot becomes a trigger", false, true, 1.5f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        auto* groundBox = ground->GetComponent<BoxCollider>();
        groundBox->isTrigger = c.groundStartsAsTrigger;
        GameObject* ball = Ball("Ball", {0, 3, 0});
        BoxCollider* foot = nullptr;
        if (c.footed) {
            GameObject* g = GameObject::Create("Foot", ball->transform());
            g->transform()->SetLocalPosition({0, -1, 0});
            foot = g->AddComponent<BoxCollider>();
            foot->size = {0.4f, 1, 0.4f};
        }
        auto* rec = ball->AddComponent<Recorder>();
        // Before the switch: resting where expected, or still falling through the trigger.
        Steps(c.restBefore < -10 ? 10 : 90);
        if (c.restBefore > -10) {
            EXPECT_NEAR(ball->transform()->position().y, c.restBefore, 0.05f);
        }
        if (c.footed)
            foot->isTrigger = true;
        else
            groundBox->isTrigger = !groundBox->isTrigger;
        Steps(90);
        if (c.restAfter > -10)
            EXPECT_NEAR(ball->transform()->position().y, c.restAfter, 0.05f);
        else
            EXPECT_LT(ball->transform()->position().y, -1);
        // The recorder on the ball also hears of the trigger that its foot has become, since the
        // foot is part of the ball's body.
        EXPECT_EQ(rec->Count("tenter Ground"), c.triggerEnters);
        DestroyImmediate(ball);
        DestroyImmediate(ground);
    }
}

}  // namespace

namespace {

TEST_F(PhysicsTest, SleepingBodiesWaitUntilWokenOrHit) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* sleeper = Box("Sleeper", {0, 3, 0}, {1, 1, 1});
    auto* rb = sleeper->AddComponent<Rigidbody>();
    GameObject* target = Box("Target", {6, 0.5f, 0}, {1, 1, 1});
    auto* hitRb = target->AddComponent<Rigidbody>();
    Steps(1);
    // Put to sleep in mid-air: a sleeping body isn't even pulled down by gravity, so its height
    // must not change until it is woken.
    rb->Sleep();
    hitRb->Sleep();
    float y = sleeper->transform()->position().y;
    Steps(30);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_FLOAT_EQ(sleeper->transform()->position().y, y);
    rb->WakeUp();
    Steps(60);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(sleeper->transform()->position().y, 1);
    // A ball rolling into the sleeping box wakes it and pushes it on.
    GameObject* ball = Ball("Ball", {3, 0.5f, 0}, 5);
    // The ball's front is at x = 3.5 and the box begins at 5.5, so it arrives within the 40 steps,
    // with five times the mass given to a ball by default.
    ball->GetComponent<Rigidbody>()->SetVelocity({8, 0, 0});
    Steps(40);
    EXPECT_FALSE(hitRb->IsSleeping());
    EXPECT_GT(target->transform()->position().x, 6.2f);
}

TEST_F(PhysicsTest, ContinuousDetectionStopsFastBodiesAtThinWalls) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        GameObject* wall = Box("Wall", {0, 0, 10}, {10, 10, 0.05f});
        GameObject* ball = Ball("Bullet", {0, 0, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetCollisionDetectionMode(mode);
        Steps(1);
        // At 300 m/s a step covers 6 m, so the ball goes from z = 0 to 6 to 12 and never stands in
        // the 5 cm wall at 10.
        rb->SetVelocity({0, 0, 300});
        Steps(10);
        float z = ball->transform()->position().z;
        // The discrete run has to pass through: it shows that the wall can be jumped at this
        // speed, without which the continuous run would prove nothing.
        if (mode == CollisionDetectionMode::Continuous)
            EXPECT_LT(z, 10) << "continuous";
        else
            EXPECT_GT(z, 10) << "discrete";
        DestroyImmediate(ball);
        DestroyImmediate(wall);
    }
}

TEST_F(PhysicsTest, KinematicBodiesAreNotPushed) {
    GameObject* post = Box("Post", {0, 0, 3}, {1, 1, 1});
    auto* kin = post->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    // One against a thousand: were the post pushed at all, it would fly off.
    kin->SetMass(1);
    GameObject* ball = Ball("Heavy", {0, 0, 0}, 1000);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    rb->SetVelocity({0, 0, 10});
    Steps(30);
    EXPECT_EQ(post->transform()->position(), Vector3(0, 0, 3));
    // The post's face is at z = 2.5, so the ball can come as far as 2.0; the rest is leeway for a
    // little sinking in.
    EXPECT_LT(ball->transform()->position().z, 2.1f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, EachColliderOfABodyCollidesByItsOwnLayer) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 6);
    Physics::IgnoreLayerCollision(10, 6);
    GameObject* body = GameObject::Create("Body", scene);
    body->transform()->SetPosition({0, 2, 0});
    body->SetLayer(7);
    body->AddComponent<BoxCollider>()->size = {1, 1, 1};
    body->AddComponent<Rigidbody>();
    GameObject* detector = GameObject::Create("Detector", body->transform());
    detector->SetLayer(10);
    detector->transform()->SetLocalPosition({0, -1, 0});  // hangs half a metre below the body's box
    // The detector's lower end is 1.5 m below the body's centre. If it collided with the ground,
    // the body would come to rest at 1.5 instead of 0.5.
    detector->AddComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
    auto* rec = body->AddComponent<Recorder>();
    Steps(120);
    // The body rests on its own box; the detector sinks into the ground it does not collide with.
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.03f);
    ASSERT_GE(rec->Count("enter Ground"), 1);
    EXPECT_EQ(rec->lastEnter.GetContact(0).thisCollider, body->GetComponent<BoxCollider>());
}

}  // namespace

namespace {

// The nearest rigid body up a collider's tree, found the plain way: every rigid body of each object in
// order, the first one in the world.
Rigidbody* PlainAttachedBody(const Collider* c) {
    // The walk begins at the collider's own object, so a body there comes before those of its
    // parents. A body component counts while it has a body in the world; a disabled one is passed
    // over and the search goes on.
    for (Transform* t = c->transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->body) return rb;
    return nullptr;
}

TEST_F(PhysicsTest, ColliderFindsTheNearestBodyInTheWorldUpItsTree) {
    GameObject* root = GameObject::Create("Root", scene);
    auto* rootBody = root->AddComponent<Rigidbody>();
    GameObject* mid = GameObject::Create("Mid", root->transform());
    auto* first = mid->AddComponent<Rigidbody>();
    auto* second = mid->AddComponent<Rigidbody>();
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    auto* collider = leaf->AddComponent<BoxCollider>();
    // A collider on the root itself. The bodies on the object below it are never an answer for
    // this one, however near they are.
    auto* own = root->AddComponent<SphereCollider>();
    Steps(1);
    struct Case {
        const char* what;
        std::function<void()> change;
        Rigidbody* expected;
    };
    // The changes build on each other: the first body stays disabled from the second case on,
    // which is why the second one is found again when the object returns. No step is run in
    // between, so each answer has to be right at once.
    const std::vector<Case> cases = {
        {"the first body of the nearest object", [] {}, first},
        {"a disabled body is passed over", [&] { first->SetEnabled(false); }, second},
        {"both of that object's bodies disabled", [&] { second->SetEnabled(false); }, rootBody},
        {"an inactive object's bodies are not in the world",
         [&] {
             second->SetEnabled(true);
             mid->SetActive(false);
         },
         rootBody},
        {"back in the world", [&] { mid->SetActive(true); }, second},
        {"a destroyed body is gone", [&] { DestroyImmediate(second); }, rootBody},
        {"none left", [&] { rootBody->SetEnabled(false); }, nullptr},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(collider->attachedRigidbody(), c.expected) << c.what;
        EXPECT_EQ(collider->attachedRigidbody(), PlainAttachedBody(collider)) << c.what;
        EXPECT_EQ(own->attachedRigidbody(), PlainAttachedBody(own)) << c.what;
    }
    EXPECT_EQ(Box("Loose", {5, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

// The wheel's pose turns with the steering at every change, back to an angle it had before and between
// plus and minus zero alike, exactly as the turn made afresh.
TEST_F(PhysicsTest, WheelPoseTurnsWithEverySteeringChange) {
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 5, 0}, car);
    WheelCollider* wheel = wheels[0];
    // Compared by bit pattern, since == takes plus and minus zero for equal and would hide a
    // rotation kept from the other one.
    auto bits = [](const Quaternion& q) {
        return std::vector<uint32_t>{std::bit_cast<uint32_t>(q.w), std::bit_cast<uint32_t>(q.x),
                                     std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z)};
    };
    // The same angle twice, a return to an angle used before, and both zeros one after the other:
    // the places where a kept rotation could be taken over wrongly.
    for (float angle : {0.0f, 30.0f, 30.0f, -0.0f, 0.0f, -45.5f, 30.0f, 0.0f}) {
        wheel->steerAngle = angle;
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        // The last factor is a rolling angle of zero, as the cart has not been stepped. It is
        // multiplied in although it turns nothing, because even that can change the sign of a zero
        // and the bits are compared.
        const Quaternion fresh = wheel->transform()->rotation() * math::AngleAxis(angle, math::Up()) *
                                 glm::angleAxis(0.0f, math::Right());
        EXPECT_EQ(bits(rotation), bits(fresh)) << "steer " << angle;
    }
}

// The wheel's pose stands at its mount however the mount came to move: the car, the wheel itself, its
// centre, a scale above it or a new parent; and the next step feels the ground from where the mount is now.
TEST_F(PhysicsTest, WheelPoseAndGroundFollowTheMountWhereverItMoves) {
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 10, 0}, car);
    WheelCollider* wheel = wheels[0];
    GameObject* other = GameObject::Create("Other", scene);
    other->transform()->SetPosition({3, 10, 0});
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    // The moves are applied one after another and add up. There is no step in this loop, so the
    // pose has to follow from the transforms alone.
    const std::vector<Case> cases = {
        {"as built", [] {}},
        {"the car moves",
         [&] {
             car->transform()->SetPosition({1, 11, 2});
         }},
        {"the car turns",
         [&] {
             car->transform()->SetRotation(math::Euler({0, 40, 5}));
         }},
        {"the wheel moves on the car",
         [&] {
             wheel->transform()->SetLocalPosition({0.9f, 0.1f, 1.2f});
         }},
        {"its centre moves",
         [&] {
             wheel->center = {0, -0.05f, 0.1f};
         }},
        {"the car grows",
         [&] {
             car->transform()->SetLocalScale({1, 1.5f, 1});
         }},
        {"the wheel goes to another parent",
         [&] { wheel->transform()->SetParent(other->transform(), false); }},
        {"that parent moves",
         [&] {
             other->transform()->SetPosition({4, 9, 1});
         }},
    };
    for (const Case& c : cases) {
        c.move();
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_EQ(position, wheel->transform()->TransformPoint(wheel->center)) << c.what;
    }
    // A car resting on the ground, its pose just read, lifted well clear: its wheels hang in the air.
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    GameObject* resting = nullptr;
    std::vector<WheelCollider*> restingWheels = Cart(scene, {20, 1, 0}, resting);
    Steps(50);
    // Reading each pose here, after the last step and before the lift, makes sure that a mount
    // place worked out now is not carried into the next step.
    for (WheelCollider* w : restingWheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
    }
    // A wheel reaches its radius plus its travel below the mount, 0.65 m, so 5 m up it must report
    // no ground.
    resting->transform()->SetPosition(resting->transform()->position() + Vector3(0, 5, 0));
    Steps(1);
    for (WheelCollider* w : restingWheels) {
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
    }
}

// The tyre's directions on the ground follow the steering from one step to the next, and the hit names the
// ground under the wheel now.
TEST_F(PhysicsTest, WheelHitFollowsSteeringAndTheGroundUnderIt) {
    GameObject* upper = Box("Upper", {0, -0.5f, 0}, {200, 1, 200});
    Box("Lower", {0, -5.5f, 0}, {200, 1, 200});
    GameObject* car = nullptr;
    std::vector<WheelCollider*> wheels = Cart(scene, {0, 1, 0}, car);
    WheelCollider* wheel = wheels[0];
    Steps(50);
    // One step per angle: the hit's direction must already be that of the new angle, with no lag
    // from the step before.
    for (float angle : {0.0f, 30.0f, -20.0f, 0.0f}) {
        wheel->steerAngle = angle;
        Steps(1);
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Upper");
        const Vector3 heading =
            car->transform()->rotation() * (math::AngleAxis(angle, math::Up()) * math::Forward());
        EXPECT_GT(glm::dot(hit.forwardDir, heading), 0.999f) << "steer " << angle;
    }
    DestroyImmediate(upper);
    WheelHit hit;
    // The cart has to fall 5 m to the lower ground. The loop ends at the first hit that names a
    // collider and gives up after 200 steps, in which case the checks below fail.
    for (int i = 0; i < 200 && !(wheel->GetGroundHit(hit) && hit.collider); ++i) Steps(1);
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Lower");
}

}  // namespace
