#pragma once
// A dial version of the race-end score: a needle that wobbles while a point difference comes in, then
// turns to it over three star marks and unlocks the stars it passes. The screen carries one; the race does
// not drive it.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CinematicEnd_Indicator : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::Text> scoreDifferenceText;
    engine::Handle<engine::Transform> pivot, oneStarPivot, twoStarPivot, threeStarPivot;
    engine::Handle<engine::ui::Image> oneStarImage, twoStarImage, threeStarImage, coreNeutral;
    engine::Handle<engine::Object> starSpriteLocked, starSpriteUnlocked;
    engine::AnimationCurve risingCurve;
    engine::Color colorPlayer{0, 1, 0, 1}, colorEnemy{1, 0, 0, 1};
    float arrowSpeed = 100;  // degrees per second
    float markGap = 10;      // degrees per point

    bool rising = false;
    float risingTimer = 0;
    int targetPoints = 0;
    float angle = 0;
    int twoStarsPoints = 0, threeStarsPoints = 0;
    bool firstValue = false, aimingScore = false;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize();
    void Set_StarMarks(int two, int three);
    void IndicatorText(int points);
    void IndicatorEnd();
    void Step(float dt);
    void ResetSprites();

private:
    void Unlock(const engine::Handle<engine::ui::Image>& star);
};
