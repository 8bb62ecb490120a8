#pragma once
// One star of the race-end score bar: its threshold, its place along the bar, and the short light-up it
// plays (scales, alphas and sparks over game time) with its claim sound when the count reaches it.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"

class StarData : public engine::Component {
public:
    engine::Handle<engine::ui::Text> scoreNeededText;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    engine::Handle<engine::ui::Image> starImage, starGlowImage;
    engine::Handle<engine::ui::UiGradient> textGradient;
    std::string claimStarSound;
    engine::Handle<engine::Transform> starToDisplay, whitePivot, sparks, circlePivot;
    engine::Handle<engine::ui::CanvasGroup> whiteCanvasGroup, sparksCanvasGroup, bigGlowCanvasGroup, circleCanvasGroup;
    engine::AnimationCurve scaleCurve, whiteScaleCurve, whiteAlphaCurve, sparksDistanceCurve, sparksAlphaCurve,
        bigGlowCurve, circleScaleCurve, circleAlphaCurve;

    float proportionalScoreNeeded = 0;
    int scoreNeeded = 0;
    std::vector<engine::Vector3> sparksPos;
    bool starHidden = true, animStar = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override { Step(engine::Time::deltaTime()); }

    void Initialize(engine::Vector3 position, int score, float proportional, bool showScoreValues);
    void ResetStar();
    // 1 when this count lights the star, else 0.
    int CheckToDisplayStar(int currentScore);
    void ShowTextScoreValues();
    void Set_ScoreNeeded(int score) { scoreNeeded = score; }
    float ProportionalScoreNeeded() const { return proportionalScoreNeeded; }
    // One frame of the light-up.
    void Step(float dt);
};
