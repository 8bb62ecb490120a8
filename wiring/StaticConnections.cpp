/*
 * Joins the static events and provider slots of some modules to static functions of others, so
 * this is the place where both ends of a link are named. Each link is a table row holding a
 * number, the two names as text, the kind of binding and a small function that makes the
 * connection. Initialize runs those functions in table order behind the shared `initialized` flag,
 * while the listing reads only the text and connects nothing. An event raised before Initialize
 * has run does not reach the handlers in this table.
 */
#include "wiring/StaticConnections.h"

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/demo/ChangeCar_Controller.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "meta/displays/crash_tutorial/CrashAnim.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/splash/MenuBase_Splash.h"
#include "online/vendor/VitalsCaller.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/general/RaceResultData.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/ParticlesController.h"
#include "race/race/RaceManager.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "shell/boot/GameManager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/general/MetaData.h"
#include "shell/launch/CreateRaceInitializeData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

namespace {
using B = StaticConnections::Binding;
using SU = SettingsUpdater;
using RM = RaceManager;
using MM = Meta_Manager;
using DM = Menu_Manager;
using CC = ChangeCar_Controller;
using TSD = TrackSelect_Manager_Demo;
using GM = Garage_Manager;
// The demo track select's four-argument race start, of the launcher's two overloads.
constexpr void (*kDemoRaceStart)(RaceConfig*, bool, std::vector<bool>, std::string) = &StartRace::InvokePlay;

// Stands between row 4's provider and the benchmark, returning the index as a plain int. The
// provider receives this function and not a number, so the level is worked out each time it is
// asked for and not fixed when the rows are connected. The row's text names the benchmark function
// behind it, not this helper.
int TargetGraphicsLevel() {
    return Benchmark_Config::Return_BenchmarkIndex();
}

// The functions in the rows capture nothing and touch an event only when called, so building the
// table at program start connects nothing. The compiler checks the code of a row but not its two
// names or its number, so a changed link needs its text changed by hand as well.
// StartRace::InvokePlay is overloaded and its bare address would be ambiguous: row 26 uses the
// typed four-argument constant, and row 34 casts to the version without arguments. Several events
// appear in more than one row, such as Menu_Manager.onChangeCarAction in rows 7, 8 and 9.
const std::vector<StaticConnections::Row> kRows = {
    {1, "CreateRaceInitializeData.Return_CarElementColor", B::Sets, "CarList_Config.Return_CarColor",
     [] { CreateRaceInitializeData::Return_CarElementColor.Set(&CarList_Config::Return_CarColor); }},
    {2, "GameManager.onProgressAction", B::Adds, "MenuBase_Splash.OnProgress",
     [] { GameManager::onProgressAction.Add(&MenuBase_Splash::OnProgress); }},
    {3, "SettingsData.return_DoBenchmark", B::Sets, "Benchmark_Config.Return_DoBenchmark",
     [] { SettingsData::return_DoBenchmark.Set(&Benchmark_Config::Return_DoBenchmark); }},
    {4, "SettingsData.return_TargetGraphicsLevel", B::Sets, "Benchmark_Config.Return_BenchmarkIndex",
     [] { SettingsData::return_TargetGraphicsLevel.Set(&TargetGraphicsLevel); }},
    {5, "Menu_Manager.menuStateAction", B::Adds, "Garage_Manager.Menu_EnableVisualGarage",
     [] { DM::menuStateAction.Add(&GM::Menu_EnableVisualGarage); }},
    {6, "Menu_Manager.returnButtonAction", B::Adds, "Garage_Manager.Menu_ReturnButton",
     [] { DM::returnButtonAction.Add(&GM::Menu_ReturnButton); }},
    {7, "Menu_Manager.onChangeCarAction", B::Adds, "Garage_Manager.Menu_ChangeCar",
     [] { DM::onChangeCarAction.Add(&GM::Menu_ChangeCar); }},
    {8, "Menu_Manager.onChangeCarAction", B::Adds, "ChangeCar_Controller.Garage_UpdateSelectedCarText",
     [] { DM::onChangeCarAction.Add(&CC::Garage_UpdateSelectedCarText); }},
    {9, "Menu_Manager.onChangeCarAction", B::Adds, "TrackSelect_Manager_Demo.Garage_OnCarChange",
     [] { DM::onChangeCarAction.Add(&TSD::Garage_OnCarChange); }},
    {10, "ChangeCar_Controller.onCarChangeButtonPressAction", B::Adds, "Menu_Manager.ShowCar_ChangeCar",
     [] { CC::onCarChangeButtonPressAction.Add(&DM::ShowCar_ChangeCar); }},
    {11, "TrackSelect_Manager_Demo.onCarChangeButtonPressAction", B::Adds, "Menu_Manager.ShowCar_ChangeCar",
     [] { TSD::onCarChangeButtonPressAction.Add(&DM::ShowCar_ChangeCar); }},
    {12, "SettingsUpdater.updateTargetFrameRateAction", B::Adds, "GameManager.UpdateTargetFrameRate",
     [] { SU::updateTargetFrameRateAction.Add(&GameManager::UpdateTargetFrameRate); }},
    {13, "SettingsUpdater.updateVisualizeTrackGuideLineAction", B::Adds, "TrackLine.Set_TrackGuideLineState_Global",
     [] { SU::updateVisualizeTrackGuideLineAction.Add(&TrackLine::Set_TrackGuideLineState_Global); }},
    {14, "SettingsUpdater.onCarParticlesActiveAction", B::Adds,
     "ParticlesController.Global_OnCarParticleSystemChange",
     [] { SU::onCarParticlesActiveAction.Add(&ParticlesController::Global_OnCarParticleSystemChange); }},
    {15, "SettingsUpdater.onWorldParticlesActiveAction", B::Adds,
     "ParticlesController.Global_OnWorldParticleSystemChange",
     [] { SU::onWorldParticlesActiveAction.Add(&ParticlesController::Global_OnWorldParticleSystemChange); }},
    {16, "SettingsUpdater.onCameraParticlesActiveAction", B::Adds,
     "ParticlesController.Global_OnCameraParticleSystemChange",
     [] {
         // Car, world and camera particles each have their own event and their own handler (rows
         // 14 to 16), and the quality level reaches the same controller through row 17.
         SU::onCameraParticlesActiveAction.Add(&ParticlesController::Global_OnCameraParticleSystemChange);
     }},
    {17, "SettingsUpdater.onQualityLevelAction", B::Adds, "ParticlesController.OnQualityLevel",
     [] { SU::onQualityLevelAction.Add(&ParticlesController::OnQualityLevel); }},
    {18, "SettingsUpdater.onShadowActiveAction", B::Adds,
     "CarVisualsModel_Controller.OnAOModelEnableStateChange",
     [] { SU::onShadowActiveAction.Add(&CarVisualsModel_Controller::OnAOModelEnableStateChange); }},
    {19, "SettingsUpdater.onInputModeAction", B::Adds, "Canvas_Input.UpdateSteeringUI",
     [] { SU::onInputModeAction.Add(&Canvas_Input::UpdateSteeringUI); }},
    {20, "SettingsUpdater.onShowElementUI", B::Adds, "RaceHud_Manager.OnShowElementUI",
     [] { SU::onShowElementUI.Add(&RaceHud_Manager::OnShowElementUI); }},
    {21, "SettingsUpdater.onModifyPPAction", B::Adds, "RaceVisualsWorld_Manager.UpdatePP",
     [] { SU::onModifyPPAction.Add(&RaceVisualsWorld_Manager::UpdatePP); }},
    {22, "SettingsUpdater.onModifyPPAction", B::Adds, "RaceInputs_Manager.OnModifyPP",
     [] { SU::onModifyPPAction.Add(&RaceInputs_Manager::OnModifyPP); }},
    {23, "SettingsUpdater.onQualityLevelAction", B::Adds, "RaceCamera_Manager.UpdateQualityLevel",
     [] { SU::onQualityLevelAction.Add(&RaceCamera_Manager::UpdateQualityLevel); }},
    {24, "SettingsUpdater.onAutomaticBrakeAction", B::Adds, "Canvas_Input.UpdateSteeringUI",
     [] { SU::onAutomaticBrakeAction.Add(&Canvas_Input::UpdateSteeringUI); }},
    {25, "SettingsUpdater.onQualityLevelAction", B::Adds, "RaceVisualsWorld_Manager.OnQualityLevel",
     [] { SU::onQualityLevelAction.Add(&RaceVisualsWorld_Manager::OnQualityLevel); }},
    {26, "TrackSelect_Manager.initializeRaceAction", B::Adds, "StartRace.InvokePlay",
     [] { TrackSelect_Manager::initializeRaceAction.Add(kDemoRaceStart); }},
    {27, "TrackSelect_Manager_Demo.onSummonMenuPageAction", B::Adds, "Menu_Manager.Menu_TrackSelect_MenuPage",
     [] { TSD::onSummonMenuPageAction.Add(&DM::Menu_TrackSelect_MenuPage); }},
    {28, "TrackSelect_Manager_Demo.onSelectCarElementAction", B::Adds, "Garage_Manager.Menu_ChangeCarElement",
     [] { TSD::onSelectCarElementAction.Add(&GM::Menu_ChangeCarElement); }},
    {29, "TrackSelect_Manager_Demo.onEvolveCarActiom", B::Adds, "Garage_Manager.Menu_ChangeCarEvo",
     [] { TSD::onEvolveCarActiom.Add(&GM::Menu_ChangeCarEvo); }},
    {30, "TrackSelect_Manager_Demo.Return_CarSprite", B::Sets, "LoadRace.Return_UnitSprite",
     [] { TSD::Return_CarSprite.Set(&LoadRace::Return_UnitSprite); }},
    {31, "RowView_StageSelect.onPlayAction", B::Adds, "TrackSelect_Manager_Demo.Menu_OnSelectStage",
     [] { RowView_StageSelect::onPlayAction.Add(&TSD::Menu_OnSelectStage); }},
    {32, "MetaData.onDataCreatedAction", B::Adds, "Meta_Manager.OnDataCreated",
     [] { MetaData::onDataCreatedAction.Add(&MM::OnDataCreated); }},
    // A provider holds one function: setting it replaces an earlier one.
    {33, "Meta_Manager.onStartRaceFunc", B::Adds, "StartRace.InvokePlayA",
     [] { MM::onStartRaceFunc.Set(&StartRace::InvokePlayA); }},
    {34, "Meta_Manager.onStartRaceAction", B::Adds, "StartRace.InvokePlay",
     [] { MM::onStartRaceAction.Add(static_cast<void (*)()>(&StartRace::InvokePlay)); }},
    {35, "Meta_Manager.onStartEndAction", B::Adds, "RaceManager.OnStartEnd",
     [] { MM::onStartEndAction.Add(&RM::OnStartEnd); }},
    {36, "Meta_Manager.onGainedNitroAction", B::Adds, "LoadRace.OnGainNitro",
     [] { MM::onGainedNitroAction.Add(&LoadRace::OnGainNitro); }},
    {37, "LoadRace.onRaceLoaded", B::Adds, "Meta_Manager.OnRaceLoaded",
     [] { LoadRace::onRaceLoaded.Add(&MM::OnRaceLoaded); }},
    {38, "LoadRace.onRaceQuit", B::Adds, "Meta_Manager.OnRaceQuit", [] { LoadRace::onRaceQuit.Add(&MM::OnRaceQuit); }},
    {39, "RaceManager.onOpenRaceEndAction", B::Adds, "Meta_Manager.OnOpenRaceEnd",
     [] { RM::onOpenRaceEndAction.Add(&MM::OnOpenRaceEnd); }},
    {40, "RaceManager.onRaceSettingsAction", B::Adds, "Meta_Manager.OnRaceSettings",
     [] { RM::onRaceSettingsAction.Add(&MM::OnRaceSettings); }},
    {41, "CarSkill_Active_Nitro.onNotEnoughBoosts", B::Adds, "Meta_Manager.OnNotEnoughBoosts",
     [] { CarSkill_Active_Nitro::onNotEnoughBoosts.Add(&MM::OnNotEnoughBoosts); }},
    {42, "CarSkill_Active_Nitro.onUsedBoost", B::Adds, "Meta_Manager.OnUsedNitroBoost",
     [] { CarSkill_Active_Nitro::onUsedBoost.Add(&MM::OnUsedNitroBoost); }},
    {43, "CarDisplay_Manager.Return_ElementColor", B::Sets, "CarList_Config.Return_CarColor",
     [] { CarDisplay_Manager::Return_ElementColor.Set(&CarList_Config::Return_CarColor); }},
    {44, "Garage_Manager.onShowMenuUiAction", B::Adds, "Menu_Manager.Garage_ShowUi",
     [] { GM::onShowMenuUiAction.Add(&DM::Garage_ShowUi); }},
    {45, "Garage_Manager.onCarChangeButtonAction", B::Adds, "ChangeCar_Controller.Garage_CarChangeButtons_UpdateUI",
     [] { GM::onCarChangeButtonAction.Add(&CC::Garage_CarChangeButtons_UpdateUI); }},
    {46, "Garage_Manager.onInvertCarSwapButtonsAction", B::Adds, "ChangeCar_Controller.Garage_InvertCarSwapButtons",
     [] { GM::onInvertCarSwapButtonsAction.Add(&CC::Garage_InvertCarSwapButtons); }},
    {47, "RaceManager.onRaceAbandonQuitAction", B::Adds, "LoadRace.OnRaceAbandonQuit",
     [] { RM::onRaceAbandonQuitAction.Add(&LoadRace::OnRaceAbandonQuit); }},
    {48, "RaceManager.onRaceCompleteQuitAction", B::Adds, "LoadRace.OnRaceCompleteQuit",
     [] { RM::onRaceCompleteQuitAction.Add(&LoadRace::OnRaceCompleteQuit); }},
    {49, "RaceManager.onRaceRestartAction", B::Adds, "LoadRace.OnRaceRestart",
     [] { RM::onRaceRestartAction.Add(&LoadRace::OnRaceRestart); }},
    {50, "RaceManager.onRaceCompleteQuitAction", B::Adds, "RaceResultData.InvokeAddRaceData",
     [] { RM::onRaceCompleteQuitAction.Add(&RaceResultData::InvokeAddRaceData); }},
    {51, "RaceManager.onActivateRaceAction", B::Adds, "SettingsUpdater.OnActivateRace",
     [] { RM::onActivateRaceAction.Add(&SU::OnActivateRace); }},
    {52, "RaceManager.onRaceDeactivateAction", B::Adds, "SettingsUpdater.OnActivateGarage",
     [] { RM::onRaceDeactivateAction.Add(&SU::OnActivateGarage); }},
    {53, "RaceManager.onRaceCompleteQuitAction", B::Adds, "GameManager.OnRaceCompleteQuit",
     [] { RM::onRaceCompleteQuitAction.Add(&GameManager::OnRaceCompleteQuit); }},
    {54, "RaceManager.onRaceAbandonQuitAction", B::Adds, "GameManager.OnRaceAbandonQuit",
     [] { RM::onRaceAbandonQuitAction.Add(&GameManager::OnRaceAbandonQuit); }},
    {55, "RaceVisualsWorld_Manager.onSceneLoaded", B::Adds, "VitalsCaller.Set_SceneInfo",
     [] { RaceVisualsWorld_Manager::onSceneLoaded.Add(&VitalsCaller::Set_SceneInfo); }},
    {56, "RaceGameplay_Manager_Tutorial.onStartTutorialPhaseGlobal", B::Adds, "CrashAnim.OnStartTutorialPhase",
     [] { RaceGameplay_Manager_Tutorial::onStartTutorialPhaseGlobal.Add(&CrashAnim::OnStartTutorialPhase); }},
    {57, "RaceGameplay_Manager_Tutorial.onEndTutorialPhaseGlobal", B::Adds, "CrashAnim.OnEndTutorialPhase",
     [] { RaceGameplay_Manager_Tutorial::onEndTutorialPhaseGlobal.Add(&CrashAnim::OnEndTutorialPhase); }},
    {58, "RaceGameplay_Manager_Tutorial.onDeactivateTutorial", B::Adds, "CrashAnim.OnDeactivateTutorial",
     [] { RaceGameplay_Manager_Tutorial::onDeactivateTutorial.Add(&CrashAnim::OnDeactivateTutorial); }},
    {59, "Audio_System.onWorldAudioSourceCreated", B::Adds, "RaceAudioWorld_Manager.OnWorldAudioSourceCreated",
     [] { Audio_System::onWorldAudioSourceCreated.Add(&RaceAudioWorld_Manager::OnWorldAudioSourceCreated); }},
    {60, "AssetBundles_System.action", B::Adds, "GameObjectPool_System.CleanNullPrefabs",
     [] { AssetBundles_System::action.Add(&GameObjectPool_System::CleanNullPrefabs); }},
    {61, "BakedLight_System.onSetEnviroment", B::Adds, "RaceVisualsWorld_Manager.OnSetLightEnviroment",
     [] { BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment); }},
};
}  // namespace

// Lends the table itself, not a copy, and it stays valid until the program's static objects are
// destroyed. It must not be called from another source file's static initialisation, because the
// table may not have been built yet. Calling a row's connect function through this reference
// bypasses the `initialized` flag, so Initialize would make that link again.
const std::vector<StaticConnections::Row>& StaticConnections::Return_Rows() {
    return kRows;
}

void StaticConnections::Initialize() {
    // Adding is not harmless to repeat: a second pass would add the same handlers again, so a call
    // made while the flag is up must leave before the loop.
    if (initialized) return;
    // Raised before the rows run and not after, so a nested call made while they are being
    // connected returns at once instead of starting a second pass.
    initialized = true;
    // Calls the bar directly because GameManager.onProgressAction gets its splash handler only
    // from row 2, which has not run yet. The three arguments select the overload that takes a fill
    // amount, so the 0 means an empty bar and not a hidden one.
    ProgressBar_Controller::Do_Define_LoadingProgress(0, "Initializing Game", "Static Connections");
    // Rows run from first to last by their place in the table; `number` plays no part in the
    // order. Handlers that share an event are therefore added in table order:
    // RaceManager.onRaceCompleteQuitAction gets LoadRace (row 48), then RaceResultData (row 50),
    // then GameManager (row 53). Moving a row changes that sequence.
    for (const Row& row : kRows) row.connect();
}

void StaticConnections::Unsubscribe() {
    initialized = false;
    BakedLight_System::onSetEnviroment.Clear();
}

// Describes the table as written, not the live state of the events, so it gives the same lines
// before and after Initialize. The first line reads "1.
// CreateRaceInitializeData.Return_CarElementColor sets CarList_Config.Return_CarColor": the event
// or provider stands on the left and the function it receives on the right.
std::vector<std::string> StaticConnections::Return_Listing() {
    std::vector<std::string> lines;
    // The verb comes from the row's binding field and the names from its text; the connect
    // function is neither called nor examined. Numbers are printed as stored, so a row inserted in
    // the middle needs the later ones renumbered by hand to keep the listing consecutive.
    for (const Row& row : kRows)
        lines.push_back(std::to_string(row.number) + ". " + row.event +
                        (row.binding == Binding::Adds ? " adds " : " sets ") + row.handler);
    return lines;
}
