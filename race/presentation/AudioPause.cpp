#include "race/presentation/AudioPause.h"

void AudioPause::OnInitializeRace() {
    onInitializeRaceAction.Invoke();
}

void AudioPause::OnAllCarsReachedEnd() {
    onAllCarsReachedEndAction.Invoke();
}
