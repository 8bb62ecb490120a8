#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

int Time::BeginFrame(float unscaledSeconds) {
    ++frameCount_;
    unscaledDelta_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    delta_ = std::min(unscaledSeconds, maxDelta_) * timeScale_;
    time_ += delta_;
    simulationTime_ += delta_;
    int steps = 0;
    // Counted on the simulation clock, so the steps fall on the same frames after every restart. A small
    // tolerance keeps a frame equal to a whole number of steps from losing one to rounding.
    while (fixedDelta_ > 0 && fixedSimulationTime_ + fixedDelta_ <= simulationTime_ + 1e-7) {
        fixedSimulationTime_ += fixedDelta_;
        fixedTime_ += fixedDelta_;
        ++steps;
    }
    return steps;
}

void Time::BeginFixedStep() {
    savedDelta_ = delta_;
    delta_ = fixedDelta_;
    inFixed_ = true;
}

void Time::EndFixedStep() {
    delta_ = savedDelta_;
    inFixed_ = false;
}

void Time::RestartSimulationClock() {
    simulationTime_ = fixedSimulationTime_ = 0;
    fixedTime_ = time_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    fixedDelta_ = 0.02f;
    timeScale_ = 1;
    time_ = fixedTime_ = unscaledTime_ = 0;
    simulationTime_ = fixedSimulationTime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace engine
