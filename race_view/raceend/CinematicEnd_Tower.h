#pragma once
// The ladder mode of the race-end screen: the two sides' car counts, and after the first tap the rows of
// the last places dissolving for two seconds before the race is let end.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "race_view/raceend/StackLayout.h"

class CinematicEnd_Tower : public engine::Component {
public:
    static constexpr float destroyEffectTime = 2;

    engine::Handle<StackLayout> tourLevelsLayout;
    engine::Handle<engine::ui::Text> ladderModePlayerCarsText, ladderModeEnemyCarsText;

    bool isTower = false;
    int totalCars = 0, towerDestroyCars = 0;
    bool playersTarget = false, enemiesTarget = false;
    engine::Vector3 playersTextPos{0, 0, 0}, enemiesTextPos{0, 0, 0};
    bool doneTowerTap = false;
    float destroyEffectTimer = 0;
    engine::Event<> onCarsDestroyAction;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(int cars, int enemyCars, int playerCars, const std::string& gameMode);
    // Starts the dissolve of the rows of the last places.
    void DestroyEffect();
    void Step(float realDt);
    void Tap();
    bool Return_Tap() const { return isTower && !doneTowerTap; }
};
