/*
 * Counts a random wait down in game time, plays the effect when it runs out and draws the next
 * wait.
 */
#include "race_view/scenery/Firework.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VisualEffect.h"

ENGINE_REGISTER(engine::Component, Firework)

void Firework::Start() {
    // Drawing a wait here keeps the effect from going off on the very first frame.
    RandomizeTimer();
}

void Firework::RandomizeTimer() {
    // Ordering the bounds lets swapped settings work: minTime 10 and maxTime 5 still give a wait
    // between 5 and 10.
    timer = engine::Random::Range(std::min(minTime, maxTime), std::max(minTime, maxTime));
}

void Firework::Update() {
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    RandomizeTimer();
    Play();
}

void Firework::Play() {
    if (effect) effect->Play();
}

void Firework::Fields(engine::FieldVisitor& v) {
    v("effect", effect);
    v("minTime", minTime);
    v("maxTime", maxTime);
    v("timer", timer);
}
