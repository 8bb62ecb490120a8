#pragma once
// What the HUD manager tells the minimap beyond what the race tells it: the race start, the player's
// finish and a reselected car. The minimap comes with its own module.
class IMinimapHud {
public:
    virtual ~IMinimapHud() = default;

    virtual void OnRaceStart() = 0;
    virtual void OnEndRace() = 0;
    virtual void OnPlayerCarReselect(int carIndex) = 0;
};
