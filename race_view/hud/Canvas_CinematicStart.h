#pragma once
// The intro overlay of the countdown: the player's car name in its star level's colour, its stars and the
// music title appear in steps while corner and side pieces fade and sweep across the screen.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_transitions/Visual_DataFade.h"

class Canvas_CinematicStart : public engine::Component {
public:
    static constexpr float partOneStart = 1.0f;
    static constexpr float partTwoStart = 1.5f;
    static constexpr float partThreeStart = 4.85f;
    static constexpr float totalDuration = 5.35f;
    // Sides fly off diagonally at this speed once the countdown is almost over.
    static constexpr float SIDE_FLY_SPEED = 1500;

    engine::Handle<Text_Controller> startCarText, startCarTextSilver, startCarTextGold, startCarTextEvo, musicText,
        stageText;
    std::vector<engine::Handle<AssetBundles_Image>> starImages;
    engine::Handle<engine::ui::CanvasGroup> fadeGroup;
    engine::Handle<engine::ui::RectTransform> corner1, corner2, side1, side2;
    engine::Handle<engine::ui::CanvasGroup> corner1CanvasGroup, corner2CanvasGroup, side1CanvasGroup,
        side2CanvasGroup;
    std::vector<engine::Handle<Visual_DataFade>> dataFades;
    engine::AnimationCurve fadeCurve;
    float oldTime = 0;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize();
    void Step();
    void StepRaceCountdownTimer(float timeLeft);
    void Fade(float time);
    void Corner1(float time);
    void Corner2(float time);
    void Side1(float time);
    void Side2(float time);

private:
    void Transition(int index, bool show);
    static void Place(const engine::Handle<engine::ui::RectTransform>& rt, engine::Vector2 at);
};
