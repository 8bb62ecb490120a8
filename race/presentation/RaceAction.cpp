/*
 * Turns the world visuals' race-wide static events into calls on one piece of scenery. The enter
 * and exit calls set the player state, and `Step` reads it on each step event to decide whether
 * the player step runs. Enabling connects the five handlers; disabling or destroying takes them
 * off.
 */
#include "race/presentation/RaceAction.h"

#include "race/presentation/IRaceVisualsWorld_Manager.h"

void RaceAction::Step() {
    if (playerState) Player_Step();
    Base_Step();
}

void RaceAction::ExecutePlayerEnter(engine::Transform* target) {
    // Set before the hook runs, so an override that asks `Return_PlayerState` already gets the new
    // state.
    playerState = true;
    PlayerState(true, target);
}

void RaceAction::ExecutePlayerExit(engine::Transform* target) {
    playerState = false;
    PlayerState(false, target);
}

void RaceAction::OnEnable() {
    Subscribe(true);
}

void RaceAction::OnDisable() {
    Subscribe(false);
}

void RaceAction::OnDestroy() {
    Subscribe(false);
}

void RaceAction::Fields(engine::FieldVisitor& v) {
    v("autoStart", autoStart);
    v("playerState", playerState);
}

void RaceAction::Subscribe(bool on) {
    using W = IRaceVisualsWorld_Manager;
    engine::Event<>* events[5] = {&W::onStepUpdateAction, &W::onInitializeRaceAction, &W::onAllCarsReachedEndAction,
                                  &W::onBackToMenuAction, &W::onCloseFinishAction};
    // Removing first keeps one subscription each, however often the component is enabled.
    for (size_t i = 0; i < handlers_.size(); ++i)
        if (handlers_[i]) events[i]->Remove(handlers_[i]);
    // With the handlers emptied, a further `Subscribe(false)` removes nothing, as when `OnDestroy`
    // follows `OnDisable`.
    handlers_ = {};
    if (!on) return;
    engine::Handle<RaceAction> self(this);
    using Op = void (RaceAction::*)();
    // Paired with `events` by index, so both lists must change together. Calls through these
    // pointers still reach the overrides.
    const Op ops[5] = {&RaceAction::Step, &RaceAction::OnRaceStart, &RaceAction::OnRaceFinish, &RaceAction::OnRaceExit,
                       &RaceAction::OnCloseFinish};
    for (size_t i = 0; i < handlers_.size(); ++i) {
        handlers_[i] = engine::Event<>::Handler([self, op = ops[i]] {
            if (RaceAction* a = self.get()) (a->*op)();
        });
        events[i]->Add(handlers_[i]);
    }
}
