/*
 * Passes a race request on to the subscribers of a static event, moving the directions and climate
 * rather than copying them.
 */
#include "meta/demo/TrackSelect_Manager.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, TrackSelect_Manager)

void TrackSelect_Manager::Call_Play(RaceConfig* _raceConfig, bool _mirror, std::vector<bool> _inverse,
                                    std::string _climate) {
    initializeRaceAction.Invoke(_raceConfig, _mirror, std::move(_inverse), std::move(_climate));
}
