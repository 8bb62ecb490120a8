#pragma once
// The race-side copy of the player's settings plus the switches that only live during races: one set of
// values for the whole run. The ten `gameRace...` switches decide which presentation managers a race makes.

#include <string>

class RaceInputFeedbackData {
public:
    static inline bool inputAutoAi = false;
    static inline bool inputCameraMode = true;
    static inline int gameplayInputMode = 0;
    static inline int timeScale = 1;
    static inline std::string language = "English";
    static inline bool showUi = true;
    static inline bool showFPS = false;
    static inline bool visualizeTrackGuideLine = false;
    static inline bool showElementInRace = false;
    static inline bool automaticBrake = true;
    static inline float volMaster = 1;
    static inline float volSfx = 1;
    static inline float volMusic = 1;
    static inline float volHud = 1;
    static inline float volWorld = 1;
    static inline int targetFps = 1;
    static inline int qualityLevel = 3;
    static inline float resolutionScaler = 0.77f;
    static inline int shadowActive = 1;
    static inline bool ppActive = true;
    static inline bool motionBlur = true;
    static inline bool bloom = true;
    static inline bool sunshafts = true;
    static inline bool vignette = true;
    static inline bool depthOfField = true;
    static inline bool debugMode = false;
    static inline bool debugUI = false;
    static inline bool gameRaceCamera = false;
    static inline bool gameRaceCameraEffects = false;
    static inline bool gameRaceHud = false;
    static inline bool gameRaceVisualsWorld = false;
    static inline bool gameRaceVisualsCar = false;
    static inline bool gameRaceVisualsCarModel = false;
    static inline bool gameRaceVisualsCarEffects = false;
    static inline bool gameRaceAudioCar = false;
    static inline bool gameRaceAudioWorld = false;
    static inline bool gameRaceAudioHud = false;
};
