/*
 * Stores the value before announcing it, so handlers read the new state.
 */
#include "race/presentation/RaceAction_FinishLine_Mirror.h"

void RaceAction_FinishLine_Mirror::Global_OnMirrorChange(bool mirror) {
    globalMirror = mirror;
    onGlobalMirrorChange.Invoke(mirror);
}
