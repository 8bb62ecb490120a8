#pragma once
// The engine clock: scaled and unscaled frame time, the fixed physics step and the time scale. Headless, the
// clock is virtual: every frame advances by the same frame time, however fast the machine runs.

namespace engine {

class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float seconds) { fixedDelta_ = seconds; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static float maximumDeltaTime() { return maxDelta_; }
    static int frameCount() { return frameCount_; }
    static float time() { return static_cast<float>(time_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    // Scaled seconds since the simulation clock last started (at start-up, or when a race begins): what a
    // simulation times itself by, so that it reads the same times whatever ran before it in the program.
    static float simulationTime() { return static_cast<float>(simulationTime_); }
    // True while the fixed-step callbacks run; deltaTime then reads the fixed step.
    static bool inFixedTimeStep() { return inFixed_; }

    // Frame time of the virtual clock used headless (default 1/60 s).
    static float virtualFrameTime() { return virtualFrame_; }
    static void SetVirtualFrameTime(float seconds) { virtualFrame_ = seconds; }

    // Engine side: start a frame of `unscaledSeconds`; returns how many fixed steps the scaled time owes.
    static int BeginFrame(float unscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
    // Starts the simulation clock again from 0 and counts the fixed steps from here, so a simulation begun
    // now steps on the same frames and reads the same times as one begun at start-up. The game time since
    // start-up, the unscaled clock and the frame count (which timers and tasks wait on) run on.
    static void RestartSimulationClock();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, fixedDelta_ = 0.02f, timeScale_ = 1,
                        maxDelta_ = 1.0f / 3;
    static inline float savedDelta_ = 0, virtualFrame_ = 1.0f / 60;
    static inline double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
    static inline double simulationTime_ = 0, fixedSimulationTime_ = 0;
    static inline int frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace engine
