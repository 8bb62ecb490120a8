/*
 * Answers the race launcher's questions by forwarding each one to the economy asset or to the
 * world that asset currently gives, with a neutral value when either is absent.
 */
#include "wiring/MetaRaceEconomy.h"

#include "meta/data/Meta_Config.h"

namespace {
// Looked up on each call and not stored, so a newly published asset is used from the next question
// on.
const Meta_Config* Economy() { return Meta_Config::instance.get(); }
}  // namespace

// Null when there is no asset or the asset gives no world; the track, name and climate answers all
// rest on this.
const WorldData* MetaRaceEconomy::World() { return Economy() ? Economy()->WorldData() : nullptr; }

std::string MetaRaceEconomy::Return_CarName() const { return Economy() ? Economy()->CarName() : ""; }

int MetaRaceEconomy::Return_DefaultPower() const { return Economy() ? Economy()->defaultPower : 0; }

int MetaRaceEconomy::Return_EnemyPowerDifference() const {
    return Economy() ? Economy()->Return_EnemyPowerDifference() : 0;
}

int MetaRaceEconomy::Return_BoostsForWatchingAd() const { return Economy() ? Economy()->boostsForWatchingAd : 0; }

// Lets a caller tell a missing world from one whose values happen to be 0 or empty.
bool MetaRaceEconomy::Return_HasWorld() const { return World() != nullptr; }

std::string MetaRaceEconomy::Return_WorldName() const { return World() ? World()->worldName : ""; }

int MetaRaceEconomy::Return_TracksMin() const { return World() ? World()->tracksMin : 0; }

int MetaRaceEconomy::Return_TracksMax() const { return World() ? World()->tracksMax : 0; }

int MetaRaceEconomy::Return_RandomTrack() const { return World() ? World()->Return_RandomTrack() : 0; }

bool MetaRaceEconomy::Return_RandomInverse() const { return World() && World()->Return_RandomInverse(); }

std::string MetaRaceEconomy::Return_ForcedClimate(int _index) const {
    return World() ? World()->Return_ForcedClimate(_index) : "";
}
