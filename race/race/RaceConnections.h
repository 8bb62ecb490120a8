#pragma once
// Wires the race-level events once per race, between asset loading and initialisation: the race manager,
// the game mode, the inputs manager and the presentation managers the race has; and takes the same
// connections off again at teardown.
class RaceManager;

class RaceConnections {
public:
    static void RaceConnections_Subscribe(RaceManager& raceManager);
    static void RaceConnections_Unsubscribe(RaceManager& raceManager);

private:
    static void Connect(RaceManager& raceManager, bool subscribe);
};
