#pragma once
// The respawn flash of a car model: ten ticks of 0.3 s alternating flash and main materials.

#include "engine/core/Event.h"

class Section_Flash {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "car - $general";
    static constexpr float FLASH_TICK_DUR = 0.3f;
    static constexpr int TOTAL_FLASHES = 10;

    float flashTimer = 0;
    int currentFlashTicks = 0;
    bool flashState = false;
    // True shows the flash materials, false the main ones.
    engine::Event<bool> onFlashMaterialAction;

    void Initialize() {}
    void Step();
    void Flash_Start();
    void OnRespawn() { Flash_Start(); }
    void Flash_Define(bool state) { onFlashMaterialAction.Invoke(state); }
};
