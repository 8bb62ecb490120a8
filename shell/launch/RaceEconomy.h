#pragma once
// What the race launcher reads of the meta game's economy for the player's current tiers: the player's
// car, the powers and the world with its tracks and climates. The meta game stands above the shell, so it
// provides this; the program installs it in `StartRace::economy`.

#include <string>

class RaceEconomy {
public:
    virtual ~RaceEconomy() = default;

    // The car of the player's car tier.
    virtual std::string Return_CarName() const = 0;
    virtual int Return_DefaultPower() const = 0;
    // The power the opponents get on top of the default at the player's world tier.
    virtual int Return_EnemyPowerDifference() const = 0;
    virtual int Return_BoostsForWatchingAd() const = 0;

    // The world of the player's world tier; false when the economy has no such world.
    virtual bool Return_HasWorld() const = 0;
    virtual std::string Return_WorldName() const = 0;
    virtual int Return_TracksMin() const = 0;
    virtual int Return_TracksMax() const = 0;
    // Draws from the engine's shared random sequence, as the main menu's preview does.
    virtual int Return_RandomTrack() const = 0;
    virtual bool Return_RandomInverse() const = 0;
    // The climate of the world tier's race `_index`, a drawn one past the world's list.
    virtual std::string Return_ForcedClimate(int _index) const = 0;
};
