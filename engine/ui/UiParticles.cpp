/*
 * Simulates and draws timed bursts of particles. Play sorts the bursts, rewinds the clock and
 * makes a first step of zero seconds; after that Update feeds frame time to Advance, which ages
 * particles, emits due bursts and detects the end of the run. PopulateMesh turns the live
 * particles into quads, adding the rectangle's centre to positions that are stored relative to it.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void UiParticles::Burst::Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
}

void UiParticles::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite_);
    v("bursts", bursts);
    v("lifetime", lifetime);
    v("speed", speed);
    v("direction", direction);
    v("spreadDegrees", spreadDegrees);
    v("startSize", startSize);
    v("endSize", endSize);
    v("unscaledTime", unscaledTime);
    v("playOnEnable", playOnEnable);
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    // A run cut short by switching the effect off still tells its waiter it is over.
    if (!playing_) return;
    // Stopping first means handlers of `onComplete` already find the run over.
    Stop();
    onComplete.Invoke();
}

void UiParticles::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void UiParticles::Play() {
    particles_.clear();
    // Advance only walks forward through the bursts, so they must be in time order. This reorders
    // the public list itself; bursts with equal times keep their order.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    nextBurst_ = 0;
    clock_ = 0;
    playing_ = true;
    // Bursts due at once appear in the very frame the run starts.
    Advance(0);
}

void UiParticles::Stop() {
    playing_ = false;
    particles_.clear();
    nextBurst_ = bursts.size();
}

void UiParticles::Advance(float dt) {
    if (!playing_) return;
    clock_ += dt;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Old particles are moved and removed before new ones are emitted, so a fresh particle starts
    // at the centre with age 0 whatever the step.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= clock_) Emit(bursts[nextBurst_++].count);
    // With no bursts this holds at once, so `onComplete` is raised from within Play. The flag is
    // cleared before the call, which lets a handler start a new run.
    if (nextBurst_ >= bursts.size() && particles_.empty()) {
        playing_ = false;
        onComplete.Invoke();
    }
}

float UiParticles::NextUnit() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void UiParticles::Emit(int count) {
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const Vector2 dir = len > 0 ? direction / len : Vector2{0, 1};
    const float base = std::atan2(dir.y, dir.x);
    for (int i = 0; i < count; ++i) {
        // The random unit is stretched to -1..1: with a spread of 30 degrees, 0.75 turns the
        // particle by +15 degrees.
        const float a = base + glm::radians(spreadDegrees) * (NextUnit() * 2 - 1);
        particles_.push_back({{0, 0}, Vector2{std::cos(a), std::sin(a)} * speed, 0});
    }
}

const Object* UiParticles::mainTexture() const { return ReadSpriteInfo(sprite()).texture; }

void UiParticles::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt || particles_.empty()) return;
    const Vector2 centre = rt->rect().center();
    const SpriteInfo info = ReadSpriteInfo(sprite());
    const Color base = drawnColor();
    for (const Particle& p : particles_) {
        // At age 0.1 of a 0.4 second life t is 0.25, so a size going from 16 to 4 is 13 and alpha
        // is three quarters of the base.
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
        const float half = (startSize + (endSize - startSize) * t) / 2;
        Color c = base;
        c.a *= 1 - t;
        const Vector2 at = centre + p.position;
        mesh.AddQuad(at - Vector2{half, half}, at + Vector2{half, half}, info.uvMin, info.uvMax, c);
    }
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiParticles, "UiParticles")
