#pragma once
// The race's pause of the world's sound sources: the race announces its initialisation (the sources come
// on) and the moment every car has finished (they fall silent); the sources listen to these events.
#include "engine/core/Event.h"

class AudioPause {
public:
    static inline engine::Event<> onInitializeRaceAction;
    static inline engine::Event<> onAllCarsReachedEndAction;

    static void OnInitializeRace();
    static void OnAllCarsReachedEnd();
};
