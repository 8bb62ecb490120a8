#pragma once
// The race-end screen of the HUD: the animated finish text, then the results panel (the order list and the
// player team's points counting up along the star bar), the win or lose text with a quote of one of the
// player's team models, and the continue button whose tap ends the race. Ladder races dissolve the last
// places first; boss races hand the tap to the boss message; a tutorial race stops at the order list.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiShine.h"
#include "race_view/hud/ICanvas_CinematicEnd.h"
#include "race_view/raceend/CinematicEnd_CarsData.h"
#include "race_view/raceend/CinematicEnd_Score.h"
#include "race_view/raceend/CinematicEnd_Tower.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"
#include "toolkit/ui_transitions/FlashTweenController.h"

class Canvas_CinematicEnd : public ICanvas_CinematicEnd {
public:
    // When set, the continue tap is made by itself 2 s after the button shows.
    static inline bool automaticAI = false;
    static constexpr float AUTOMATIC_TAP_DELAY = 2;
    static constexpr const char* LADDER_COUNT_COLOR = "#BBE50D";

    engine::Handle<engine::Transform> mainTextTransform, mainTextBTransform, mainGlowATransform, mainGlowBTransform;
    engine::Handle<engine::ui::CanvasGroup> mainTextCanvasGroup, mainTextBCanvasGroup, mainGlowACanvasGroup,
        mainGlowBCanvasGroup;
    engine::Handle<engine::ui::UiShine> mainTextShiny;
    engine::Handle<engine::ui::CanvasGroup> fadeCanvasGroup;
    engine::Handle<CinematicEnd_CarsData> carsDataPanel;
    engine::Handle<CinematicEnd_Score> score;
    engine::Handle<CinematicEnd_Tower> tower;
    engine::Handle<engine::ui::CanvasGroup> winTextCanvasGroup, loseTextCanvasGroup;
    engine::Handle<engine::Transform> winTextTransform, loseTextTransform;
    engine::Handle<Text_Controller> victoryTextControler;
    std::vector<std::string> victoryTextCodes = std::vector<std::string>(4);
    engine::Handle<engine::ui::CanvasGroup> victoryTextBackground;
    engine::Handle<engine::ui::CanvasGroup> buttonCanvasGroup;
    engine::Handle<engine::GameObject> ftueBackground;
    engine::Handle<FlashTweenController> messageFlashTween;
    engine::Handle<Text_Controller> messageNameText, messageBodyVictoryText, messageBodyDefeatText;
    engine::Handle<AssetBundles_Image> messageModelImage;
    engine::Handle<engine::ui::Canvas> tutorialCanvas, bossCanvas, ladderCanvas;
    engine::Handle<engine::ui::CanvasGroup> tutorialCanvasGroup;
    // The buttons, each bound to its call while the canvas lives.
    engine::Handle<CustomButton_Controller> continueButton, bossButton;
    engine::AnimationCurve mainTextSizeAnimationCurve, mainTextAlphaAnimationCurve, mainTextSizeBAnimationCurve,
        mainTextAlphaBAnimationCurve, finishTextGlowPosAnimationCurve, finishTextGlowAlphaAnimationCurve,
        winnerPositionCurve, winnerAlphaCurve;
    float finishTextShinyTime = 1, finishTextDuration = 2, winnerAnimTime = 1;

    engine::Event<int, bool> onShowBossMessageVendorEvent;
    engine::Event<> onStepAction;

    int playerCars = 0;
    bool isTutorial = false, isTower = false, ftueEnabled = false;
    int towerDestroyCars = 0, boss = -1, modelIndex = 1;
    bool showScore = false;
    bool startAnimationB = false, endAnimationB = false;
    float animationBTimer = 0, timerB = 0;
    bool tutorialActive = false, doneShiny = false, isEnabled = false, winnerPlay = false;
    float winnerTimer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { BindButtons(true); }
    void OnDestroy() override;

    void Initialize(const Setup& setup) override;
    void PlayAnimation() override;
    void OnAllCarsReachedEnd(RaceResultData* result) override;
    void Set_StarMarks(int one, int two, int three) override;
    void OnDeactivate() override;
    void OnCarReachEnd(RaceResultData*) {}
    void OnPlayerReachEnd() {}
    void OnOpenRaceEnd() {}
    void Deactivate();

    void UpdateEndMessageTexts();
    void ResetUI();
    void Step();
    void Call_Tap();
    void Call_BossTap() { ConfirmTap(); }
    void ConfirmTap();
    // Whether the race's end was asked for since this race's screen started.
    bool Return_EndRequested() const { return endRequested_; }

private:
    void BindButtons(bool on);
    void OnActivate();
    void StepFinishText(float dt);
    void StepResults(float dt);
    void ShowResultTexts();
    void CompleteAnim();
    void SetButtonState(bool on);
    engine::Task<void> AutomaticTapIE();
    // Picks quote k of the model's quotes, 1 when the language has none.
    std::string QuoteCode(const std::string& prefix) const;

    bool languageHooked_ = false, towerHooked_ = false, endRequested_ = false;
};
