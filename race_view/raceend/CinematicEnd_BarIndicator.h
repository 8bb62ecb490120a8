#pragma once
// The race-end score bar: three stars placed along it by their thresholds, and the fill that grows one
// point at a time block by block (a block being the stretch between one star and the next), with a marker
// riding on its edge.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race_view/raceend/StarData.h"

class CinematicEnd_BarIndicator : public engine::Component {
public:
    std::vector<engine::Handle<StarData>> stars;
    engine::Handle<engine::ui::RectTransform> scoreBar;
    engine::Handle<engine::ui::Image> scoreFillBar;
    engine::Handle<engine::Transform> shadowBar;
    engine::Handle<engine::ui::CanvasGroup> barGroup;
    std::vector<engine::Handle<engine::Transform>> starsPos;
    float star1Pos = 0.5f, star3Pos = 1;

    std::vector<int> scoreNeeded = std::vector<int>(3, 0);
    int currentBlock = 0;
    float fillTarget = 0, initialFillBlock = 0, scoreBarHalfWidth = 0;
    engine::Vector2 shadowPosition{0, 0};

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(const std::vector<int>& thresholds, bool showScoreValues);
    // Places the second star between the first and the third by the share of its threshold between theirs.
    float Return_SecondStarFraction() const;
    // Moves the fill from where the current point began towards its target; `lerpTime` runs 1 → 0.
    void Step_FillScoreBar(float lerpTime);
    void NextValue();
    void NextBlock() {
        if (currentBlock <= 1) ++currentBlock;
    }
    int Return_CurrenBlock() const { return currentBlock; }
    // The current block's width as a share of the bar, and its points.
    float Return_CurrentProportionalScoreNeeded() const;
    int Return_ScoreNeeded() const;
    // How many stars this count newly lights.
    int CheckStarsDisplay(int currentScore);

private:
    int Threshold(int i) const { return i >= 0 && i < static_cast<int>(scoreNeeded.size()) ? scoreNeeded[i] : 0; }
    float Fraction(int i) const;
    float BarWidth() const { return 2 * scoreBarHalfWidth; }
};
