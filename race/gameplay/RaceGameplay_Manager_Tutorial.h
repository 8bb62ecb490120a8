#pragma once
// The first-time race: an ordinary race that stops time to teach, in turn, the inputs (holding the whole
// race step while shown), the elements and the nitro, each at most once, at set waypoints of the player.

#include <cstdint>

#include "race/gameplay/RaceGameplay_Manager_Race.h"

class RaceGameplay_SceneReferences;

class RaceGameplay_Manager_Tutorial : public RaceGameplay_Manager_Race {
public:
    static constexpr int ELEMENTS_WAYPOINT = 26;
    static constexpr int NITRO_WAYPOINT = 65;

    RaceGameplay_SceneReferences* raceGameplay_SceneReferences = nullptr;
    RaceGameplay_RuntimeData* raceGameplay_RuntimeData = nullptr;
    static inline bool tutorial_ShowInputs = true;
    static inline bool tutorial_ShowElements = true;
    uint8_t currentPhase = 0;
    float nextTimeScale = 1;
    bool phase0Started = false, phase0Ended = false, phase1Started = false, phase1Ended = false;
    bool phase2Started = false, phase2Ended = false, fpsChecked = false;

    engine::Event<> onInitializeTutorial;
    engine::Event<> onStep;
    static inline engine::Event<> onDeactivateTutorial;
    engine::Event<uint8_t, engine::Delegate<void()>> onStartTutorialPhase;
    engine::Event<uint8_t> onEndTutorialPhase;
    engine::Event<> checkFPSAction;
    static inline engine::Event<uint8_t> onStartTutorialPhaseGlobal;
    static inline engine::Event<uint8_t> onEndTutorialPhaseGlobal;

    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror,
                    const std::vector<int32_t>& _pointsToGetStars,
                    const std::vector<uint8_t>& inverse) override;
    void Deactivate() override;
    void Step() override;
    bool Return_A() override { return phase0Started && !phase0Ended && currentPhase == 0; }

    void StartTutorialPhase(uint8_t phase);
    void EndTutorialPhase();
    void Start_TimeStop();
    void Stop_TimeStop();
    void TimeStop_Step();

private:
    void Phase_Step();
};
