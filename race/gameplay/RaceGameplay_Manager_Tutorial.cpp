/*
 * Runs a race that slows or halts time for up to three teaching phases. Each step advances the
 * base manager, starts the phases that are due, then raises `onStep`. Starting a phase hooks
 * `TimeStop_Step` into `onStep` to bring the time scale down to zero, and hands listeners a
 * delegate to `EndTutorialPhase`. Calling that delegate unhooks the ramp and sets the time scale
 * back to 1.
 */
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_Tutorial,
                   "Game.Race.Gameplay.RaceGameplay_Manager_Tutorial")

void RaceGameplay_Manager_Tutorial::Initialize(const std::string& gameMode, int targetStars,
                                               const std::string& world, const std::vector<int32_t>& tracks,
                                               bool mirror, const std::vector<int32_t>& _pointsToGetStars,
                                               const std::vector<uint8_t>& inverse) {
    RaceGameplay_Manager_Race::Initialize(gameMode, targetStars, world, tracks, mirror, _pointsToGetStars,
                                          inverse);
    raceGameplay_SceneReferences = RaceGameplay_SceneReferences::instance;
    raceGameplay_RuntimeData = runtimeData.get();
    // Raised last so that listeners find both plain, non-owning pointers already set.
    onInitializeTutorial.Invoke();
}

void RaceGameplay_Manager_Tutorial::Deactivate() {
    RaceGameplay_Manager_Race::Deactivate();
    onDeactivateTutorial.Invoke();
}

void RaceGameplay_Manager_Tutorial::Step() {
    RaceGameplay_Manager::Step();
    Phase_Step();
    // Comes after `Phase_Step`, so a phase begun in this step already slows time in the same step.
    onStep.Invoke();
}

void RaceGameplay_Manager_Tutorial::Phase_Step() {
    RaceGameplayCar_Controller* player = PlayerCar();
    // With no player car the target is -1, which passes no waypoint test, so `player` is
    // dereferenced below only when it exists.
    const int target = player ? player->Return_TargetWaypoint() : -1;
    if (!phase0Started && tutorial_ShowInputs && engine::Input::supportsAccelerometer()) {
        phase0Started = true;
        StartTutorialPhase(0);
    }
    if (!phase1Started && tutorial_ShowElements && target > ELEMENTS_WAYPOINT) {
        phase1Started = true;
        StartTutorialPhase(1);
    }
    // Shares the waypoint of phase 1 but not its switch, so the check also runs, once, when the
    // elements lesson is turned off.
    if (!fpsChecked && target > ELEMENTS_WAYPOINT) {
        fpsChecked = true;
        checkFPSAction.Invoke();
    }
    if (!phase2Started && target > NITRO_WAYPOINT) {
        phase2Started = true;
        // Another kind of active skill makes the cast null; the gift is then skipped but the phase
        // still starts.
        if (auto* nitro = dynamic_cast<CarSkill_Active_Nitro*>(player->skillActiveA.get()))
            nitro->GainNitro_Cheat(1);
        StartTutorialPhase(2);
    }
}

void RaceGameplay_Manager_Tutorial::StartTutorialPhase(uint8_t phase) {
    // Must be set first: `Start_TimeStop` picks its starting scale from it and `EndTutorialPhase`
    // reads it. The ramp is hooked before the listeners run, so one that ends the phase at once
    // still unhooks it.
    currentPhase = phase;
    Start_TimeStop();
    onStartTutorialPhase.Invoke(
        phase, engine::Delegate<void()>(this, &RaceGameplay_Manager_Tutorial::EndTutorialPhase));
    onStartTutorialPhaseGlobal.Invoke(phase);
}

void RaceGameplay_Manager_Tutorial::EndTutorialPhase() {
    switch (currentPhase) {
        case 0:
            phase0Ended = true;
            break;
        case 1:
            phase1Ended = true;
            break;
        default:
            phase2Ended = true;
            break;
    }
    onEndTutorialPhase.Invoke(currentPhase);
    onEndTutorialPhaseGlobal.Invoke(currentPhase);
    Stop_TimeStop();
}

void RaceGameplay_Manager_Tutorial::Start_TimeStop() {
    // Phase 0 stops time at once, while the later phases glide down from 0.1 or 0.35.
    nextTimeScale = currentPhase == 0 ? 0.0f : currentPhase == 1 ? 0.1f : 0.35f;
    // Removing before adding keeps a single registration, so the ramp is not applied twice per
    // step.
    onStep.Remove(engine::Delegate<void()>(this, &RaceGameplay_Manager_Tutorial::TimeStop_Step));
    onStep.Add(engine::Delegate<void()>(this, &RaceGameplay_Manager_Tutorial::TimeStop_Step));
}

void RaceGameplay_Manager_Tutorial::Stop_TimeStop() {
    onStep.Remove(engine::Delegate<void()>(this, &RaceGameplay_Manager_Tutorial::TimeStop_Step));
    engine::Time::SetTimeScale(1);
}

void RaceGameplay_Manager_Tutorial::TimeStop_Step() {
    // Nothing is left to do once both scales are 0. If other code raises the time scale during a
    // phase, the test fails and the lines below set it to 0 again.
    if (nextTimeScale == 0 && engine::Time::timeScale() == 0) return;
    nextTimeScale -= 0.5f * engine::Time::deltaTime();
    // Snaps the tail of the ramp to exactly 0 and stops it going negative. From 0.35, a delta of
    // 0.02 gives 0.34.
    if (nextTimeScale <= 0.001f) nextTimeScale = 0;
    engine::Time::SetTimeScale(nextTimeScale);
}
