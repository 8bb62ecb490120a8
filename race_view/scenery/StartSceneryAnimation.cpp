/*
 * Drives the listed animations by hand: OnRaceStart disables and restarts them, then Base_Step
 * advances those still playing by the frame's time.
 */
#include "race_view/scenery/StartSceneryAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, StartSceneryAnimation)

void StartSceneryAnimation::OnRaceStart() {
    RaceAction::OnRaceStart();
    for (auto& a : animations) {
        if (!a) continue;
        a->SetEnabled(false);
        // Stopping before Play makes the clip begin again even if it was still running.
        a->Stop();
        if (clipName.empty())
            a->Play();
        else
            a->Play(clipName);
    }
}

void StartSceneryAnimation::Base_Step() {
    const float dt = engine::Time::deltaTime();
    // An event may remove an animation of the list.
    const auto running = animations;
    // Walking the copy keeps the loop valid when the list itself changes during Advance.
    for (const auto& a : running)
        if (a && a->isPlaying()) a->Advance(dt);
}

void StartSceneryAnimation::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("animations", animations);
    v("clipName", clipName);
}
