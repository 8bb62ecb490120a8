#pragma once
// Wires the race-level events once per race, between asset loading and initialisation: the race manager,
// the game mode and the inputs manager, and the presentation managers that the race has.
class RaceManager;

class RaceConnections {
public:
    static void RaceConnections_Subscribe(RaceManager& raceManager);
};
