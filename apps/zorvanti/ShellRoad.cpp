/*
 * Plays races in a loop when no MenuBase_Manager exists at the first Step after boot. Each Step
 * advances one phase at most: Waiting asks for a race, Loading holds for kLoadingSeconds before
 * play, and Racing ends the race kEndSeconds after the player reaches the end. The race-quit event
 * brings the phase back to Waiting, which starts the next round.
 */
#include "apps/zorvanti/ShellRoad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "meta/menus/MenuBase_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/race/RaceManager.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"

ShellRoad::ShellRoad() : onQuit_([this] { phase_ = Phase::Waiting; }) { LoadRace::onRaceQuit.Add(onQuit_); }

ShellRoad::~ShellRoad() { LoadRace::onRaceQuit.Remove(onQuit_); }

void ShellRoad::Step(bool booted) {
    if (!booted) return;
    if (!decided_) {
        // The choice is made once, so a menu manager that appears later does not change it.
        decided_ = true;
        active_ = !MenuBase_Manager::instance;
        if (!active_) return;
        engine::Log::Info("The boot scene has no meta game's screens: the races follow one another through the shell");
        if (!MetaData::instance) MetaData::Load();
    }
    if (!active_) return;
    const float now = engine::Time::unscaledTime();
    switch (phase_) {
        case Phase::Waiting:
            StartRace::InvokePlayA();
            phase_ = Phase::Loading;
            since_ = now;
            break;
        case Phase::Loading:
            if (now - since_ < kLoadingSeconds) break;
            StartRace::InvokePlay();
            phase_ = Phase::Racing;
            // Negative marks that the player's end has not been seen yet; the Racing phase then
            // stores the time it first sees it.
            since_ = -1;
            break;
        case Phase::Racing: {
            const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
            if (!RaceManager::instance || !rt || !rt->playerReachedEnd) break;
            if (since_ < 0) since_ = now;
            if (now - since_ >= kEndSeconds) {
                RaceManager::OnStartEnd();
                since_ = 1e30f;  // once
            }
            break;
        }
    }
}
