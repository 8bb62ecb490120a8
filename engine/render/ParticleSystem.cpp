/*
 * Emits, moves and draws particles as camera-facing quads. Each Update runs Simulate, which ages
 * and removes the living particles first, then advances the clock and emits from bursts, rate and
 * distance travelled. Positions and velocities are held in the simulation space, and ToWorld
 * converts them for bounds and drawing. A stopped, empty system puts its Update to rest, so
 * whatever brings it back to life has to wake it, as Play and Emit do.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER_AS(engine::Component, engine::ParticleSystem, "ParticleSystem")

namespace engine {

namespace {
// Emission per frame is capped so that a long frame never floods the system.
constexpr int kMaxEmitPerStep = 1000;
// However the limit is set, one system never holds more than this.
constexpr int kParticleCap = 100000;
}  // namespace

ParticleSystem::ParticleSystem() : mesh_(std::make_unique<Mesh>("Particles")) {
    mesh_->dynamic = true;
}
ParticleSystem::~ParticleSystem() = default;

float ParticleSystem::Random01() {
    // Seeding waits for the first draw, so a randomSeed set before then still counts; 0 is
    // replaced by 1.
    if (!seeded_) {
        rng_ = randomSeed ? randomSeed : 1;
        seeded_ = true;
    }
    rng_ = rng_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1. The low bits
    // of such a generator repeat quickly and are dropped.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A running system is left alone. A paused one resumes with its clock kept, while a
        // stopped one restarts at 0.
        if (p.playing_ && !p.paused_) return;
        if (!p.playing_) p.time_ = 0;
        p.playing_ = true;
        p.paused_ = false;
        // Distance covered while not playing must not count towards emission by distance.
        p.lastPosition_ = p.transform()->position();
        Engine::Rest(&p, Engine::Callback::Update, false);
    });
}

void ParticleSystem::SetSimulationSpace(ParticleSystemSimulationSpace space) {
    // Converting again for the same space would displace the living particles.
    if (space == simulationSpace) return;
    const bool toWorld = space == ParticleSystemSimulationSpace::World;
    // Living particles are converted so that they keep their place and motion in the world across
    // the switch.
    for (auto& p : particles_) {
        p.position = toWorld ? transform()->TransformPoint(p.position) : transform()->InverseTransformPoint(p.position);
        p.velocity = toWorld ? transform()->TransformDirection(p.velocity)
                             : transform()->InverseTransformDirection(p.velocity);
    }
    simulationSpace = space;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) {
        // Unless cleared, living particles go on moving and ageing, since Simulate handles them
        // before it looks at playing_. The fractional debt goes, so a later Play starts from none.
        p.playing_ = false;
        p.emitDebt_ = 0;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    count = std::min(count, kMaxEmitPerStep);
    int limit = std::min(maxParticles, kParticleCap);
    // Once the limit is reached, the rest of the request is dropped, not queued.
    for (int i = 0; i < count && particleCount() < limit; ++i) {
        Particle p;
        // Directions fill a cone around local +z: yaw goes all the way round and tilt reaches up
        // to shapeAngle, so an angle of 0 sends everything straight along z.
        float yaw = Random01() * 6.2831853f, tilt = glm::radians(shapeAngle) * Random01();
        Vector3 dir{std::sin(tilt) * std::cos(yaw), std::sin(tilt) * std::sin(yaw), std::cos(tilt)};
        Vector3 offset = dir * (shapeRadius * Random01());
        p.position = params.hasPosition ? params.position : offset;
        p.velocity = params.hasVelocity ? params.velocity : dir * startSpeed;
        // Generated values start out local and need converting for world simulation. Values given
        // by the caller are taken as already being in the simulation space.
        if (simulationSpace == ParticleSystemSimulationSpace::World) {
            if (!params.hasPosition) p.position = transform()->TransformPoint(p.position);
            if (!params.hasVelocity) p.velocity = transform()->TransformDirection(p.velocity);
        }
        // A negative lifetime or size in params means "not given"; 0 is used as it stands.
        p.startLifetime = p.remainingLifetime =
            params.startLifetime >= 0 ? params.startLifetime : startLifetime;
        p.startSize = params.startSize >= 0 ? params.startSize : startSize;
        p.startColor = params.hasColor ? params.startColor : startColor;
        particles_.push_back(p);
    }
    // Emit also works on a stopped system, whose Update may be at rest; without the wake-up its
    // particles would hang still.
    if (count > 0 && !particles_.empty()) Engine::Rest(this, Engine::Callback::Update, false);
}

void ParticleSystem::Simulate(float dt) {
    // A stopped system with nothing alive has nothing to move: a car carries dozens of them, idle most of
    // the race.
    if (dt <= 0 || paused_ || (!playing_ && particles_.empty())) return;
    // The pose is read only when something needs it: a playing system often has nothing alive and is
    // fed by explicit emits, and its object moves with the car every frame.
    if (!particles_.empty()) {
        Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
        // Gravity points down in the world, so for local simulation it is turned into the object's
        // axes.
        if (simulationSpace == ParticleSystemSimulationSpace::Local && gravityModifier != 0)
            gravity = transform()->InverseTransformDirection(gravity);
        for (auto& p : particles_) {
            // Velocity changes before position, so the new speed already counts: from rest with
            // modifier 1 and dt 0.1, it becomes -0.981 and the particle drops 0.0981.
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            p.remainingLifetime -= dt;
        }
        // Removing the dead before emission frees room under the particle limit for this step's
        // new ones.
        std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    }
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    // The window stops at duration, so a burst timed at or beyond the end doesn't fire.
    EmitBursts(before, std::min(time_, duration));
    // The last step of a system that doesn't loop still fires its bursts but adds nothing from the
    // rates.
    if (time_ >= duration && !loop) {
        playing_ = false;
        return;
    }
    if (loop && duration > 0 && time_ >= duration) {
        // The time beyond the end carries into the next round. With duration 5, a step from 4.9 to
        // 5.2 fires bursts in 4.9 to 5 above, then those in 0 to 0.2 here.
        time_ = std::fmod(time_, duration);
        EmitBursts(0, time_);
    }
    if (!emissionEnabled) return;
    // Fractions carry over between steps: 10 per second at dt 0.016 adds 0.16, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += rateOverTime * dt;
    // The distance is measured from where the system was at the last such measure (or where it started
    // playing).
    if (rateOverDistance != 0) {
        Vector3 pos = transform()->position();
        emitDebt_ += rateOverDistance * glm::length(pos - lastPosition_);
        lastPosition_ = pos;
    }
    int n = static_cast<int>(emitDebt_);
    // The whole part is paid off even when Emit creates fewer, so a full system doesn't build up a
    // backlog.
    emitDebt_ -= n;
    Emit(n);
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!emissionEnabled) return;
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < std::max(b.cycleCount, 1); ++c) {
            // Time 1, interval 0.5 and three cycles fire at 1, 1.5 and 2. With interval 0 the
            // cycles fire together.
            const float at = b.time + c * std::max(b.repeatInterval, 0.0f);
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once, in the later one.
            if (at < from || at >= to) continue;
            const float whole = std::floor(std::max(b.count, 0.0f));
            // The cap comes before the cast because a float too large for int has no defined
            // conversion. The fraction is a chance: a count of 2.3 gives 2, and a third with
            // probability 0.3.
            const int n = static_cast<int>(std::min(whole, static_cast<float>(kMaxEmitPerStep))) +
                          (Random01() < b.count - whole ? 1 : 0);
            Emit(n);
        }
}

void ParticleBurst::Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
    v("cycleCount", cycleCount);
    v("repeatInterval", repeatInterval);
}

void ParticleSystem::Start() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // Stopped with nothing alive: the frame loop passes over it until it plays or emits again.
    if (!playing_ && particles_.empty()) {
        Engine::Rest(this, Engine::Callback::Update, true);
        return;
    }
    Simulate(Time::deltaTime());
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::World ? p : transform()->TransformPoint(p);
}

Bounds ParticleSystem::worldBounds() const {
    if (particles_.empty()) return Renderer::worldBounds();
    Bounds b{ToWorld(particles_[0].position), {0, 0, 0}};
    float size = 0;
    for (auto& p : particles_) {
        b.Encapsulate(ToWorld(p.position));
        // Particles are drawn at their start size throughout, so the largest of those sets the
        // margin.
        size = std::max(size, p.startSize);
    }
    b.extents += Vector3(size * 0.5f);
    return b;
}

void ParticleSystem::CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) {
    Material* mat = sharedMaterial();
    if (!mat || particles_.empty()) return;
    Mesh& m = *mesh_;
    // The quads depend on the camera's position, so they are rebuilt on each call.
    m.Clear();
    std::vector<uint32_t> tris;
    for (auto& p : particles_) {
        Vector3 c = ToWorld(p.position);
        Vector3 toCam = cameraPosition - c;
        Vector3 f = glm::length(toCam) > 1e-6f ? glm::normalize(toCam) : Vector3(0, 0, -1);
        Vector3 r = glm::cross(Vector3(0, 1, 0), f);
        // Seen from straight above or below, the view direction is parallel to the up axis and the
        // cross product vanishes, so a fixed right axis steps in.
        r = glm::length(r) > 1e-6f ? glm::normalize(r) : Vector3(1, 0, 0);
        Vector3 u = glm::cross(f, r);
        float h = p.startSize * 0.5f;
        // Life runs from 0 at birth to 1 at death. With 0.5 of 2 seconds left it is 0.75, and an
        // endAlpha of 0 leaves a quarter of the starting alpha.
        float life = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
        Color col = p.startColor;
        col.a *= math::Lerp(1, endAlpha, life);
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        const float q[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& k : q) {
            m.vertices.push_back(c + (r * k[0] + u * k[1]) * h);
            m.normals.push_back(f);
            m.uv.push_back({(k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f});
            m.colors.push_back(col);
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m.SetTriangles(std::move(tris), 0);
    m.MarkChanged();
    // The vertices are already in world space, hence the identity matrix.
    out.push_back({&m, 0, mat, Matrix4x4(1)});
}

void ParticleSystem::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("startLifetime", startLifetime);
    v("startSpeed", startSpeed);
    v("startSize", startSize);
    v("startColor", startColor);
    v("gravityModifier", gravityModifier);
    v("maxParticles", maxParticles);
    v("emissionEnabled", emissionEnabled);
    v("rateOverTime", rateOverTime);
    v("rateOverDistance", rateOverDistance);
    v("bursts", bursts);
    v("shapeAngle", shapeAngle);
    v("shapeRadius", shapeRadius);
    v("endAlpha", endAlpha);
}

}  // namespace engine
