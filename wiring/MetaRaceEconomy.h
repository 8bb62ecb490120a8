#pragma once
// The race launcher's view of the meta game's economy, read from the published economy asset at the
// player's current tiers.

#include "shell/launch/RaceEconomy.h"

class WorldData;

class MetaRaceEconomy : public RaceEconomy {
public:
    std::string Return_CarName() const override;
    int Return_DefaultPower() const override;
    int Return_EnemyPowerDifference() const override;
    int Return_BoostsForWatchingAd() const override;
    bool Return_HasWorld() const override;
    std::string Return_WorldName() const override;
    int Return_TracksMin() const override;
    int Return_TracksMax() const override;
    int Return_RandomTrack() const override;
    bool Return_RandomInverse() const override;
    std::string Return_ForcedClimate(int _index) const override;

private:
    static const WorldData* World();
};
