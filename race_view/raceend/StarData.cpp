/*
 * Takes one score star from hidden to lit. Initialize resets it and sets its place and threshold,
 * CheckToDisplayStar compares a count with that threshold and starts the light-up, and Step then
 * drives the scales, alphas and sparks from one shared timer. starHidden keeps a lit star from
 * being claimed again, while animStar tells Step whether there is anything to move.
 */
#include "race_view/raceend/StarData.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/raceend/RaceEndTools.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, StarData, "StarData")

void StarData::Fields(engine::FieldVisitor& v) {
    v("scoreNeededText", scoreNeededText);
    v("rectTransform", rectTransform);
    v("starImage", starImage);
    v("starGlowImage", starGlowImage);
    v("textGradient", textGradient);
    v("claimStarSound", claimStarSound);
    v("starToDisplay", starToDisplay);
    v("scaleCurve", scaleCurve);
    v("whitePivot", whitePivot);
    v("whiteScaleCurve", whiteScaleCurve);
    v("whiteCanvasGroup", whiteCanvasGroup);
    v("whiteAlphaCurve", whiteAlphaCurve);
    v("sparks", sparks);
    v("sparksDistanceCurve", sparksDistanceCurve);
    v("sparksCanvasGroup", sparksCanvasGroup);
    v("sparksAlphaCurve", sparksAlphaCurve);
    v("bigGlowCanvasGroup", bigGlowCanvasGroup);
    v("bigGlowCurve", bigGlowCurve);
    v("circlePivot", circlePivot);
    v("circleScaleCurve", circleScaleCurve);
    v("circleCanvasGroup", circleCanvasGroup);
    v("circleAlphaCurve", circleAlphaCurve);
}

void StarData::Start() {
    // Step uses these resting places both as the origin and as the direction of each spark's
    // flight. Clearing first keeps one entry per child if Start runs again.
    sparksPos.clear();
    if (!sparks) return;
    for (int i = 0; i < sparks->childCount(); ++i) sparksPos.push_back(raceend::LocalOf(sparks->GetChild(i)));
}

void StarData::Initialize(engine::Vector3 position, int score, float proportional, bool showScoreValues) {
    ResetStar();
    raceend::Place(rectTransform ? rectTransform->transform() : nullptr, position);
    proportionalScoreNeeded = proportional;
    scoreNeeded = score;
    // The text reads scoreNeeded, so the threshold has to be stored before this call. A star
    // without its score text gets a larger scale instead.
    if (showScoreValues) ShowTextScoreValues();
    else raceend::Scale(transform(), 1.4f);
}

void StarData::ResetStar() {
    starHidden = true;
    if (starImage) starImage->SetEnabled(false);
    if (starGlowImage) starGlowImage->SetEnabled(false);
    if (textGradient) textGradient->SetEnabled(true);
    // Clearing the flag halts a light-up in progress, and the zeroed timer makes the next one
    // begin at the start of its curves.
    animStar = false;
    timer = 0;
    hud::SetAlpha(sparksCanvasGroup, 0);
    hud::SetAlpha(bigGlowCanvasGroup, 0);
    raceend::Scale(starToDisplay.get(), 0);
    hud::SetAlpha(circleCanvasGroup, 0);
}

int StarData::CheckToDisplayStar(int currentScore) {
    // A lit star answers 0 until ResetStar hides it again, so a caller adding up the results
    // counts it once. With scoreNeeded at 300, the counts 299, 300 and 310 return 0, 1 and 0.
    if (!starHidden || currentScore < scoreNeeded) return 0;
    starHidden = false;
    if (starImage) starImage->SetEnabled(true);
    if (starGlowImage) starGlowImage->SetEnabled(true);
    if (textGradient) textGradient->SetEnabled(false);
    Audio_System::PlaySfx("UI (Meta)", claimStarSound);
    animStar = true;
    return 1;
}

void StarData::ShowTextScoreValues() {
    // Set_ScoreNeeded changes the number without touching the text, so this must be called again
    // to show a new threshold.
    if (scoreNeededText) scoreNeededText->SetText(std::to_string(scoreNeeded));
}

void StarData::Step(float dt) {
    if (!animStar) return;
    timer += dt;
    raceend::Scale(starToDisplay.get(), scaleCurve.Evaluate(timer));
    raceend::Scale(whitePivot.get(), whiteScaleCurve.Evaluate(timer));
    // One curve gives the big glow both its scale here and its alpha below, so editing it changes
    // both.
    raceend::Scale(bigGlowCanvasGroup ? bigGlowCanvasGroup->transform() : nullptr, bigGlowCurve.Evaluate(timer));
    raceend::Scale(circlePivot.get(), circleScaleCurve.Evaluate(timer));
    hud::SetAlpha(whiteCanvasGroup, whiteAlphaCurve.Evaluate(timer));
    hud::SetAlpha(sparksCanvasGroup, sparksAlphaCurve.Evaluate(timer));
    hud::SetAlpha(bigGlowCanvasGroup, bigGlowCurve.Evaluate(timer));
    hud::SetAlpha(circleCanvasGroup, circleAlphaCurve.Evaluate(timer));
    if (sparks) {
        const float distance = sparksDistanceCurve.Evaluate(timer);
        // The second bound skips children added after Start, which have no recorded resting place.
        for (int i = 0; i < sparks->childCount() && i < static_cast<int>(sparksPos.size()); ++i) {
            const engine::Vector3 rest = sparksPos[i];
            const float length = std::sqrt(rest.x * rest.x + rest.y * rest.y + rest.z * rest.z);
            // A spark resting at the origin has no direction, so the zero vector keeps it there
            // and avoids a division by zero. One resting at (3, 4, 0) has the unit (0.6, 0.8, 0),
            // and a distance of 10 puts it at (9, 12, 0).
            const engine::Vector3 unit = length > 1e-5f ? rest * (1 / length) : engine::Vector3{0, 0, 0};
            raceend::Place(sparks->GetChild(i), rest + unit * distance);
        }
    }
    // The test comes after the curves are applied, so the frame that passes one second is still
    // drawn and the star keeps those values.
    if (timer > 1) animStar = false;
}
