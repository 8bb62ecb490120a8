#pragma once
// The race-end cinematic canvas as the HUD manager drives it: set up per race, started when the player's
// race ends, handed the results, given the star thresholds of its score bar, reset for the next race, and
// the three events it raises. A HUD template without one has no race-end screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class RaceResultData;

class ICanvas_CinematicEnd : public engine::Component {
public:
    engine::Event<> onButtonCall_EndRaceAction, onShowOrderAction, onCompleteRaceEndAnim;
    bool startAnimation = false, endAnimation = false, shownOrder = false;
    float timerA = 0;
    // The panels a tutorial race does without.
    engine::Handle<engine::GameObject> carsDataPanelObject, scoreObject, victoryPanelObject, continueButtonPanelObject,
        bossPanelObject, ladderPanelObject;

    struct Setup {
        int totalCars = 0, enemyCars = 0, playerCars = 0;
        std::string gameMode;
        bool ftueEnabled = false;
        int boss = -1;
        std::vector<std::string> cars, elements;
        std::vector<int> starsLevel, starsNumber;
        std::vector<std::string> models, bosses;
        std::vector<bool> playerTeam;
    };
    virtual void Initialize(const Setup& setup) = 0;
    // Starts the screen with its finish text.
    virtual void PlayAnimation() = 0;
    virtual void OnAllCarsReachedEnd(RaceResultData* result) = 0;
    // The score bar's three star marks.
    virtual void Set_StarMarks(int one, int two, int three) = 0;
    virtual void OnDeactivate() = 0;
};
