/*
 * Counts down fixed ticks and toggles the flash through an event, leaving the material swap to its
 * listeners.
 */
#include "car/visuals_model/Section_Flash.h"

#include "engine/core/Time.h"

void Section_Flash::Flash_Start() {
    flashState = true;
    flashTimer = FLASH_TICK_DUR;
    currentFlashTicks = TOTAL_FLASHES;
    onFlashMaterialAction.Invoke(true);
}

void Section_Flash::Step() {
    if (currentFlashTicks <= 0 || flashTimer <= 0) return;
    flashTimer -= engine::Time::deltaTime();
    if (flashTimer > 0) return;
    flashState = !flashState;
    flashTimer = FLASH_TICK_DUR;
    --currentFlashTicks;
    // Ten toggles from true would end on true, so the last tick sends false.
    onFlashMaterialAction.Invoke(currentFlashTicks > 0 ? flashState : false);
}
