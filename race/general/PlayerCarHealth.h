#pragma once
// The health of one car of the player's team, as the HUD shows it.

class PlayerCarHealth {
public:
    PlayerCarHealth(int currentHealth, int maxHealth) : currentHealth(currentHealth), maxHealth(maxHealth) {}

    int currentHealth;
    int maxHealth;
};
