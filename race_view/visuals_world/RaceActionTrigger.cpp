/*
 * Subscribes to its zone's enter event while enabled, and on a player's entry runs the
 * controller's enable list before its disable list.
 */
#include "race_view/visuals_world/RaceActionTrigger.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceActionTrigger)

void RaceActionTrigger::OnPlayerEnter(engine::Transform* player) {
    if (!controller) return;
    controller->Call_Enable(player);
    controller->Call_Disable();
}

void RaceActionTrigger::Listen(bool on) {
    // The subscribed zone is remembered apart from `zone`, so removal reaches the right one even
    // if `zone` has changed since, and repeated calls don't stack subscriptions.
    if (RCC_DetectionZone* old = listened_.get()) old->enterEvent.Remove(this, &RaceActionTrigger::OnPlayerEnter);
    listened_.reset();
    if (!on || !zone) return;
    zone->enterEvent.Add(this, &RaceActionTrigger::OnPlayerEnter);
    listened_ = zone;
}

void RaceActionTrigger::OnEnable() {
    Listen(true);
}

void RaceActionTrigger::OnDisable() {
    Listen(false);
}

void RaceActionTrigger::OnDestroy() {
    Listen(false);
}

void RaceActionTrigger::Fields(engine::FieldVisitor& v) {
    v("zone", zone);
    v("controller", controller);
}
