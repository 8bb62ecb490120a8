/*
 * Runs the race-end screen as a sequence of timed phases driven by Step. Initialize prepares the
 * race's data and hides the panels, PlayAnimation subscribes Step and starts the finish text, and
 * OnAllCarsReachedEnd releases the results phase, which waits until the finish text is over.
 * StepResults leads to ShowResultTexts, whose timer ends in CompleteAnim and the continue button.
 * Taps then pass through Call_Tap and ConfirmTap, which raises the end-of-race action. The start
 * and end flags of each phase decide which one a step advances.
 */
#include "race_view/raceend/Canvas_CinematicEnd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/OwnedWaits.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceResultData.h"
#include "race_view/hud/HudTools.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/raceend/RaceEndTools.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/language/Language_System.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_CinematicEnd, "Canvas_CinematicEnd")

void Canvas_CinematicEnd::Fields(engine::FieldVisitor& v) {
    v("mainTextTransform", mainTextTransform);
    v("mainTextCanvasGroup", mainTextCanvasGroup);
    v("mainTextBTransform", mainTextBTransform);
    v("mainTextBCanvasGroup", mainTextBCanvasGroup);
    v("mainGlowATransform", mainGlowATransform);
    v("mainGlowACanvasGroup", mainGlowACanvasGroup);
    v("mainGlowBTransform", mainGlowBTransform);
    v("mainGlowBCanvasGroup", mainGlowBCanvasGroup);
    v("mainTextShiny", mainTextShiny);
    v("fadeCanvasGroup", fadeCanvasGroup);
    v("carsDataPanel", carsDataPanel);
    v("score", score);
    v("tower", tower);
    // The key and the member name differ here, and the same holds for the other keys ending in GO.
    // The key is the name the visitor is given, so renaming a member must leave it alone.
    v("victoryPanelGO", victoryPanelObject);
    v("winTextCanvasGroup", winTextCanvasGroup);
    v("winTextTransform", winTextTransform);
    v("loseTextCanvasGroup", loseTextCanvasGroup);
    v("loseTextTransform", loseTextTransform);
    v("victoryTextControler", victoryTextControler);
    v("victoryTextCodes", victoryTextCodes);
    v("victoryTextBackground", victoryTextBackground);
    v("continueButtonPanelGO", continueButtonPanelObject);
    v("buttonCanvasGroup", buttonCanvasGroup);
    v("ftueBackground", ftueBackground);
    v("messageFlashTween", messageFlashTween);
    v("messageNameText", messageNameText);
    v("messageBodyVictoryText", messageBodyVictoryText);
    v("messageBodyDefeatText", messageBodyDefeatText);
    v("messageModelImage", messageModelImage);
    v("tutorialCanvas", tutorialCanvas);
    v("tutorialCanvasGroup", tutorialCanvasGroup);
    v("bossCanvas", bossCanvas);
    v("bossPanelGO", bossPanelObject);
    v("ladderCanvas", ladderCanvas);
    v("ladderPanelGO", ladderPanelObject);
    v("carsDataPanelGO", carsDataPanelObject);
    v("scoreGO", scoreObject);
    v("continueButton", continueButton);
    v("bossButton", bossButton);
    v("mainTextSizeAnimationCurve", mainTextSizeAnimationCurve);
    v("mainTextAlphaAnimationCurve", mainTextAlphaAnimationCurve);
    v("mainTextSizeBAnimationCurve", mainTextSizeBAnimationCurve);
    v("mainTextAlphaBAnimationCurve", mainTextAlphaBAnimationCurve);
    v("finishTextGlowPosAnimationCurve", finishTextGlowPosAnimationCurve);
    v("finishTextGlowAlphaAnimationCurve", finishTextGlowAlphaAnimationCurve);
    v("winnerPositionCurve", winnerPositionCurve);
    v("winnerAlphaCurve", winnerAlphaCurve);
    v("finishTextShinyTime", finishTextShinyTime);
    v("finishTextDuration", finishTextDuration);
    v("winnerAnimTime", winnerAnimTime);
}

void Canvas_CinematicEnd::BindButtons(bool on) {
    // The continue button goes through Call_Tap, which may divert to the boss message; the boss
    // button below confirms directly, so it cannot open that message again.
    if (continueButton) continueButton->pointerClickEvent.Connect(on, {this, &Canvas_CinematicEnd::Call_Tap});
    if (bossButton) bossButton->pointerClickEvent.Connect(on, {this, &Canvas_CinematicEnd::Call_BossTap});
}

void Canvas_CinematicEnd::OnDestroy() {
    BindButtons(false);
    // The step and language events are static and do not belong to this object, so a subscription
    // left behind would call into a destroyed canvas.
    OnDeactivate();
    if (languageHooked_) Language_System::onLanguageChangeAction.Remove(this, &Canvas_CinematicEnd::UpdateEndMessageTexts);
    if (towerHooked_ && tower) tower->onCarsDestroyAction.Remove(this, &Canvas_CinematicEnd::ConfirmTap);
    languageHooked_ = towerHooked_ = false;
}

// Can run again for a later race: it resets the phase flags and endRequested_, while the two hook
// flags keep the language and tower subscriptions from being added twice.
void Canvas_CinematicEnd::Initialize(const Setup& s) {
    playerCars = s.playerCars;
    timerA = 0;
    shownOrder = startAnimation = endAnimation = false;
    startAnimationB = endAnimationB = winnerPlay = tutorialActive = false;
    endRequested_ = false;
    // A team of one car has no team score to present, so the score display is reserved for two
    // cars or more.
    showScore = playerCars > 1;
    isTutorial = s.gameMode == "Tutorial";
    isTower = s.gameMode == "RaceTower";
    ftueEnabled = s.ftueEnabled;
    boss = s.boss;
    // The number shown in the ladder text: 3 enemy cars against 2 player cars gives 2.
    towerDestroyCars = std::min(s.enemyCars, s.playerCars);
    if (score) {
        // The sum of 1 to n for n cars: 6 cars give (6 + 36) / 2 = 21.
        score->totalScore = (s.totalCars + s.totalCars * s.totalCars) / 2;
        // This race's marks come with its result; a race without marks does not inherit the last one's.
        score->ResetStarMarks();
    }
    if (carsDataPanel && carsDataPanel->raceEndListView)
        carsDataPanel->raceEndListView->Initialize(s.totalCars, s.cars, s.elements, s.starsNumber, s.starsLevel,
                                                   s.models, s.bosses, s.playerTeam, showScore);
    hud::SetAlpha(fadeCanvasGroup, 0);
    if (carsDataPanel) carsDataPanel->SetTransparency(0);
    hud::SetAlpha(winTextCanvasGroup, 0);
    hud::SetAlpha(loseTextCanvasGroup, 0);
    if (tower) {
        tower->Initialize(s.totalCars, s.enemyCars, s.playerCars, s.gameMode);
        if (!towerHooked_) tower->onCarsDestroyAction.Add(this, &Canvas_CinematicEnd::ConfirmTap);
        towerHooked_ = true;
    }
    modelIndex = playerCars > 1 ? engine::Random::Range(1, playerCars) : 1;
    if (messageModelImage) {
        messageModelImage->SetAssetBundleName("ui_metagame_model_model" + std::to_string(modelIndex));
        messageModelImage->SetSpriteName("Model" + std::to_string(modelIndex));
        messageModelImage->UpdateImage();
    }
    // Has to follow the choice of modelIndex, isTower and towerDestroyCars, since the texts are
    // built from them.
    UpdateEndMessageTexts();
    if (!languageHooked_) Language_System::onLanguageChangeAction.Add(this, &Canvas_CinematicEnd::UpdateEndMessageTexts);
    languageHooked_ = true;
    ResetUI();
    // Enabling the canvas does not show it yet: ResetUI has just set its group's alpha to 0, and
    // Step fades it in once the order list is out.
    if (isTutorial && tutorialCanvas) tutorialCanvas->SetEnabled(true);
    if (boss >= 0 && bossCanvas) bossCanvas->SetEnabled(true);
}

// Builds a text code such as End_VictoryQuote2_3 for model 2 and quote 3. The pick is random, so a
// language change, which runs UpdateEndMessageTexts again, may bring a different quote.
std::string Canvas_CinematicEnd::QuoteCode(const std::string& prefix) const {
    const std::string model = prefix + std::to_string(modelIndex) + "_";
    const int count = Language_System::Return_MaxIndex(model);
    return model + std::to_string(count > 0 ? 1 + engine::Random::Range(0, count) : 1);
}

void Canvas_CinematicEnd::UpdateEndMessageTexts() {
    raceend::ShowCode(messageNameText.get(), "model" + std::to_string(modelIndex));
    if (isTower) {
        Text_Controller* body = messageBodyVictoryText.get();
        if (!body) return;
        // ShowCode puts the translated sentence into the text component; it is read back below to
        // fill in the car count.
        raceend::ShowCode(body, "End_LadderModeDescription");
        if (!body->text) return;
        std::string shown = body->text->text();
        const std::string count =
            std::string("<color=") + LADDER_COUNT_COLOR + ">" + std::to_string(towerDestroyCars) + "</color>";
        // Replaces each @ with the coloured count and resumes after the inserted text. For a count
        // of 2 the insert is 24 characters long, so an @ at position 5 continues the search at 29.
        for (size_t at = shown.find('@'); at != std::string::npos; at = shown.find('@', at + count.size()))
            shown.replace(at, 1, count);
        body->text->SetText(shown);
        return;
    }
    raceend::ShowCode(messageBodyVictoryText.get(), QuoteCode("End_VictoryQuote"));
    raceend::ShowCode(messageBodyDefeatText.get(), QuoteCode("End_DefeatQuote"));
}

void Canvas_CinematicEnd::SetButtonState(bool on) {
    if (!buttonCanvasGroup) return;
    buttonCanvasGroup->alpha = on ? 1 : 0;
    // Touch handling follows visibility, so a hidden button neither reacts to taps nor blocks what
    // lies behind it.
    buttonCanvasGroup->interactable = buttonCanvasGroup->blocksRaycasts = on;
}

void Canvas_CinematicEnd::ResetUI() {
    for (auto* group : {&mainTextCanvasGroup, &mainTextBCanvasGroup, &mainGlowACanvasGroup, &mainGlowBCanvasGroup,
                        &victoryTextBackground, &winTextCanvasGroup, &loseTextCanvasGroup})
        hud::SetAlpha(*group, 0);
    if (score) score->SetTransparency(0);
    if (carsDataPanel) carsDataPanel->SetTransparency(0);
    SetButtonState(false);
    if (tutorialCanvasGroup) {
        tutorialCanvasGroup->alpha = 0;
        tutorialCanvasGroup->interactable = tutorialCanvasGroup->blocksRaycasts = false;
    }
    if (ladderCanvas) ladderCanvas->SetEnabled(false);
}

void Canvas_CinematicEnd::OnActivate() {
    // Guards against subscribing Step twice, which would run every timer at double speed.
    if (isEnabled) return;
    isEnabled = true;
    RaceHud_Manager::stepAction.Add(this, &Canvas_CinematicEnd::Step);
}

void Canvas_CinematicEnd::OnDeactivate() {
    if (!isEnabled) return;
    isEnabled = false;
    RaceHud_Manager::stepAction.Remove(this, &Canvas_CinematicEnd::Step);
}

// Stops the stepping and rewinds the finish text; PlayAnimation is what subscribes Step again.
void Canvas_CinematicEnd::Deactivate() {
    startAnimation = endAnimation = shownOrder = false;
    timerA = 0;
    OnDeactivate();
}

void Canvas_CinematicEnd::PlayAnimation() {
    OnActivate();
    timerA = 0;
    startAnimation = true;
    endAnimation = false;
    // The results clock is rewound here, not in OnAllCarsReachedEnd. It cannot run during the
    // finish text, because Step advances one phase at a time.
    animationBTimer = 0;
    tutorialActive = false;
    doneShiny = false;
}

// Only arms the results phase. Step must already be subscribed by PlayAnimation, and if the finish
// text is still running the results wait for it. A null result counts as 0 points.
void Canvas_CinematicEnd::OnAllCarsReachedEnd(RaceResultData* result) {
    if (carsDataPanel && carsDataPanel->raceEndListView) carsDataPanel->raceEndListView->Set_RaceResultData(result);
    startAnimationB = true;
    endAnimationB = false;
    shownOrder = false;
    // Seconds of results phase to pass before the score bar starts to fill; the panels are fully
    // in after 0.6 of them.
    timerB = 1;
    if (score) score->Initialize(result ? result->Return_PlayerTeamPoints() : 0, showScore);
    if (!showScore && carsDataPanel) carsDataPanel->HideScore();
    hud::SetAlpha(fadeCanvasGroup, 0);
}

void Canvas_CinematicEnd::Set_StarMarks(int one, int two, int three) {
    if (score) score->Set_StarMarks(one, two, three);
}

void Canvas_CinematicEnd::StepFinishText(float dt) {
    // The curves are read at elapsed seconds, not at a 0 to 1 share, so their keys have to match
    // finishTextDuration.
    timerA += dt;
    raceend::Scale(mainTextTransform.get(), mainTextSizeAnimationCurve.Evaluate(timerA));
    hud::SetAlpha(mainTextCanvasGroup, mainTextAlphaAnimationCurve.Evaluate(timerA));
    raceend::Scale(mainTextBTransform.get(), mainTextSizeBAnimationCurve.Evaluate(timerA));
    hud::SetAlpha(mainTextBCanvasGroup, mainTextAlphaBAnimationCurve.Evaluate(timerA));
    raceend::Place(mainGlowATransform.get(), {finishTextGlowPosAnimationCurve.Evaluate(timerA), 0, 0});
    hud::SetAlpha(mainGlowACanvasGroup, finishTextGlowAlphaAnimationCurve.Evaluate(timerA));
    hud::SetAlpha(mainGlowBCanvasGroup, 0.15f);
    // The flag makes the shine play once, although the condition on the timer stays true for the
    // rest of the phase.
    if (!doneShiny && timerA > finishTextShinyTime) {
        doneShiny = true;
        if (mainTextShiny) mainTextShiny->Play();
    }
    // Hands over to the results: from the next step on, Step skips this branch and takes the
    // results one if it is armed.
    if (timerA >= finishTextDuration) endAnimation = true;
}

void Canvas_CinematicEnd::StepResults(float dt) {
    const float t = animationBTimer += dt;
    hud::SetAlpha(fadeCanvasGroup, t / 0.2f);
    // Runs from 0 at 0.4 s to 1 at 0.6 s, after the background fade has filled the first 0.2 s.
    const float a = (t - 0.4f) / 0.2f;
    // The panels slide in from the left with the same progress: at 0.5 s a is 0.5 and x is -50,
    // and from 0.6 s on x stays 0.
    const engine::Vector3 slide{a < 0 ? -100 : 100 * std::min(a, 1.0f) - 100, 0, 0};
    if (carsDataPanel) {
        carsDataPanel->SetTransparency(a);
        carsDataPanel->SetPosition(slide);
    }
    if (score) {
        score->SetTransparency(a);
        score->SetPosition(slide);
    }
    // Waits for the slide to finish, then shows the order list once.
    if (t > 0.6f && !shownOrder) {
        shownOrder = true;
        if (carsDataPanel && carsDataPanel->raceEndListView) carsDataPanel->raceEndListView->Show();
        onShowOrderAction.Invoke();
        // A tutorial race never gets to CompleteAnim, so the completion event and the automatic
        // tap are raised here instead.
        if (isTutorial) {
            tutorialActive = true;
            if (tutorialCanvasGroup) tutorialCanvasGroup->interactable = tutorialCanvasGroup->blocksRaycasts = true;
            onCompleteRaceEndAnim.Invoke();
            if (automaticAI) AutomaticTapIE();
        }
    }
    // Leaves before the score and the win or lose text; later steps only fade in the tutorial
    // group.
    if (tutorialActive) return;
    if (timerB > 0) {
        timerB -= dt;
        return;
    }
    // FillScoreBar is called once per step until it reports that it is done. Without a score panel
    // the result texts follow at once.
    if (!score || score->FillScoreBar()) ShowResultTexts();
}

void Canvas_CinematicEnd::ShowResultTexts() {
    // A missing score panel counts as a loss.
    const bool won = score && score->isPlayerWin;
    if (won) {
        // The clamp keeps the star index within the first three codes: 0 stars still gives entry
        // 0, and 2 stars give entry 1.
        const int stars = std::clamp(score->starsWon, 1, 3);
        raceend::ShowCode(victoryTextControler.get(), victoryTextCodes[showScore ? 3 : stars - 1]);
        Audio_System::PlaySfx("UI (Race)", "Victory");
    } else {
        hud::SetAlpha(loseTextCanvasGroup, 1);
    }
    winnerTimer = 0;
    winnerPlay = true;
    if (messageFlashTween) messageFlashTween->Show();
    // One body text is hidden so that the other stays. A ladder race keeps the victory body even
    // when lost, because that is the one UpdateEndMessageTexts fills with the ladder description.
    Text_Controller* hidden = won || isTower ? messageBodyDefeatText.get() : messageBodyVictoryText.get();
    if (hidden && hidden->text) hidden->text->SetEnabled(false);
    // Ends the results phase, so this method is not entered again on the next step.
    endAnimationB = true;
}

void Canvas_CinematicEnd::Step() {
    const float dt = hud::RealDelta();
    // The tutorial comes first in the chain, so that while it is active neither the finish text
    // nor the results advance.
    if (tutorialActive) {
        // A rate of 4 per second makes the fade last a quarter of a second.
        if (tutorialCanvasGroup) tutorialCanvasGroup->alpha = std::min(1.0f, tutorialCanvasGroup->alpha + 4 * dt);
    } else if (startAnimation && !endAnimation) {
        StepFinishText(dt);
    } else if (startAnimationB && !endAnimationB) {
        StepResults(dt);
    }
    if (winnerPlay) {
        // The timer runs at double speed, so a winnerAnimTime of 1 takes half a second. The clamp
        // makes the last evaluation fall exactly on the end of the curves.
        winnerTimer = std::clamp(winnerTimer + 2 * dt, 0.0f, winnerAnimTime);
        // Only the win text is animated; the lose text was made fully visible in ShowResultTexts.
        if (score && score->isPlayerWin) {
            hud::SetAlpha(winTextCanvasGroup, winnerAlphaCurve.Evaluate(winnerTimer));
            raceend::Place(winTextTransform.get(), {winnerPositionCurve.Evaluate(winnerTimer), 0, 0});
        }
        if (winnerTimer >= winnerAnimTime) {
            winnerTimer = 0;
            // Cleared before CompleteAnim so that the completion runs once per result.
            winnerPlay = false;
            CompleteAnim();
        }
    }
    // Stepped outside the phases, because the dissolve starts from a tap after they have ended.
    if (tower) tower->Step(dt);
    onStepAction.Invoke();
}

void Canvas_CinematicEnd::CompleteAnim() {
    SetButtonState(true);
    if (ftueEnabled && !isTutorial && ftueBackground) ftueBackground->SetActive(true);
    onCompleteRaceEndAnim.Invoke();
    if (automaticAI) AutomaticTapIE();
}

// Taps through Call_Tap like the continue button, so a boss race opens the boss message here as
// well.
engine::Task<void> Canvas_CinematicEnd::AutomaticTapIE() {
    co_await engine::WaitSeconds({this}, AUTOMATIC_TAP_DELAY);
    Call_Tap();
}

void Canvas_CinematicEnd::Call_Tap() {
    // A boss of -1 means no boss race. Otherwise the end waits: the event gets the boss number and
    // whether the player won, and the boss button later calls ConfirmTap.
    if (boss == -1) ConfirmTap();
    else onShowBossMessageVendorEvent.Invoke(boss, score && score->isPlayerWin);
}

// Reached from the continue button, the boss button and the tower's onCarsDestroyAction. In a
// ladder race the first call may start the dissolve and return; the call made by that action then
// has to pass both tower checks to end the race.
void Canvas_CinematicEnd::ConfirmTap() {
    if (tower && tower->Return_Tap()) {
        tower->Tap();
        // The dissolve ends the race by itself; the button takes no second tap meanwhile.
        SetButtonState(false);
        return;
    }
    // While the last places dissolve the end is on its way: a tap meanwhile adds nothing.
    if (tower && tower->isTower && tower->destroyEffectTimer > 0) return;
    // The race ends once, however many taps (or a tap and the dissolve's end) arrive.
    if (endRequested_) return;
    // Set before the action is invoked, so a listener that leads back here cannot end the race
    // twice. Initialize clears it for the next race.
    endRequested_ = true;
    SetButtonState(false);
    onButtonCall_EndRaceAction.Invoke();
}
