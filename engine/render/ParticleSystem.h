#pragma once
// A simple particle emitter drawn as camera-facing quads: emits over time or on request from its object
// and in bursts (in a cone around its forward axis), moves the particles under gravity and fades them over their life.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

enum class ParticleSystemSimulationSpace { Local, World };

struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
};

// A count of particles let out at once, `time` seconds into each cycle of the system, repeated
// `cycleCount` times `repeatInterval` apart. A fractional count lets its last particle out by chance.
struct ParticleBurst {
    float time = 0;
    float count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    void Fields(FieldVisitor& v);
};

class ParticleSystem : public Renderer {
public:
    struct EmitParams {
        bool hasPosition = false;
        Vector3 position{0, 0, 0};
        bool hasVelocity = false;
        Vector3 velocity{0, 0, 0};
        float startSize = -1;      // < 0: the system's own
        float startLifetime = -1;  // < 0: the system's own
        bool hasColor = false;
        Color startColor{1, 1, 1, 1};
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Main settings.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    // Cone half angle in degrees around the object's forward axis; 0 emits straight ahead.
    float shapeAngle = 25;
    float shapeRadius = 0;
    // Alpha over the life: from 1 at birth to this at death.
    float endAlpha = 0;
    uint32_t randomSeed = 1;

    // Changes the space the particles live in; live particles keep their place in the world, so a switch
    // to world space leaves the drops already out behind when the system moves on.
    void SetSimulationSpace(ParticleSystemSimulationSpace space);
    // Starts emitting (and the particle systems under it); playing again while playing restarts nothing.
    void Play(bool withChildren = true);
    // Stops emitting; live particles fade out, or are removed at once with `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause() { paused_ = true; }
    // Removes every live particle.
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Moves the simulation forward by `dt` seconds (the engine does this every frame while playing).
    void Simulate(float dt);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }

    Bounds worldBounds() const override;
    void CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) override;
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    float Random01();
    // Lets out the bursts that fall in [from, to) of the cycle.
    void EmitBursts(float from, float to);
    Vector3 ToWorld(const Vector3& p) const;
    std::vector<Particle> particles_;
    std::unique_ptr<Mesh> mesh_;
    uint32_t rng_ = 1;
    bool playing_ = false, paused_ = false, seeded_ = false;
    float time_ = 0, emitDebt_ = 0;
    Vector3 lastPosition_{0, 0, 0};
};

}  // namespace engine
