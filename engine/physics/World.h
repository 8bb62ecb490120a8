#pragma once
// Engine side: the physics world of one engine session. It holds the Bullet objects and the bodies in
// creation order, and hands each part of the step to the part that keeps it: the sync of the scene into
// the world, the bodies' motion, the wheels, the contacts and their events, and the ray index. Built on
// first use, hooked into the engine's fixed step, and torn down when its last collider, body and wheel go.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayIndex.h"
#include "engine/physics/WheelStepper.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// The layer collision matrix, gravity and whether queries hit triggers: settings of the program, kept
// across sessions.
struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    uint32_t matrix[32];
    bool queriesHitTriggers = true;
    Settings() { std::fill(std::begin(matrix), std::end(matrix), 0xffffffffu); }
};

// Pairs that can never meet (their layers ignore each other, or both ride on one body) are kept out of the
// broadphase's pair list, so the contact search neither keeps nor visits them; the group test is Bullet's own
// (what rests never meets what rests).
struct MeetingFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct World {
    // The world of this session, or none; Ensure makes it.
    static World* current();
    static World& Ensure();
    // Tears the world down once nothing is left in it (never during a step).
    static void ReleaseIfEmpty();
    static Settings& settings();
    // Whether two child shapes of compound bodies meet: each collider of a body by its own layer.
    static bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b);

    PhysicsBody* NewBody(PhysicsBody::Kind kind);
    void DeleteBody(PhysicsBody* b);
    // Puts a collider into the world: a trigger of its own, a child of the body it rides on, or a static
    // collider of its own.
    void Attach(Collider* c);
    // Takes a collider out, with its contact pairs: its own body goes, a rigid body is rebuilt without it.
    void Detach(Collider* c);
    // Counts bodies coming and going: the sync, the motion list, the wheels and the ray index each compare
    // it with the count they last worked from.
    uint64_t bodiesVersion() const { return bodiesVersion_; }

    MeetingFilter meetingFilter;  // outlives the broadphase that borrows it
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // creation order

    BodySync sync;
    BodyMotion motion;
    WheelStepper wheels;
    ContactPairs contacts;
    ContactEvents events;
    RayIndex rays;
    bool stepping = false;

private:
    uint64_t bodiesVersion_ = 0;
};

}  // namespace engine::detail
