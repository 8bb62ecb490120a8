#pragma once
// The finish line's race-wide mirror state: the race announces it at initialisation, and every finish line
// of the world's scenes applies the stored value when it appears and follows the event while it is there.
#include "engine/core/Event.h"

class RaceAction_FinishLine_Mirror {
public:
    static inline bool globalMirror = false;
    static inline engine::Event<bool> onGlobalMirrorChange;

    static void Global_OnMirrorChange(bool mirror);
};
