// The physics step of eight of our cars beside eight of Bullet's own ray-cast vehicles, in one world and
// one run on a flat ground. Shared work (rigid bodies, the solver) is paid by both; the counters give each
// kind's own cost per fixed step and their ratio.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/testcar/TestCar.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Bullet's stock ray caster accepts only rigid bodies, and our static ground is a plain collision object;
// this one sees the ground and none of the Bullet chassis (our world's objects carry user data).
class GroundCaster : public btVehicleRaycaster {
public:
    // `ourRays`: cast with the same ray query our wheels use, so only the vehicle models differ.
    GroundCaster(btDynamicsWorld* w, bool ourRays) : ourRays_(ourRays), world_(w) {}
    struct GroundOnly : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
        }
    };
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        if (ourRays_) return CastOurs(from, to, result);
        GroundOnly cb(from, to);
        cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the ground box is large
        world_->rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }

private:
    void* CastOurs(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
        engine::PhysicsWorld::RayQuery q;
        btVector3 d = to - from;
        q.origin = {from.x(), from.y(), from.z()};
        q.maxDistance = d.length();
        d /= q.maxDistance;
        q.direction = {d.x(), d.y(), d.z()};
        q.hitTriggers = false;
        engine::RaycastHit hit;
        if (!engine::PhysicsWorld::RayNearest(q, hit)) return nullptr;
        result.m_hitPointInWorld = btVector3(hit.point.x, hit.point.y, hit.point.z);
        result.m_hitNormalInWorld = btVector3(hit.normal.x, hit.normal.y, hit.normal.z);
        result.m_distFraction = hit.distance / q.maxDistance;
        return hit.collider;
    }
    bool ourRays_;
    btDynamicsWorld* world_;
};

// One Bullet vehicle whose own update is timed.
class BulletCar : public btActionInterface {
public:
    BulletCar(btDiscreteDynamicsWorld* world, const btVector3& at, double* seconds, bool ourRays)
        : world_(world), seconds_(seconds) {
        btVector3 inertia;
        shape_.calculateLocalInertia(TestCar::kMass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(TestCar::kMass, nullptr, &shape_, inertia);
        info.m_startWorldTransform.setOrigin(at + btVector3(0, 0.8f, 0));
        chassis_ = std::make_unique<btRigidBody>(info);
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(chassis_.get());
        chassis_->setGravity(btVector3(0, -9.81f, 0));  // our world keeps gravity per body
        caster_ = std::make_unique<GroundCaster>(world, ourRays);
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, chassis_.get(), caster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            bool front = i >= 2;
            btVector3 p(i % 2 ? -0.8f : 0.8f, -0.1f, front ? 1.35f : -1.35f);
            btWheelInfo& w = vehicle_->addWheel(p, {0, -1, 0}, {-1, 0, 0}, 0.25f, 0.34f, tuning_, front);
            w.m_suspensionStiffness = 30;
            w.m_wheelsDampingRelaxation = 2.3f;
            w.m_wheelsDampingCompression = 4.4f;
            w.m_frictionSlip = 1.2f;
            w.m_rollInfluence = 0.1f;
        }
        world->addAction(this);
    }
    ~BulletCar() override {
        world_->removeAction(this);
        world_->removeRigidBody(chassis_.get());
    }
    // Throttle up to about the speed our cars circle at, so both kinds stay on the ground.
    void Drive(float throttle, float steer) {
        float force = vehicle_->getCurrentSpeedKmHour() < 80 ? throttle * 2000 : 0.0f;
        for (int i = 0; i < 2; ++i) vehicle_->applyEngineForce(force, i);
        for (int i = 2; i < 4; ++i) vehicle_->setSteeringValue(steer * 0.4f, i);
    }
    void updateAction(btCollisionWorld* world, btScalar dt) override {
        auto t = Clock::now();
        vehicle_->updateAction(world, dt);
        *seconds_ += Since(t);
    }
    void debugDraw(btIDebugDraw*) override {}
    float height() const { return chassis_->getCenterOfMassPosition().y(); }
    float speed() const { return vehicle_->getCurrentSpeedKmHour(); }

private:
    btDiscreteDynamicsWorld* world_;
    double* seconds_;
    btBoxShape shape_{btVector3(0.9f, 0.35f, 2.1f)};
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<btRigidBody> chassis_;
    std::unique_ptr<GroundCaster> caster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

void BM_EightCarsBesideEightBulletVehicles(benchmark::State& state) {
    engine::Engine::Init({});
    engine::Scene* scene = engine::SceneManager::CreateScene("bench");
    engine::SceneManager::SetActiveScene(scene);
    auto ground = TestGround::Build(*scene, 400);
    auto carTemplate = TestCar::BuildTemplate();
    std::vector<CarGameplay_Controller*> cars;
    for (int i = 0; i < 8; ++i) cars.push_back(TestCar::Spawn(*carTemplate, {-140.0f + 40 * i, 0, -60}));
    double bulletSeconds = 0;
    std::vector<std::unique_ptr<BulletCar>> bulletCars;
    for (int i = 0; i < 8; ++i)
        bulletCars.push_back(std::make_unique<BulletCar>(engine::PhysicsWorld::bulletWorld(),
                                                         btVector3(-140.0f + 40 * i, 0, 60), &bulletSeconds,
                                                         state.range(0) != 0));
    GameplayCar_Inputs inputs;
    inputs.throttleInput = 0.6f;
    inputs.steerInput = 0.3f;  // wide circles that stay on the ground
    double carSeconds = 0, wheelStart = engine::PhysicsWorld::wheelSeconds();
    long fixedSteps = 0;
    for (auto _ : state) {
        int steps = engine::Time::BeginFrame(1.0f / 60);
        for (int s = 0; s < steps; ++s) {
            engine::Time::BeginFixedStep();
            auto t = Clock::now();
            for (auto* c : cars) c->FixedUpdate();
            carSeconds += Since(t);
            for (auto& b : bulletCars) b->Drive(0.6f, 0.3f);
            engine::PhysicsWorld::Step();
            engine::Time::EndFixedStep();
            ++fixedSteps;
        }
        auto t = Clock::now();
        for (auto* c : cars) {
            c->Set_FramesInputs(inputs);
            c->Step();
        }
        carSeconds += Since(t);
        engine::TaskScheduler::RunDue(engine::Time::frameCount(), engine::Time::unscaledTimeAsDouble());
    }
    double ours = carSeconds + engine::PhysicsWorld::wheelSeconds() - wheelStart;
    double perStep = fixedSteps > 0 ? 1e6 / static_cast<double>(fixedSteps) : 0;
    state.counters["ours_us_per_step"] = ours * perStep;
    state.counters["bullet_us_per_step"] = bulletSeconds * perStep;
    state.counters["ratio"] = bulletSeconds > 0 ? ours / bulletSeconds : 0;
    state.counters["bullet_car_height"] = bulletCars.front()->height();
    state.counters["bullet_speed_kmh"] = bulletCars.front()->speed();
    state.counters["our_speed_kmh"] = cars.front()->currentSpeed;
    bulletCars.clear();
    engine::Engine::Shutdown();
}
// Argument 0: the Bullet vehicles cast with Bullet's own ray test; 1: with ours, so only the models differ.
BENCHMARK(BM_EightCarsBesideEightBulletVehicles)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
