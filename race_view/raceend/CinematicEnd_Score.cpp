/*
 * Counts the score up one point at a time, in step with the star bar, and decides the win from the
 * stars lit on the way. Calculate_TotalScore has to come before Set_StarMarks, and both before
 * Initialize, since each builds on the numbers of the one before. FillScoreBar is then called once
 * a frame until it returns true. The bar's current block sets how long a point takes.
 */
#include "race_view/raceend/CinematicEnd_Score.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/raceend/RaceEndTools.h"

ENGINE_REGISTER_AS(engine::Component, CinematicEnd_Score, "CinematicEnd_Score")

namespace {
// Integer division would round toward zero: -3 gives -2 here, not -1.
int FloorHalf(int v) { return static_cast<int>(std::floor(v / 2.0)); }
}  // namespace

void CinematicEnd_Score::Fields(engine::FieldVisitor& v) {
    v("scoreCanvasGroup", scoreCanvasGroup);
    v("totalScoreGroup", totalScoreGroup);
    v("scoreTransform", scoreTransform);
    v("playerOneScoreText", playerOneScoreText);
    v("barIndicator", barIndicator);
}

void CinematicEnd_Score::Set_StarMarks(int one, int two, int three) {
    // Six cars make a total of 21, so h is 11; marks 2, 5 and -3 then give thresholds 12, 13 and
    // 9.
    const int h = static_cast<int>(std::ceil(totalScore * 0.5));
    scoreNeededToGetStar = {h + FloorHalf(one), h + FloorHalf(two), h + FloorHalf(three)};
}

void CinematicEnd_Score::Initialize(int score, bool showScore) {
    // A lost race's grey belongs to that race only.
    if (playerOneScoreText) {
        // The text's own colour is taken once, before CheckPlayerWin can grey it, and put back at
        // each start.
        if (!colorKept_) countColor_ = playerOneScoreText->color;
        colorKept_ = true;
        playerOneScoreText->color = countColor_;
    }
    playerOneScore = score;
    playerOneScoreTextValue = 0;
    // The bar comes before SetTimer, which reads the width and points of the block this call
    // resets.
    if (barIndicator) barIndicator->Initialize(scoreNeededToGetStar, showScore);
    tempPlayerTargetScore = scoreNeededToGetStar[0];
    SetTimer();
    if (showScore) hud::SetAlpha(totalScoreGroup, 1);
    starsWon = 0;
    isPlayerWin = false;
}

void CinematicEnd_Score::SetTimer() {
    float width = 0;
    int points = 0;
    if (barIndicator) {
        width = barIndicator->Return_CurrentProportionalScoreNeeded();
        points = barIndicator->Return_ScoreNeeded();
    }
    // A block without points takes no time.
    timer = currentLerpTime = points > 0 ? width * LERP_SCORE_TIME / static_cast<float>(points) : 0;
}

bool CinematicEnd_Score::FillScoreBar() {
    // A call counts at most one point, and time left over from a long frame is dropped because
    // SetTimer starts the next point afresh.
    timer -= hud::RealDelta();
    if (barIndicator) barIndicator->Step_FillScoreBar(currentLerpTime > 0 ? timer / currentLerpTime : 0);
    if (timer > 0) return false;
    // Nothing to count (a score of 0 or less): the count shows the score and ends.
    if (playerOneScoreTextValue >= playerOneScore) {
        ShowScoreValue(std::to_string(playerOneScore));
        CheckPlayerWin();
        return true;
    }
    IncreaseScoreValue();
    if (playerOneScoreTextValue < playerOneScore) {
        FillNextValue();
        return false;
    }
    CheckPlayerWin();
    return true;
}

void CinematicEnd_Score::IncreaseScoreValue() {
    playerOneScoreTextValue += 1;
    if (barIndicator) starsWon += barIndicator->CheckStarsDisplay(playerOneScoreTextValue);
    ShowScoreValue(std::to_string(playerOneScoreTextValue));
}

void CinematicEnd_Score::FillNextValue() {
    if (barIndicator) {
        // Blocks without points are passed over with the one they end in.
        while (playerOneScoreTextValue >= tempPlayerTargetScore && barIndicator->currentBlock < 2) {
            // With thresholds 5, 5 and 8, a count of 5 moves from block 0 to block 2 in a single
            // call.
            barIndicator->NextBlock();
            tempPlayerTargetScore = scoreNeededToGetStar[barIndicator->currentBlock];
        }
        // The block must be settled first: both the next fill target and the time set by SetTimer
        // are shares of it.
        barIndicator->NextValue();
    }
    SetTimer();
}

void CinematicEnd_Score::CheckPlayerWin() {
    isPlayerWin = starsWon > 0;
    if (!isPlayerWin) SetScoreColor({0.5f, 0.5f, 0.5f, 1});
}

void CinematicEnd_Score::SetTransparency(float alpha) { hud::SetAlpha(scoreCanvasGroup, alpha); }

void CinematicEnd_Score::SetPosition(engine::Vector3 local) { raceend::Place(scoreTransform.get(), local); }

void CinematicEnd_Score::ShowScoreValue(const std::string& text) {
    if (playerOneScoreText) playerOneScoreText->SetText(text);
}

void CinematicEnd_Score::SetScoreColor(engine::Color c) {
    if (playerOneScoreText) playerOneScoreText->color = c;
}
