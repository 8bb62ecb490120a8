/*
 * Describes the race's event wiring as one static table and applies it to a race in either
 * direction. Connect gathers the managers the race has into a RaceWiring and passes it to Wire
 * with the rows and a flag. Each row pairs a condition on those managers with a body that connects
 * or takes off one handler according to the flag. Subscribing and unsubscribing therefore share
 * the same rows, and a new connection added to the table is covered at both ends.
 */
#include "race/race/RaceConnections.h"

#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/presentation/AudioPause.h"
#include "race/presentation/ILightEnviroment_Manager.h"
#include "race/presentation/IRaceAudioHUD_Manager.h"
#include "race/presentation/IRaceAudioWorld_Manager.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/WiringTable.h"

namespace {
// The race's managers, each none when absent.
struct RaceWiring {
    // The rows use this pointer without testing it, so it must be set; Connect fills it from its
    // reference argument.
    RaceManager* rm;
    RaceGameplay_Manager* gm;
    // The same object as gm when the game mode is the tutorial one, and null in other modes. Rows
    // that need it test it as well as gm.
    RaceGameplay_Manager_Tutorial* tm;
    IRaceHud_Manager* hud;
    IRaceCamera_Manager* cam;
    IRaceCameraEffects_Manager* fx;
    IRaceVisualsWorld_Manager* world;
    IRaceAudioHUD_Manager* ah;
    IRaceAudioWorld_Manager* aw;
    RaceInputs_Manager* in;
};
using Row = WiringRow<RaceWiring>;
using RM = RaceManager;
using GM = RaceGameplay_Manager;
using TM = RaceGameplay_Manager_Tutorial;
using HUD = IRaceHud_Manager;
using CAM = IRaceCamera_Manager;
using FX = IRaceCameraEffects_Manager;
using WORLD = IRaceVisualsWorld_Manager;
using AH = IRaceAudioHUD_Manager;
using AW = IRaceAudioWorld_Manager;
using IN = RaceInputs_Manager;

// The knock-down props go back where they were authored whenever a race initialises its game mode.
void ResetProps(const std::string&) {
    // Needs no object of its own, so its row connects it as a plain function. The string that the
    // event passes is not used.
    GameplayColProp_Controller::onInitializeRaceAction.Invoke();
}

// Builds a row from two lambdas without captures. They reach the managers only through x, so a row
// holds no pointer to a particular race and the same table can serve one race after another. The
// body is evaluated with on set to true to connect and false to take off.
#define ROW(id, cond, body) \
    Row { id, [](const RaceWiring& x) -> bool { return cond; }, [](const RaceWiring& x, bool on) { body; } }

// In the order the handlers of one event must run: the pause first reaches the HUD, then the HUD audio,
// then the game mode; the game mode's race start reaches the race, the world, the HUD and then the camera.
const std::vector<Row>& Rows() {
    // Built on the first call and reused by later races. A condition must name each optional
    // manager that its body dereferences: row 30 uses the tutorial manager and therefore tests
    // x.tm. Position in the list matters as much as the condition. The race end, for example, goes
    // to the race in row 11, then the world in 16, the HUD in 23, the camera in 35, the HUD audio
    // in 40 and the world audio in 41. The props row stands before row 24, so props are put back
    // before the HUD hears of the new game mode.
    static const std::vector<Row> rows = {
        ROW("1", x.hud, x.rm->onPauseAction.Connect(on, {x.hud, &HUD::OnPause})),
        ROW("2", x.hud, x.rm->onChangePlayerAiAction.Connect(on, {x.hud, &HUD::OnChangePlayerAI})),
        ROW("3", x.ah, x.rm->onPauseAction.Connect(on, {x.ah, &AH::OnPause})),
        ROW("4", x.gm, x.gm->onAllCarsReachedEndAction.Connect(on, &AudioPause::OnAllCarsReachedEnd)),
        ROW("5", x.gm, x.gm->onReselectCarAction.Connect(on, {x.rm, &RM::OnReselectCar})),
        ROW("6", x.gm, x.rm->onPauseAction.Connect(on, {x.gm, &GM::OnPause})),
        ROW("7", x.gm, x.gm->onSetTimeScaleAction.Connect(on, {x.rm, &RM::Set_TimeScale})),
        ROW("8", x.gm, Provide(x.gm->Return_TimeScaleFunc, on, {x.rm, &RM::Return_TimeScale})),
        ROW("9", x.gm, x.gm->onRaceStartAction.Connect(on, {x.rm, &RM::OnRaceStart})),
        ROW("10", x.gm, x.gm->onPlayerReachedEndAction.Connect(on, {x.rm, &RM::OnPlayerReachEnd})),
        ROW("11", x.gm, x.gm->onOpenRaceEndAction.Connect(on, {x.rm, &RM::OnOpenRaceEnd})),
        ROW("props", x.gm, x.gm->onInitializeGameModeAction.Connect(on, &ResetProps)),
        ROW("12", x.gm && x.world, x.gm->onAllCarsReachedEndAction.Connect(on, {x.world, &WORLD::OnAllCarsReachEnd})),
        ROW("13", x.gm && x.world, x.gm->onRaceStartAction.Connect(on, {x.world, &WORLD::OnRaceStart})),
        ROW("14", x.gm && x.world,
            x.gm->stepRaceCountdownTimerAction.Connect(on, {x.world, &WORLD::StepRaceCountdownTimer})),
        ROW("15", x.gm && x.world, x.gm->onCloseFinishStartAction.Connect(on, {x.world, &WORLD::OnCloseFinishStart})),
        ROW("16", x.gm && x.world, x.gm->onOpenRaceEndAction.Connect(on, {x.world, &WORLD::OnOpenRaceEnd})),
        ROW("17", x.gm && x.hud, x.gm->onRaceStartAction.Connect(on, {x.hud, &HUD::OnRaceStart})),
        ROW("18", x.gm && x.hud, x.gm->onPlayerReachedEndAction.Connect(on, {x.hud, &HUD::OnPlayerReachEnd})),
        ROW("19", x.gm && x.hud, x.gm->stepRaceTimeAction.Connect(on, {x.hud, &HUD::StepRaceTime})),
        ROW("20", x.gm && x.hud,
            x.gm->stepRaceCountdownTimerAction.Connect(on, {x.hud, &HUD::StepRaceCountdownTimer})),
        ROW("21", x.gm && x.hud, x.gm->onAllCarsReachedEndActionB.Connect(on, {x.hud, &HUD::OnAllCarsReachedEnd})),
        ROW("22", x.gm && x.hud, x.gm->onCloseFinishStartAction.Connect(on, {x.hud, &HUD::OnCloseFinishStart})),
        ROW("23", x.gm && x.hud, x.gm->onOpenRaceEndAction.Connect(on, {x.hud, &HUD::OnOpenRaceEnd})),
        ROW("24", x.gm && x.hud,
            x.gm->onInitializeGameModeAction.Connect(on, {x.hud, &HUD::OnInitializeGameMode})),
        ROW("25", x.gm && x.hud, x.gm->onCarDestroyedAction.Connect(on, {x.hud, &HUD::OnCarDestroy})),
        ROW("26", x.gm && x.hud,
            x.gm->onStarsPointsDifference.Connect(on, {x.hud, &HUD::OnStarsPointsDifference})),
        ROW("27", x.gm && x.hud && x.tm, x.tm->onInitializeTutorial.Connect(on, {x.hud, &HUD::OnInitializeTutorial})),
        ROW("28", x.gm && x.hud && x.tm, x.tm->onStartTutorialPhase.Connect(on, {x.hud, &HUD::OnStartTutorialPhase})),
        ROW("29", x.gm && x.hud && x.tm, x.tm->onEndTutorialPhase.Connect(on, {x.hud, &HUD::OnEndTutorialPhase})),
        ROW("30", x.gm && x.hud && x.tm, x.tm->checkFPSAction.Connect(on, {x.rm, &RM::OnCheckTutorialFPS})),
        ROW("31", x.gm && x.cam, Provide(IRaceHUDCar_Controller::Return_CameraPivot, on, {x.cam, &CAM::Return_CameraPivot})),
        ROW("32", x.gm && x.cam,
            x.gm->stepRaceCountdownTimerAction.Connect(on, {x.cam, &CAM::StepRaceCountdownTimer})),
        ROW("33", x.gm && x.cam, x.gm->onRaceStartAction.Connect(on, {x.cam, &CAM::OnStartRace})),
        ROW("34", x.gm && x.cam, x.gm->onCloseFinishStartAction.Connect(on, {x.cam, &CAM::OnCloseFinishStart})),
        ROW("35", x.gm && x.cam, x.gm->onOpenRaceEndAction.Connect(on, {x.cam, &CAM::OnPlayerReachedEnd})),
        ROW("36", x.gm && x.cam,
            x.gm->onGameplaySlowdownEndAction.Connect(on, {x.cam, &CAM::OnGameplaySlowdownEnd})),
        ROW("37", x.gm && x.cam && x.tm, x.tm->onStartTutorialPhase.Connect(on, {x.cam, &CAM::OnStartTutorialPhase})),
        ROW("38", x.gm && x.cam && x.tm, x.tm->onEndTutorialPhase.Connect(on, {x.cam, &CAM::OnEndTutorialPhase})),
        ROW("39", x.gm && x.ah, x.gm->onCloseFinishStartAction.Connect(on, {x.ah, &AH::OnCloseFinishStart})),
        ROW("40", x.gm && x.ah, x.gm->onOpenRaceEndAction.Connect(on, {x.ah, &AH::OnOpenRaceEnd})),
        ROW("41", x.gm && x.aw, x.gm->onOpenRaceEndAction.Connect(on, {x.aw, &AW::OnOpenRaceEnd})),
        ROW("42", x.hud, x.hud->onButtonCall_PauseAction.Connect(on, {x.rm, &RM::Invoke_SummonPauseGame})),
        ROW("43", x.hud, x.hud->onButtonCall_ChangePositionAction.Connect(on, {x.rm, &RM::OnChangeCamera})),
        ROW("44", x.hud, x.hud->onButtonCall_ChangeAi.Connect(on, {x.rm, &RM::OnChangeAI})),
        ROW("45", x.hud, x.hud->onButtonCall_ChangeInputMode.Connect(on, {x.rm, &RM::OnInputMode})),
        ROW("46", x.hud, x.hud->onTutorialCrashElementAction.Connect(on, {x.rm, &RM::OnElementCrashConfirm})),
        ROW("47", x.hud, x.hud->onButtonCall_EndRaceAction.Connect(on, {x.rm, &RM::Invoke_EndRaceTap})),
        ROW("48", x.hud, x.hud->onButtonCall_ResumeAction.Connect(on, {x.rm, &RM::Invoke_SummonResumeGame})),
        ROW("49", x.hud, x.hud->onButtonCall_RestartAction.Connect(on, {x.rm, &RM::Invoke_RestartGame})),
        ROW("50", x.hud, x.hud->onButtonCall_SettingsAction.Connect(on, {x.rm, &RM::Invoke_SettingsGame})),
        ROW("51", x.hud, x.hud->onButtonCall_QuitAction.Connect(on, {x.rm, &RM::Invoke_QuitGame})),
        ROW("52", x.hud, x.hud->onCompleteCinematicEndAnim.Connect(on, {x.rm, &RM::OnCompleteCinematicEndAnim})),
        ROW("53", x.hud && x.in,
            Provide(x.in->playerPressLeftSteerButton, on, {x.hud, &HUD::Return_PlayerPressLeftSteerButton})),
        ROW("54", x.hud && x.in,
            Provide(x.in->playerPressRightSteerButton, on, {x.hud, &HUD::Return_PlayerPressRightSteerButton})),
        ROW("55", x.hud && x.in,
            Provide(x.in->playerPressLeftThrottleButton, on, {x.hud, &HUD::Return_PlayerPressLeftThrottleButton})),
        ROW("56", x.hud && x.in,
            Provide(x.in->playerPressRightThrottleButton, on, {x.hud, &HUD::Return_PlayerPressRightThrottleButton})),
        ROW("57", x.hud && x.in,
            Provide(x.in->playerPressLeftBrakeButton, on, {x.hud, &HUD::Return_PlayerPressLeftBrakeButton})),
        ROW("58", x.hud && x.in,
            Provide(x.in->playerPressRightBrakeButton, on, {x.hud, &HUD::Return_PlayerPressRightBrakeButton})),
        ROW("59", x.hud && x.in,
            Provide(x.in->playerPressLeftSkillButton, on, {x.hud, &HUD::Return_PlayerPressLeftNitroButton})),
        ROW("60", x.hud && x.in,
            Provide(x.in->playerPressRightSkillButton, on, {x.hud, &HUD::Return_PlayerPressRightNitroButton})),
        ROW("61", x.hud && x.cam, x.hud->onRaceEndCanvasActivate.Connect(on, {x.cam, &CAM::OnOpenRaceEndCanvas})),
        // Without a HUD there is no end screen to tap: the race ends when every car has.
        ROW("62", !x.hud && x.gm, x.gm->onAllCarsReachedEndAction.Connect(on, {x.rm, &RM::Invoke_EndRaceTap})),
        ROW("63", x.world && x.fx,
            ILightEnviroment_Manager::onSpecialEffectAction.Connect(on, {x.fx, &FX::OnSpecialEffect})),
        ROW("64", x.in && x.cam, x.in->onAccelerometerAngleAction.Connect(on, {x.cam, &CAM::OnAccelerometerAngle})),
    };
    return rows;
}
#undef ROW
}  // namespace

// The managers must exist by now, because the rows look at which ones are there; one created
// afterwards gets no connections from this call. RunPipelineAsync calls it after CreateManagers
// and the asset loading, and before RaceManager::Initialize, so events raised during
// initialisation already find their handlers.
void RaceConnections::RaceConnections_Subscribe(RaceManager& rm) {
    RaceManager::CrashlyticsState(RaceManager::RACE_LOADING, "connectionsSubscribe");
    Connect(rm, true);
}

// The wiring is read from the race again here, so a manager released earlier would appear as null
// in the row conditions. Deactivate calls this while the race object still exists. Rows 31 and 63
// show why it cannot be left out: they reach static members of IRaceHUDCar_Controller and
// ILightEnviroment_Manager, which live on after the camera objects they were given.
void RaceConnections::RaceConnections_Unsubscribe(RaceManager& rm) {
    Connect(rm, false);
}

void RaceConnections::Connect(RaceManager& rm, bool on) {
    // May be null. A dynamic_cast of a null pointer gives null too, so a race without a game mode
    // has neither gm nor tm, and the conditions that test them are false.
    RaceGameplay_Manager* gm = rm.raceGameplayManager.get();
    // Filled by position, so these values must stay in the order of RaceWiring's members; a member
    // added there needs its value at the same place here. The pointers are borrowed for this call
    // only, as the race keeps ownership.
    const RaceWiring x{&rm,
                       gm,
                       dynamic_cast<RaceGameplay_Manager_Tutorial*>(gm),
                       rm.raceHudManager.get(),
                       rm.raceCameraManager.get(),
                       rm.raceCameraEffectsManager.get(),
                       rm.raceVisualsWorldManager.get(),
                       rm.raceAudioHUDManager.get(),
                       rm.raceAudioWorldManager.get(),
                       rm.raceInputsManager.get()};
    Wire("race wiring", Rows(), x, on);
}
