/*
 * Spreads the stars along the score bar and advances its fill in steps of one point. Initialize
 * fixes the thresholds and star positions, empties the fill and aims it at the first point. From
 * then on a caller runs Step_FillScoreBar through the time of a point, asks CheckStarsDisplay
 * about the new count, calls NextBlock when a threshold is reached, and then NextValue to aim at
 * the next point. The current block, the fill target and the fill's starting value carry the
 * progress between these calls.
 */
#include "race_view/raceend/CinematicEnd_BarIndicator.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/raceend/RaceEndTools.h"

ENGINE_REGISTER_AS(engine::Component, CinematicEnd_BarIndicator, "CinematicEnd_BarIndicator")

void CinematicEnd_BarIndicator::Fields(engine::FieldVisitor& v) {
    v("stars", stars);
    v("scoreBar", scoreBar);
    v("scoreFillBar", scoreFillBar);
    v("shadowBar", shadowBar);
    v("barGroup", barGroup);
    v("starsPos", starsPos);
    v("star1Pos", star1Pos);
    v("star3Pos", star3Pos);
}

float CinematicEnd_BarIndicator::Return_SecondStarFraction() const {
    const int s0 = Threshold(0), s1 = Threshold(1), s2 = Threshold(2);
    // Equal first and third thresholds leave no share to take: the second star sits on the first.
    if (s2 == s0) return star1Pos;
    // The float span is multiplied in first, so no integer division cuts the share: thresholds 10,
    // 15 and 20 with ends 0.5 and 1 give 0.5 + 0.5 * 5 / 10 = 0.75.
    return star1Pos + (star3Pos - star1Pos) * static_cast<float>(s1 - s0) / static_cast<float>(s2 - s0);
}

float CinematicEnd_BarIndicator::Fraction(int i) const {
    if (i < 0 || i >= static_cast<int>(stars.size()) || !stars[i]) return i <= 0 ? star1Pos : i == 1 ? Return_SecondStarFraction() : star3Pos;
    return stars[i]->ProportionalScoreNeeded();
}

void CinematicEnd_BarIndicator::Initialize(const std::vector<int>& thresholds, bool showScoreValues) {
    currentBlock = 0;
    fillTarget = 0;
    initialFillBlock = 0;
    scoreNeeded = thresholds;
    // A short list repeats its last threshold and a longer one is cut, so {4} becomes {4, 4, 4};
    // the second star's fraction below is worked out from the result.
    scoreNeeded.resize(3, scoreNeeded.empty() ? 0 : scoreNeeded.back());
    const float w = scoreBar ? scoreBar->rect().width : 0;
    scoreBarHalfWidth = w / 2;
    if (shadowBar) {
        const engine::Vector3 p = raceend::LocalOf(shadowBar.get());
        shadowPosition = {p.x, p.y};
    }
    const float fractions[3] = {star1Pos, Return_SecondStarFraction(), star3Pos};
    for (int i = 0; i < static_cast<int>(stars.size()) && i < 3; ++i) {
        StarData* star = stars[i].get();
        if (!star) continue;
        engine::Vector3 place;
        if (showScoreValues) {
            const engine::Vector3 own = raceend::LocalOf(star->rectTransform ? star->rectTransform->transform() : nullptr);
            // Positions count from the bar's middle: at a width of 400, fraction 0.75 lands at
            // 100.
            place = {w * fractions[i] - w / 2, own.y, own.z};
        } else if (i < static_cast<int>(starsPos.size()) && starsPos[i]) {
            place = raceend::LocalOf(starsPos[i].get()) + engine::Vector3{0, -25, 0};
        }
        star->Initialize(place, scoreNeeded[i], fractions[i], showScoreValues);
    }
    // Empties the fill before NextValue, which reads its starting point back from the image and
    // would otherwise go on from the last race's fill.
    Step_FillScoreBar(1);
    NextValue();
    if (showScoreValues) hud::SetAlpha(barGroup, 1);
}

void CinematicEnd_BarIndicator::Step_FillScoreBar(float lerpTime) {
    const float f = initialFillBlock + hud::Clamp01(1 - std::max(lerpTime, 0.0f)) * (fillTarget - initialFillBlock);
    hud::SetFill(scoreFillBar, f);
    const float w = BarWidth();
    raceend::Place(shadowBar.get(), {w * hud::Clamp01(f) - w / 2, shadowPosition.y, 0});
}

void CinematicEnd_BarIndicator::NextValue() {
    initialFillBlock = hud::Fill(scoreFillBar);
    // The target adds up point by point: a block half the bar wide with 10 points adds 0.05 each
    // time.
    const int points = Return_ScoreNeeded();
    // A block without points is crossed at once.
    fillTarget += points > 0 ? Return_CurrentProportionalScoreNeeded() / static_cast<float>(points)
                             : Return_CurrentProportionalScoreNeeded();
}

float CinematicEnd_BarIndicator::Return_CurrentProportionalScoreNeeded() const {
    const int b = currentBlock;
    return b == 0 ? Fraction(0) : Fraction(b) - Fraction(b - 1);
}

int CinematicEnd_BarIndicator::Return_ScoreNeeded() const {
    const int b = currentBlock;
    return b == 0 ? Threshold(0) : Threshold(b) - Threshold(b - 1);
}

int CinematicEnd_BarIndicator::CheckStarsDisplay(int currentScore) {
    int shown = 0;
    for (auto& star : stars)
        if (star) shown += star->CheckToDisplayStar(currentScore);
    return shown;
}
