#pragma once
// The player team's points counted up one by one on the race-end screen along the star bar: the star
// thresholds from the race's star marks, the time each point takes, the stars lit and whether the race is
// won (at least one star).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "race_view/raceend/CinematicEnd_BarIndicator.h"

class CinematicEnd_Score : public engine::Component {
public:
    // Seconds to cross a whole bar's width of blocks.
    static constexpr float LERP_SCORE_TIME = 1.25f;

    engine::Handle<engine::ui::CanvasGroup> scoreCanvasGroup, totalScoreGroup;
    engine::Handle<engine::Transform> scoreTransform;
    engine::Handle<engine::ui::Text> playerOneScoreText;
    engine::Handle<CinematicEnd_BarIndicator> barIndicator;

    int playerOneScore = 0, playerOneScoreTextValue = 0, tempPlayerTargetScore = 0;
    std::vector<int> scoreNeededToGetStar = std::vector<int>(3, 0);
    int totalScore = 0;
    int starsWon = 0;
    bool isPlayerWin = false;
    float timer = 0, currentLerpTime = 0;

    void Fields(engine::FieldVisitor& v) override;

    // The star marks of this race: each threshold is half the places' points (rounded up) plus half the mark
    // (rounded toward minus infinity).
    void Set_StarMarks(int one, int two, int three);
    // Back to no marks, as on a new HUD: a race that reports none does not count against the last one's.
    void ResetStarMarks() { scoreNeededToGetStar.assign(3, 0); }
    void Initialize(int score, bool showScore);
    // One frame of the count; true on the frame it ends.
    bool FillScoreBar();
    void Calculate_TotalScore(int carsAmount) { totalScore = (carsAmount + carsAmount * carsAmount) / 2; }

    void SetTransparency(float alpha);
    void SetPosition(engine::Vector3 local);
    void ShowScoreValue(const std::string& text);
    void SetScoreColor(engine::Color c);
    bool IsPlayerWin() const { return isPlayerWin; }
    int Return_StarsWon() const { return starsWon; }

private:
    void SetTimer();
    void IncreaseScoreValue();
    void FillNextValue();
    void CheckPlayerWin();

    engine::Color countColor_{1, 1, 1, 1};
    bool colorKept_ = false;
};
