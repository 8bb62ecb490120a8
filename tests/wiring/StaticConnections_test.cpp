// The global wiring table: the rows present in their order, each event reaching its handlers, a second
// Initialize adding nothing, and the quit emptying only the baked-lighting event.

#include "meta/splash/MenuBase_Splash.h"
#include "wiring/StaticConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/LightmapSettings.h"
#include "engine/sdk/PerformanceTuner.h"
#include "meta/demo/ChangeCar_Controller.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/data/Meta_Config.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "shell/general/DemoData.h"
#include "shell/launch/CreateRaceInitializeData.h"
#include "meta/displays/crash_tutorial/CrashAnim.h"
#include "online/vendor/VitalsCaller.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/general/RaceResultData.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/RaceManager.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "shell/boot/GameManager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/support/TestSupport.h"
#include "race/presentation/AudioPause.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

namespace {

using SU = SettingsUpdater;

// Starts at -1, a value the test never sends, so that reading 72 later shows the event arrived. It
// sits at namespace scope because the two lambdas of the splash case capture nothing: one raises
// the event, the other reads this variable.
float splashProgress = -1;
void RecordSplashProgress(float progress) { splashProgress = progress; }

// How many handlers each event of the table holds now, by the table's event name.
std::map<std::string, size_t> Counts() {
    // The keys have to match the table's event names letter for letter, since the whole map is
    // compared with one built from the rows. An event listed here without a row shows up as an
    // extra entry, and a row whose event is missing here shows up as a lacking one, so a new event
    // in the table needs a new entry. Meta_Manager.onStartRaceFunc is tested as a single callable
    // instead of being asked for a count, so it gives 1 when set and 0 when not. The events that
    // the table sets as providers are left out.
    return {
        {"GameManager.onProgressAction", GameManager::onProgressAction.Count()},
        {"SettingsUpdater.updateTargetFrameRateAction", SU::updateTargetFrameRateAction.Count()},
        {"SettingsUpdater.updateVisualizeTrackGuideLineAction", SU::updateVisualizeTrackGuideLineAction.Count()},
        {"SettingsUpdater.onCarParticlesActiveAction", SU::onCarParticlesActiveAction.Count()},
        {"SettingsUpdater.onWorldParticlesActiveAction", SU::onWorldParticlesActiveAction.Count()},
        {"SettingsUpdater.onCameraParticlesActiveAction", SU::onCameraParticlesActiveAction.Count()},
        {"SettingsUpdater.onQualityLevelAction", SU::onQualityLevelAction.Count()},
        {"SettingsUpdater.onShadowActiveAction", SU::onShadowActiveAction.Count()},
        {"SettingsUpdater.onModifyPPAction", SU::onModifyPPAction.Count()},
        {"SettingsUpdater.onInputModeAction", SU::onInputModeAction.Count()},
        {"SettingsUpdater.onShowElementUI", SU::onShowElementUI.Count()},
        {"SettingsUpdater.onAutomaticBrakeAction", SU::onAutomaticBrakeAction.Count()},
        {"RaceManager.onRaceCompleteQuitAction", RaceManager::onRaceCompleteQuitAction.Count()},
        {"RaceManager.onActivateRaceAction", RaceManager::onActivateRaceAction.Count()},
        {"RaceManager.onRaceDeactivateAction", RaceManager::onRaceDeactivateAction.Count()},
        {"RaceManager.onRaceAbandonQuitAction", RaceManager::onRaceAbandonQuitAction.Count()},
        {"RaceVisualsWorld_Manager.onSceneLoaded", RaceVisualsWorld_Manager::onSceneLoaded.Count()},
        {"RaceManager.onRaceRestartAction", RaceManager::onRaceRestartAction.Count()},
        {"AssetBundles_System.action", AssetBundles_System::action.Count()},
        {"Audio_System.onWorldAudioSourceCreated", Audio_System::onWorldAudioSourceCreated.Count()},
        {"RaceGameplay_Manager_Tutorial.onStartTutorialPhaseGlobal",
         RaceGameplay_Manager_Tutorial::onStartTutorialPhaseGlobal.Count()},
        {"RaceGameplay_Manager_Tutorial.onEndTutorialPhaseGlobal",
         RaceGameplay_Manager_Tutorial::onEndTutorialPhaseGlobal.Count()},
        {"RaceGameplay_Manager_Tutorial.onDeactivateTutorial", RaceGameplay_Manager_Tutorial::onDeactivateTutorial.Count()},
        {"BakedLight_System.onSetEnviroment", BakedLight_System::onSetEnviroment.Count()},
        {"MetaData.onDataCreatedAction", MetaData::onDataCreatedAction.Count()},
        {"Meta_Manager.onStartRaceFunc", Meta_Manager::onStartRaceFunc ? 1u : 0u},
        {"Meta_Manager.onStartRaceAction", Meta_Manager::onStartRaceAction.Count()},
        {"Meta_Manager.onStartEndAction", Meta_Manager::onStartEndAction.Count()},
        {"Meta_Manager.onGainedNitroAction", Meta_Manager::onGainedNitroAction.Count()},
        {"LoadRace.onRaceLoaded", LoadRace::onRaceLoaded.Count()},
        {"LoadRace.onRaceQuit", LoadRace::onRaceQuit.Count()},
        {"RaceManager.onOpenRaceEndAction", RaceManager::onOpenRaceEndAction.Count()},
        {"RaceManager.onRaceSettingsAction", RaceManager::onRaceSettingsAction.Count()},
        {"CarSkill_Active_Nitro.onNotEnoughBoosts", CarSkill_Active_Nitro::onNotEnoughBoosts.Count()},
        {"CarSkill_Active_Nitro.onUsedBoost", CarSkill_Active_Nitro::onUsedBoost.Count()},
        {"Menu_Manager.menuStateAction", Menu_Manager::menuStateAction.Count()},
        {"Menu_Manager.returnButtonAction", Menu_Manager::returnButtonAction.Count()},
        {"Menu_Manager.onChangeCarAction", Menu_Manager::onChangeCarAction.Count()},
        {"ChangeCar_Controller.onCarChangeButtonPressAction", ChangeCar_Controller::onCarChangeButtonPressAction.Count()},
        {"TrackSelect_Manager_Demo.onCarChangeButtonPressAction",
         TrackSelect_Manager_Demo::onCarChangeButtonPressAction.Count()},
        {"TrackSelect_Manager.initializeRaceAction", TrackSelect_Manager::initializeRaceAction.Count()},
        {"TrackSelect_Manager_Demo.onSummonMenuPageAction", TrackSelect_Manager_Demo::onSummonMenuPageAction.Count()},
        {"TrackSelect_Manager_Demo.onSelectCarElementAction", TrackSelect_Manager_Demo::onSelectCarElementAction.Count()},
        {"TrackSelect_Manager_Demo.onEvolveCarActiom", TrackSelect_Manager_Demo::onEvolveCarActiom.Count()},
        {"RowView_StageSelect.onPlayAction", RowView_StageSelect::onPlayAction.Count()},
        {"Garage_Manager.onShowMenuUiAction", Garage_Manager::onShowMenuUiAction.Count()},
        {"Garage_Manager.onCarChangeButtonAction", Garage_Manager::onCarChangeButtonAction.Count()},
        {"Garage_Manager.onInvertCarSwapButtonsAction", Garage_Manager::onInvertCarSwapButtonsAction.Count()},
    };
}

// The wiring lives in static members, so it outlasts a single test and the fixture wipes it on
// both sides of each one. A test then calls StaticConnections::Initialize itself, or reads
// Return_Rows without wiring anything. Tests that wire raise an event at its source and look at
// the far end: a static flag, a component, a file, a log line or the menu stack. Many static
// instance pointers are aimed at objects local to a test, so such a test has to detach them before
// it returns.
class StaticConnectionsTest : public testing_support::EngineTest {
protected:
    // Clear runs before the pipeline manager is initialised, so a test starts from emptied events
    // and a lowered flag even if an earlier user of the same process left handlers behind.
    void SetUp() override {
        EngineTest::SetUp();
        Clear();
        CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::Initialize();
    }
    // The handlers and the settings and demo records go first, while the base fixture's
    // environment still stands; the base tears down last, in the reverse of the order in SetUp.
    void TearDown() override {
        Clear();
        EngineTest::TearDown();
    }
    // An event that gains a row in the table must be emptied here too, directly or through its
    // class's Reset. Otherwise its handlers survive into the next test, whose Initialize adds to
    // them, and the counts no longer match the rows.
    static void Clear() {
        // The flag and the events have to be reset together. With the flag left true the next
        // Initialize would add nothing and the emptied events would stay silent; with the flag
        // lowered but the events left full, the next Initialize would add its handlers to the old
        // ones.
        StaticConnections::initialized = false;
        // This class, like LoadRace and Meta_Manager below, is cleared through its own Reset,
        // which is why its events don't appear one by one in this list.
        SU::Reset();
        GameManager::onProgressAction.Clear();
        // Not an event of the table but the one behind it: the splash test hangs its recording
        // function here, and it must not stay subscribed for the tests that follow.
        MenuBase_Splash::onProgress.Clear();
        RaceManager::onRaceCompleteQuitAction.Clear();
        RaceManager::onActivateRaceAction.Clear();
        RaceManager::onRaceDeactivateAction.Clear();
        RaceManager::onRaceAbandonQuitAction.Clear();
        RaceManager::onRaceRestartAction.Clear();
        LoadRace::Reset();
        AssetBundles_System::action.Clear();
        Audio_System::onWorldAudioSourceCreated.Clear();
        RaceVisualsWorld_Manager::onSceneLoaded.Clear();
        BakedLight_System::onSetEnviroment.Clear();
        // The providers are emptied as well, so that a test that finds one set knows the latest
        // Initialize did it.
        SettingsData::return_DoBenchmark.Clear();
        SettingsData::return_TargetGraphicsLevel.Clear();
        SettingsData::instance.reset();
        RaceGameplay_Manager_Tutorial::onStartTutorialPhaseGlobal.Clear();
        RaceGameplay_Manager_Tutorial::onEndTutorialPhaseGlobal.Clear();
        RaceGameplay_Manager_Tutorial::onDeactivateTutorial.Clear();
        CarDisplay_Manager::Return_ElementColor.Clear();
        MetaData::onDataCreatedAction.Clear();
        Meta_Manager::Reset();
        RaceManager::onOpenRaceEndAction.Clear();
        RaceManager::onRaceSettingsAction.Clear();
        CarSkill_Active_Nitro::onNotEnoughBoosts.Clear();
        CarSkill_Active_Nitro::onUsedBoost.Clear();
        TrackLine::onVisualizeLineChange.Clear();
        // A plain flag that a handler writes, not an event. It goes back to false so that the
        // guide-line case, which expects true, can't pass on a value left by an earlier test.
        TrackLine::visualizeLineGlobal = false;
        ClearDemoMenu();
    }
    // The stand-alone menu's events and hooks.
    static void ClearDemoMenu() {
        CreateRaceInitializeData::Return_CarElementColor.Clear();
        Menu_Manager::menuStateAction.Clear();
        Menu_Manager::returnButtonAction.Clear();
        Menu_Manager::onChangeCarAction.Clear();
        ChangeCar_Controller::onCarChangeButtonPressAction.Clear();
        // These three, and the track select's onCarChangeAction and onSelectStageAction below, are
        // not events of the table. The stand-alone menu test subscribes lambdas to them that hold
        // a reference to its local list, so they have to be emptied before anything raises them
        // again, or they would write to a list that no longer exists.
        ChangeCar_Controller::carChangeButtons_UpdateUI.Clear();
        ChangeCar_Controller::invertCarSwapButtons.Clear();
        ChangeCar_Controller::updateSelectedCarText.Clear();
        TrackSelect_Manager::initializeRaceAction.Clear();
        TrackSelect_Manager_Demo::onSummonMenuPageAction.Clear();
        TrackSelect_Manager_Demo::onSelectCarElementAction.Clear();
        TrackSelect_Manager_Demo::onEvolveCarActiom.Clear();
        TrackSelect_Manager_Demo::onCarChangeButtonPressAction.Clear();
        TrackSelect_Manager_Demo::onCarChangeAction.Clear();
        TrackSelect_Manager_Demo::onSelectStageAction.Clear();
        TrackSelect_Manager_Demo::Return_CarSprite.Clear();
        RowView_StageSelect::onPlayAction.Clear();
        Garage_Manager::onShowMenuUiAction.Clear();
        Garage_Manager::onCarChangeButtonAction.Clear();
        Garage_Manager::onInvertCarSwapButtonsAction.Clear();
        // Dropping the record keeps the chosen car of one test from being the starting car of the
        // next.
        DemoData::instance.reset();
    }
};

// Works on the table's description alone, without Initialize, so it needs no scene, settings or
// instances.
TEST_F(StaticConnectionsTest, TheRowsPresentInTableOrder) {
    // The lines are compared as text, so the number, the event, the word "adds" or "sets" and the
    // handler all count. Inserting, renaming or moving a row means editing this list as well. Row
    // 33 reads "adds" although its event is a single callable, and the other tests follow that
    // wording and count it among the added rows.
    const std::vector<std::string> expected = {
        "1. CreateRaceInitializeData.Return_CarElementColor sets CarList_Config.Return_CarColor",
        "2. GameManager.onProgressAction adds MenuBase_Splash.OnProgress",
        "3. SettingsData.return_DoBenchmark sets Benchmark_Config.Return_DoBenchmark",
        "4. SettingsData.return_TargetGraphicsLevel sets Benchmark_Config.Return_BenchmarkIndex",
        "5. Menu_Manager.menuStateAction adds Garage_Manager.Menu_EnableVisualGarage",
        "6. Menu_Manager.returnButtonAction adds Garage_Manager.Menu_ReturnButton",
        "7. Menu_Manager.onChangeCarAction adds Garage_Manager.Menu_ChangeCar",
        "8. Menu_Manager.onChangeCarAction adds ChangeCar_Controller.Garage_UpdateSelectedCarText",
        "9. Menu_Manager.onChangeCarAction adds TrackSelect_Manager_Demo.Garage_OnCarChange",
        "10. ChangeCar_Controller.onCarChangeButtonPressAction adds Menu_Manager.ShowCar_ChangeCar",
        "11. TrackSelect_Manager_Demo.onCarChangeButtonPressAction adds Menu_Manager.ShowCar_ChangeCar",
        "12. SettingsUpdater.updateTargetFrameRateAction adds GameManager.UpdateTargetFrameRate",
        "13. SettingsUpdater.updateVisualizeTrackGuideLineAction adds TrackLine.Set_TrackGuideLineState_Global",
        "14. SettingsUpdater.onCarParticlesActiveAction adds "
        "ParticlesController.Global_OnCarParticleSystemChange",
        "15. SettingsUpdater.onWorldParticlesActiveAction adds "
        "ParticlesController.Global_OnWorldParticleSystemChange",
        "16. SettingsUpdater.onCameraParticlesActiveAction adds "
        "ParticlesController.Global_OnCameraParticleSystemChange",
        "17. SettingsUpdater.onQualityLevelAction adds ParticlesController.OnQualityLevel",
        "18. SettingsUpdater.onShadowActiveAction adds CarVisualsModel_Controller.OnAOModelEnableStateChange",
        "19. SettingsUpdater.onInputModeAction adds Canvas_Input.UpdateSteeringUI",
        "20. SettingsUpdater.onShowElementUI adds RaceHud_Manager.OnShowElementUI",
        "21. SettingsUpdater.onModifyPPAction adds RaceVisualsWorld_Manager.UpdatePP",
        "22. SettingsUpdater.onModifyPPAction adds RaceInputs_Manager.OnModifyPP",
        "23. SettingsUpdater.onQualityLevelAction adds RaceCamera_Manager.UpdateQualityLevel",
        "24. SettingsUpdater.onAutomaticBrakeAction adds Canvas_Input.UpdateSteeringUI",
        "25. SettingsUpdater.onQualityLevelAction adds RaceVisualsWorld_Manager.OnQualityLevel",
        "26. TrackSelect_Manager.initializeRaceAction adds StartRace.InvokePlay",
        "27. TrackSelect_Manager_Demo.onSummonMenuPageAction adds Menu_Manager.Menu_TrackSelect_MenuPage",
        "28. TrackSelect_Manager_Demo.onSelectCarElementAction adds Garage_Manager.Menu_ChangeCarElement",
        "29. TrackSelect_Manager_Demo.onEvolveCarActiom adds Garage_Manager.Menu_ChangeCarEvo",
        "30. TrackSelect_Manager_Demo.Return_CarSprite sets LoadRace.Return_UnitSprite",
        "31. RowView_StageSelect.onPlayAction adds TrackSelect_Manager_Demo.Menu_OnSelectStage",
        "32. MetaData.onDataCreatedAction adds Meta_Manager.OnDataCreated",
        "33. Meta_Manager.onStartRaceFunc adds StartRace.InvokePlayA",
        "34. Meta_Manager.onStartRaceAction adds StartRace.InvokePlay",
        "35. Meta_Manager.onStartEndAction adds RaceManager.OnStartEnd",
        "36. Meta_Manager.onGainedNitroAction adds LoadRace.OnGainNitro",
        "37. LoadRace.onRaceLoaded adds Meta_Manager.OnRaceLoaded",
        "38. LoadRace.onRaceQuit adds Meta_Manager.OnRaceQuit",
        "39. RaceManager.onOpenRaceEndAction adds Meta_Manager.OnOpenRaceEnd",
        "40. RaceManager.onRaceSettingsAction adds Meta_Manager.OnRaceSettings",
        "41. CarSkill_Active_Nitro.onNotEnoughBoosts adds Meta_Manager.OnNotEnoughBoosts",
        "42. CarSkill_Active_Nitro.onUsedBoost adds Meta_Manager.OnUsedNitroBoost",
        "43. CarDisplay_Manager.Return_ElementColor sets CarList_Config.Return_CarColor",
        "44. Garage_Manager.onShowMenuUiAction adds Menu_Manager.Garage_ShowUi",
        "45. Garage_Manager.onCarChangeButtonAction adds ChangeCar_Controller.Garage_CarChangeButtons_UpdateUI",
        "46. Garage_Manager.onInvertCarSwapButtonsAction adds ChangeCar_Controller.Garage_InvertCarSwapButtons",
        "47. RaceManager.onRaceAbandonQuitAction adds LoadRace.OnRaceAbandonQuit",
        "48. RaceManager.onRaceCompleteQuitAction adds LoadRace.OnRaceCompleteQuit",
        "49. RaceManager.onRaceRestartAction adds LoadRace.OnRaceRestart",
        "50. RaceManager.onRaceCompleteQuitAction adds RaceResultData.InvokeAddRaceData",
        "51. RaceManager.onActivateRaceAction adds SettingsUpdater.OnActivateRace",
        "52. RaceManager.onRaceDeactivateAction adds SettingsUpdater.OnActivateGarage",
        "53. RaceManager.onRaceCompleteQuitAction adds GameManager.OnRaceCompleteQuit",
        "54. RaceManager.onRaceAbandonQuitAction adds GameManager.OnRaceAbandonQuit",
        "55. RaceVisualsWorld_Manager.onSceneLoaded adds VitalsCaller.Set_SceneInfo",
        "56. RaceGameplay_Manager_Tutorial.onStartTutorialPhaseGlobal adds CrashAnim.OnStartTutorialPhase",
        "57. RaceGameplay_Manager_Tutorial.onEndTutorialPhaseGlobal adds CrashAnim.OnEndTutorialPhase",
        "58. RaceGameplay_Manager_Tutorial.onDeactivateTutorial adds CrashAnim.OnDeactivateTutorial",
        "59. Audio_System.onWorldAudioSourceCreated adds RaceAudioWorld_Manager.OnWorldAudioSourceCreated",
        "60. AssetBundles_System.action adds GameObjectPool_System.CleanNullPrefabs",
        "61. BakedLight_System.onSetEnviroment adds RaceVisualsWorld_Manager.OnSetLightEnviroment",
    };
    const std::vector<std::string> listing = StaticConnections::Return_Listing();
    // Printed before the comparison, so the test's output holds the full table whether or not it
    // matches.
    for (const std::string& line : listing) std::printf("%s\n", line.c_str());
    EXPECT_EQ(listing, expected);
    // The number field of each row is checked apart from the printed text. Starting from 0 with a
    // strict comparison means the first number must be at least 1, and a repeated number fails
    // just as a swapped pair does.
    int previous = 0;
    for (const auto& row : StaticConnections::Return_Rows()) {
        EXPECT_GT(row.number, previous) << row.event;
        previous = row.number;
    }
}

// Ties the table's description to what is really subscribed: the rows say how many handlers an
// event should hold, and Counts says how many it holds.
TEST_F(StaticConnectionsTest, EachEventGetsItsRowsOnceAndASecondInitializeAddsNothing) {
    // Rows that share an event add up. RaceManager.onRaceCompleteQuitAction, for instance, stands
    // in rows 48, 50 and 53 and so must hold 3 handlers. Provider rows are skipped because they
    // set a function instead of adding a handler; two of them are called directly further down.
    std::map<std::string, size_t> rowsPerEvent;
    for (const auto& row : StaticConnections::Return_Rows())
        if (row.binding == StaticConnections::Binding::Adds) ++rowsPerEvent[row.event];
    StaticConnections::Initialize();
    // Kept as the reference for the second Initialize at the end of the test.
    const std::map<std::string, size_t> first = Counts();
    EXPECT_EQ(first, rowsPerEvent);
    // The providers answer as the benchmark configuration does.
    Benchmark_Config benchmark;
    // The static instance now points at an object on this test's stack, so it is reset below
    // before the object goes out of scope. The checks in between are of the EXPECT kind, which
    // carry on after a failure, so the reset is still reached.
    Benchmark_Config::instance = &benchmark;
    // Each answer is compared with a direct call to the configuration, not with a fixed value.
    // What is pinned is that the settings' provider forwards to the configuration; how the
    // configuration decides stays free to change.
    for (bool enabled : {true, false}) {
        benchmark.benchmarkEnabled = enabled;
        EXPECT_EQ(SettingsData::return_DoBenchmark(), Benchmark_Config::Return_DoBenchmark()) << enabled;
    }
    // Two entries, with the second given a RAM figure, leave the index look-up a real list to work
    // on. As above, its result is compared with the direct call and no particular index is
    // demanded.
    benchmark.benchmarks.resize(2);
    benchmark.benchmarks[1].ram = 1;
    // Looks at whether the provider is set before calling it, so that a missing row 4 is reported
    // on a line of its own.
    EXPECT_TRUE(static_cast<bool>(SettingsData::return_TargetGraphicsLevel));
    EXPECT_EQ(SettingsData::return_TargetGraphicsLevel(), Benchmark_Config::Return_BenchmarkIndex());
    Benchmark_Config::instance.reset();
    // The flag is still up from the first call, so this one must leave the counts alone. If it
    // added the rows again, an event with 3 handlers would show 6 and the comparison would fail.
    StaticConnections::Initialize();
    EXPECT_EQ(Counts(), first);
}

// Follows single rows from the event to a visible effect. It catches a handler that is subscribed
// but does the wrong thing, which the counts can't show.
TEST_F(StaticConnectionsTest, TheEventsReachTheirHandlers) {
    StaticConnections::Initialize();
    // One function raises the event and another tells whether the effect arrived. They are
    // separate, so anything both need has to be static, and state carries over from one case to
    // the next.
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::function<bool()> reached;
    };
    // The order of the cases matters. The deactivation case needs the race made active just before
    // it, the two cases that stop the crash animation need the component made in the first
    // tutorial case, and switching the guide line off reuses the settings record of the case that
    // switched it on.
    const Case cases[] = {
        {"the boot's progress reaches the splash",
         [] {
             // The recorder hangs on the splash's own event, one step behind the table:
             // GameManager raises its event, row 2 hands the value to MenuBase_Splash.OnProgress,
             // and that must pass 72 on unchanged to this function.
             MenuBase_Splash::onProgress.Add(&RecordSplashProgress);
             GameManager::onProgressAction.Invoke(72);
         },
         [] { return splashProgress == 72; }},
        {"the frame rate reaches the engine and the physics step",
         [] {
             // The updater works from the static settings record, so one has to exist before the
             // update is asked for.
             SettingsData::instance = std::make_unique<SettingsData>();
             SettingsData::instance->targetFps = 50;
             SU::Update_TargetFps();
         },
         [] {
             // One setting has two effects: 50 frames a second must give a target rate of 50 and a
             // physics step of 1/50, which is 0.02 seconds. The floats are compared exactly, so
             // the engine's step has to come out as the very same float as 1.0f / 50.
             return engine::Application::targetFrameRate() == 50 &&
                    engine::Time::fixedDeltaTime() == 1.0f / 50;
         }},
        {"an abandoned race clears the race's lightmaps",
         [] {
             // Filled with two entries first; an empty list would make the check below pass
             // without any handler running. The event also runs the launcher's handler from row
             // 47, here with no race set up.
             engine::LightmapSettings::lightmaps.resize(2);
             RaceManager::onRaceAbandonQuitAction.Invoke();
         },
         [] { return engine::LightmapSettings::lightmaps.empty(); }},
        {"the race's activation applies the race values",
         [] {
             // A new record replaces the one that the frame-rate case set to 50, so the race
             // values are applied from default settings.
             SettingsData::instance = std::make_unique<SettingsData>();
             RaceManager::onActivateRaceAction.Invoke();
         },
         [] { return SU::raceActive; }},
        {"its deactivation applies the menu values", [] { RaceManager::onRaceDeactivateAction.Invoke(); },
         [] { return !SU::raceActive; }},
        {"a source the audio system makes gets its pause component",
         [] {
             // The scene is made the active one before the object is created, because the check
             // looks the object up by name among the roots of the active scene.
             engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
             Audio_System::onWorldAudioSourceCreated.Invoke(engine::GameObject::Create("Engine Loop"));
         },
         [] {
             // The look-up tolerates a missing scene or object, so a failure is reported as an
             // unmet expectation and not as a crash on a null pointer.
             engine::Scene* scene = engine::SceneManager::GetActiveScene();
             engine::GameObject* made = scene ? scene->FindRoot("Engine Loop") : nullptr;
             return made && made->GetComponent<AudioPause>();
         }},
        {"the car displays take their colours from the catalogue",
         [] {
             std::string error;
             // Static because the catalogue has to outlive this lambda: the instance keeps only
             // the raw pointer, and the colours are asked for later, in the second function.
             static std::unique_ptr<CarList_Config> list = CarList_Config::FromJson(
                 R"({"vehicles": [{"name": "gomi", "bodyColors": [{"colorTag": "classic", "colors": [[1, 0, 0, 1]]}]}]})",
                 error);
             CarList_Config::instance = list.get();
         },
         [] {
             const auto colours = CarDisplay_Manager::Return_ElementColor("gomi", "classic");
             // Detached as soon as the colours have been fetched, so later cases don't see this
             // catalogue. The result can still be read on the next line, because resetting the
             // instance leaves the static list itself alive.
             CarList_Config::instance.reset();
             return colours && colours->size() == 1 && (*colours)[0].r == 1;
         }},
        {"the tutorial's first phase runs the crash animation",
         [] {
             // The component is created before the phase starts, so there is an animation for the
             // handler to run. It stays in place for the two cases that follow, which use
             // CrashAnim::instance without testing it for null.
             engine::SceneManager::CreateScene("Crash Tutorial");
             engine::GameObject::Create("Crash Animation")->AddComponent<CrashAnim>();
             RaceGameplay_Manager_Tutorial::onStartTutorialPhaseGlobal.Invoke(1);
         },
         [] { return CrashAnim::instance && CrashAnim::instance->activated; }},
        {"its end stops it", [] { RaceGameplay_Manager_Tutorial::onEndTutorialPhaseGlobal.Invoke(1); },
         [] { return !CrashAnim::instance->activated; }},
        {"switching the tutorial off stops it too",
         [] {
             // Switched on again by hand, since the case before left it stopped. Without this the
             // check would hold even if row 58 did nothing.
             CrashAnim::instance->Activate();
             RaceGameplay_Manager_Tutorial::onDeactivateTutorial.Invoke();
         },
         [] { return !CrashAnim::instance->activated; }},
        {"the guide-line setting reaches every guide line",
         [] {
             // The value is put into the record first and then pushed out by the update call, the
             // same two steps as for the frame rate. The flag was false after the fixture's Clear,
             // so true has to come from row 13.
             SettingsData::instance = std::make_unique<SettingsData>();
             SettingsData::instance->visualizeTrackGuideLine = true;
             SU::Update_VisualizeTrackGuideLine();
         },
         [] { return TrackLine::visualizeLineGlobal; }},
        {"and switching it off reaches them too",
         [] {
             // Changes the record made in the previous case instead of creating one. Together the
             // two cases show that the value itself is passed on, not just that something
             // happened.
             SettingsData::instance->visualizeTrackGuideLine = false;
             SU::Update_VisualizeTrackGuideLine();
         },
         [] { return !TrackLine::visualizeLineGlobal; }},
        {"a quality change between races finds no race camera and passes it by",
         [] { SU::onQualityLevelAction.Invoke(1, 3); }, [] { return RaceCamera_Manager::instance == nullptr; }},
    };
    // A failed case doesn't stop the loop, and the trace puts its name next to the failure. The
    // last case is met mainly by getting through its raise: rows 17, 23 and 25 all run for the
    // quality change although there is no race camera for row 23 to update.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_TRUE(c.reached());
    }
}

// The race's quit events reach the launcher first (it deactivates the race at once), then the save, then
// the lightmaps; an abandoned race is never saved.
TEST_F(StaticConnectionsTest, TheRaceQuitHandlersComeInTableOrder) {
    // Built from the rows without wiring or raising anything, so what is checked is the order in
    // the table. Appending keeps the rows of one event in table order. Asking the map for an event
    // it doesn't have yields an empty list, so a missing event fails the comparison without
    // crashing.
    std::map<std::string, std::vector<std::string>> handlers;
    for (const auto& row : StaticConnections::Return_Rows()) handlers[row.event].push_back(row.handler);
    EXPECT_EQ(handlers["RaceManager.onRaceCompleteQuitAction"],
              (std::vector<std::string>{"LoadRace.OnRaceCompleteQuit", "RaceResultData.InvokeAddRaceData",
                                        "GameManager.OnRaceCompleteQuit"}));
    // The quality reaches the particles, the race camera and then the world visuals; the post-processing
    // change reaches the world visuals before the inputs.
    EXPECT_EQ(handlers["SettingsUpdater.onQualityLevelAction"],
              (std::vector<std::string>{"ParticlesController.OnQualityLevel", "RaceCamera_Manager.UpdateQualityLevel",
                                        "RaceVisualsWorld_Manager.OnQualityLevel"}));
    EXPECT_EQ(handlers["SettingsUpdater.onModifyPPAction"],
              (std::vector<std::string>{"RaceVisualsWorld_Manager.UpdatePP", "RaceInputs_Manager.OnModifyPP"}));
    EXPECT_EQ(handlers["RaceManager.onRaceAbandonQuitAction"],
              (std::vector<std::string>{"LoadRace.OnRaceAbandonQuit", "GameManager.OnRaceAbandonQuit"}));
}

// Runs the three handlers of the complete quit together, rows 48, 50 and 53, and checks the marks
// that the last two leave. No race is set up, so the launcher's handler has to cope with that
// before the others get their turn.
TEST_F(StaticConnectionsTest, ACompletedRaceQuitSavesTheResultAndClearsTheLightmaps) {
    StaticConnections::Initialize();
    RaceResultData result;
    // Three entries, so that finding none afterwards proves they were cleared by the event.
    engine::LightmapSettings::lightmaps.resize(3);
    RaceManager::onRaceCompleteQuitAction.Invoke(&result);
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
    // The file name is worked out from the same result object, so the test follows the naming rule
    // instead of fixing it. The file must be there as soon as the event returns, since no frame is
    // run in between.
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + RaceResultData::Return_FileName(result)));
}

TEST_F(StaticConnectionsTest, AWorldSceneLoadedTagsTheTelemetryWithIt) {
    StaticConnections::Initialize();
    // The tuner is a process-wide instance. It is dropped before the telemetry is initialised and
    // again at the end, so that none is carried from one test to another.
    engine::sdk::PerformanceTuner::SetInstance(nullptr);
    VitalsCaller::Initialize();
    engine::Scene* scene = engine::SceneManager::CreateScene("visual_city_3");
    RaceVisualsWorld_Manager::onSceneLoaded.Invoke(scene);
    // Opened in binary mode so that the bytes come through unaltered. The tuner is still installed
    // at this point, so the record has to reach the disk while the event is handled and not at
    // shutdown.
    std::ifstream in(dataDir + "/" + engine::sdk::LocalPerformanceTuner::kFileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last record: the call that sets the annotation (2) with its scene name 16, "visual_city_3".
    const std::string annotation = {0x08, 0x02, 0x1a, 0x02, 0x08, 0x10};
    // Stops the test on a file that is too short. The sizes are unsigned, so the subtraction below
    // would otherwise wrap round to a huge offset and substr would throw. Just the tail is
    // compared, which leaves room for whatever was recorded earlier.
    ASSERT_GE(bytes.size(), annotation.size());
    EXPECT_EQ(bytes.substr(bytes.size() - annotation.size()), annotation);
    engine::sdk::PerformanceTuner::SetInstance(nullptr);
}

// The quit leaves the other events subscribed on purpose as far as this test goes: their counts
// must be the same before and after.
TEST_F(StaticConnectionsTest, UnsubscribeEmptiesOnlyTheBakedLightingEvent) {
    StaticConnections::Initialize();
    // A second handler beside the table's own from row 61, so the event holds 2 before the quit.
    // Ending at 0 shows that the whole event is emptied and not merely relieved of the table's
    // handler.
    BakedLight_System::onSetEnviroment.Add(
        engine::Delegate<void(const std::string&)>([](const std::string&) {}));
    std::map<std::string, size_t> before = Counts();
    StaticConnections::Unsubscribe();
    EXPECT_FALSE(StaticConnections::initialized);
    EXPECT_EQ(BakedLight_System::onSetEnviroment.Count(), 0u);
    std::map<std::string, size_t> after = Counts();
    // This event's count is meant to change, from 2 to 0, so it is taken out of both maps; what is
    // left has to be identical.
    before.erase("BakedLight_System.onSetEnviroment");
    after.erase("BakedLight_System.onSetEnviroment");
    EXPECT_EQ(after, before);
}

// Walks the meta rows as one session, in which each step starts from the menus and boosts the step
// before it left. The numbers in the comments below are the table's row numbers.
TEST_F(StaticConnectionsTest, TheRaceAndTheShellReachTheMetaController) {
    StaticConnections::Initialize();
    engine::SceneManager::CreateScene("Meta");
    auto* menus = engine::GameObject::Create("Menus")->AddComponent<MenuBase_Manager>();
    // These are the menus the controller opens by name during the walk. Each one is registered
    // under the controller's own constant, so a renamed constant still finds its menu here.
    for (const char* name : {Meta_Manager::kMainMenu, Meta_Manager::kRaceLoading, Meta_Manager::kRaceResult,
                             Meta_Manager::kOptions}) {
        auto* menu = engine::GameObject::Create(name)->AddComponent<MenuBase>();
        menu->menuName = name;
        menus->allMenus.emplace_back(menu);
    }
    engine::GameObject::Create("Meta Manager")->AddComponent<Meta_Manager>();
    // A local object behind a static instance, as are the log settings further down; both
    // instances are let go at the end of the test. The progress record is different, since its
    // instance is handed ownership through the unique pointer.
    Meta_Config economy;
    Meta_Config::instance = &economy;
    MetaData::instance = std::make_unique<MetaData>();
    MetaData::instance->boosts = 5;
    // Run once the menus, the economy and the record are all in place, so that whatever the new
    // components do in their first frame finds them there.
    engine::Engine::RunFrame();
    // Joins the names of the open menus with spaces, and gives an empty string when none is open.
    // Two open menus would read "Options RaceResult", so comparing with a single name also proves
    // that nothing else is open.
    auto stack = [menus] {
        std::string names;
        for (auto& m : menus->activeMenus) names += (names.empty() ? "" : " ") + m->menuName;
        return names;
    };
    DebugLog_Config logs;
    // Switched on so that the game's log lines are written and the capture below can see them; row
    // 36 is recognised by such a line.
    logs.logInBuilds = true;
    DebugLog_Config::instance = &logs;
    testing_support::LogCapture log;

    // 33: the set-up hands the race its nitro stock from the record.
    CarSkill_Active_Nitro::nitroBoosts = 0;
    // The race's stock was set to 0 just before, so the 5 can come only from the progress record
    // by way of this call.
    Meta_Manager::onStartRaceFunc();
    EXPECT_EQ(CarSkill_Active_Nitro::nitroBoosts, 5);
    // 37: the loaded race empties the stack.
    menus->ShowMenu(Meta_Manager::kRaceLoading);
    // The loading menu was opened a line earlier, so the empty stack is a change made by the event
    // and not the state it began in.
    LoadRace::onRaceLoaded.Invoke();
    EXPECT_EQ(stack(), "");
    // 40: the race pause's settings.
    RaceManager::onRaceSettingsAction.Invoke();
    EXPECT_EQ(stack(), "Options");
    // Closes the options again. If they stayed open, the next check would find them in the stack
    // along with the race result.
    menus->GoBack();
    // 39: the race's end shows the result with the position.
    RaceManager::onOpenRaceEndAction.Invoke(2, 8, 60, 1);
    EXPECT_EQ(stack(), "RaceResult");
    // Of the four values sent, the position is the first, and it is the one this test follows.
    EXPECT_EQ(Meta_Manager::pos, 2);
    // 38: the race quit leads back to the main menu.
    LoadRace::onRaceQuit.Invoke();
    // The race result from the step before must be gone too, since the stack holds the main menu
    // and nothing more.
    EXPECT_EQ(stack(), "MainMenu");
    // 41 then 36: off the phone the nitro video rewards at once, and the boosts go to the race's nitro,
    // which, with no race running, leaves them in the record.
    CarSkill_Active_Nitro::onNotEnoughBoosts.Invoke();
    // The record goes from 5 to 6. Raising one event sets off a chain: the controller grants the
    // reward and raises its own nitro event, which row 36 takes to the launcher.
    EXPECT_EQ(MetaData::instance->boosts, 6);
    // The log line is the evidence for row 36. With no race running there is no nitro stock to
    // look at, so the launcher's message shows that the call arrived.
    EXPECT_TRUE(log.Contains("no player nitro"));
    // 42: a nitro use spends one.
    CarSkill_Active_Nitro::onUsedBoost.Invoke();
    // Back from 6 to 5, which shows that the reward above was really stored in the record and is
    // what gets spent.
    EXPECT_EQ(MetaData::instance->boosts, 5);
    // 34: the launch reaches the launcher, whose race (none was set up) comes back as an abandoned one.
    menus->activeMenus.clear();
    // The stack was emptied by hand because the main menu was still open from the race quit.
    // Otherwise the wait below would end at once and prove nothing.
    Meta_Manager::onStartRaceAction.Invoke();
    EXPECT_TRUE(static_cast<bool>(RaceHud_Manager::Return_CarSpriteA)) << "the launcher set the HUD's providers";
    // The abandoned race comes back over several frames, so the engine is run until a menu opens,
    // with 600 as the limit. If the limit is reached the stack is still empty, and the next check
    // reports it.
    engine::Engine::RunUntil([&] { return !stack().empty(); }, 600);
    EXPECT_EQ(stack(), "MainMenu");
    // The log settings and the economy are locals of this test, so their static pointers are
    // released before the objects disappear.
    DebugLog_Config::instance = nullptr;
    MetaData::instance.reset();
    Meta_Config::instance.reset();
}

TEST_F(StaticConnectionsTest, ANewProgressRecordGetsItsStartingGrantsOneFrameLater) {
    StaticConnections::Initialize();
    Meta_Config economy;
    Meta_Config::instance = &economy;
    // Loading with no saved progress creates a new record, which raises the event of row 32. The
    // economy has to be in place before this, because the starting amounts are taken from it.
    MetaData::Load();
    // Fatal, because the lines below go through the instance and would dereference a null pointer.
    ASSERT_TRUE(MetaData::instance);
    // The grants are put off to the next frame, so the amounts are read after one has run. They
    // are compared with the economy's own defaults, so rebalancing those doesn't break the test.
    engine::Engine::RunFrame();
    EXPECT_EQ(MetaData::instance->coins, economy.defaultCoins);
    EXPECT_EQ(MetaData::instance->boosts, economy.defaultBoosts);
    MetaData::instance.reset();
    Meta_Config::instance.reset();
}

// The stand-alone menu's rows: the menu reaches the garage, the car buttons and the track select; the
// track select reaches the menu, the garage and the launcher; the garage's hooks reach the car buttons.
TEST_F(StaticConnectionsTest, TheStandAloneMenusEventsReachTheirHandlers) {
    // Wired before the garage, the menu and the listeners exist. The handlers therefore have to
    // find their objects when an event is raised, not when it is subscribed.
    StaticConnections::Initialize();
    std::string error;
    auto list = CarList_Config::FromJson(
        R"({"vehicles": [{"name": "gomi", "bodyColors": [{"colorTag": "red", "colors": [[1, 0, 0, 1]]}]},
                         {"name": "kazumi"}]})",
        error);
    // Comes before the instance is pointed at the list, so a catalogue that can't be parsed stops
    // the test with the parser's message and leaves no static pointer behind.
    ASSERT_TRUE(list) << error;
    CarList_Config::instance = list.get();
    DemoData::instance = std::make_unique<DemoData>();
    // The starting point for the two car-change cases. Each asks for the next car once, so the
    // choice goes from gomi to kazumi, and then, at the end of the two-car list, round to gomi
    // again.
    DemoData::instance->playerCar = "gomi";
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Menu"));
    auto* garage = engine::GameObject::Create("Garage")->AddComponent<Garage_Manager>();
    // An object whose active state stands for the garage's visuals: the menu-state cases expect it
    // to go off and come on again.
    engine::GameObject* effect = engine::GameObject::Create("Plinth Light");
    garage->go.push_back(effect);
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<Menu_Manager>();
    auto* page = engine::GameObject::Create("Page")->AddComponent<Menu_Page>();
    // A running log of the listeners called, in order. It is declared outside the cases so that
    // they share it, and a case that wants just its own entries clears it first.
    std::vector<std::string> heard;
    auto hear = [&heard](const char* what) { return engine::Delegate<void()>([&heard, what] { heard.push_back(what); }); };
    // These listeners sit behind the table's handlers. Row 8, for example, takes a car change to
    // ChangeCar_Controller, and it is that class's own event that writes "car text" here.
    ChangeCar_Controller::updateSelectedCarText.Add(hear("car text"));
    ChangeCar_Controller::carChangeButtons_UpdateUI.Add(hear("car buttons"));
    ChangeCar_Controller::invertCarSwapButtons.Add(hear("swap"));
    TrackSelect_Manager_Demo::onCarChangeAction.Add(hear("track select's car"));
    // Writes both arguments into the entry, so a play of the second coast stage is found as "stage
    // coast 2" and a lost or swapped argument would show.
    TrackSelect_Manager_Demo::onSelectStageAction.Add(
        engine::Delegate<void(const std::string&, int)>([&heard](const std::string& w, int t) {
            heard.push_back("stage " + w + " " + std::to_string(t));
        }));
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::function<bool()> reached;
    };
    // The cases build on one another, so their order is part of the test. The two with an empty
    // raise are for providers: there is no event to send, and the check calls the provider itself.
    const Case cases[] = {
        {"the demo builder takes the catalogue's colours",
         [] {},
         [] {
             const auto colours = CreateRaceInitializeData::Return_CarElementColor("gomi", "red");
             return colours && colours->size() == 1 && (*colours)[0].r == 1;
         }},
        {"the menu switching off switches the garage's visuals off", [] { Menu_Manager::menuStateAction.Invoke(false); },
         [&] { return !effect->activeSelf(); }},
        {"and on", [] { Menu_Manager::menuStateAction.Invoke(true); }, [&] { return effect->activeSelf(); }},
        {"a car change reaches the garage, the car text and the track select, in that order",
         [] { Menu_Manager::onChangeCarAction.Invoke("kazumi"); },
         [&] {
             // The garage is recognised by its car name, the other two by the log. Comparing the
             // whole log fixes their order and also shows that each was called once. The garage's
             // place in that order is left to the table.
             return garage->carName == "kazumi" &&
                    heard == std::vector<std::string>{"car text", "track select's car"};
         }},
        {"the car buttons ask the menu for the next car",
         [] { ChangeCar_Controller::onCarChangeButtonPressAction.Invoke(true); },
         [&] { return DemoData::instance->playerCar == "kazumi" && garage->carName == "kazumi"; }},
        {"and so does the track select's walk",
         [] { TrackSelect_Manager_Demo::onCarChangeButtonPressAction.Invoke(true); },
         [&] { return DemoData::instance->playerCar == "gomi" && garage->carName == "gomi"; }},
        {"the track select summons its pages on the menu",
         [&] { TrackSelect_Manager_Demo::onSummonMenuPageAction.Invoke(page); },
         [&] { return menu->currentCanvasOpened.get() == page; }},
        {"its colour set and evolution reach the garage",
         [] {
             // Two events in one case, for rows 28 and 29. The check wants both effects, so either
             // row failing fails the case.
             TrackSelect_Manager_Demo::onSelectCarElementAction.Invoke("blue");
             TrackSelect_Manager_Demo::onEvolveCarActiom.Invoke(true);
         },
         [&] { return garage->element == "blue" && garage->evo; }},
        {"its car picture comes from the launcher's look-up",
         [] {}, [] { return static_cast<bool>(TrackSelect_Manager_Demo::Return_CarSprite) &&
                            TrackSelect_Manager_Demo::Return_CarSprite("gomi", "blue") == nullptr; }},
        {"a stage row's play reaches the track select",
         [&] {
             // The car changes in the earlier cases wrote to the log as well, so it is emptied to
             // leave the stage entry alone in it.
             heard.clear();
             RowView_StageSelect::onPlayAction.Invoke("coast", 2);
         },
         [&] { return heard == std::vector<std::string>{"stage coast 2"}; }},
        {"the garage's hooks reach the car buttons",
         [&] {
             // Three events are raised but two entries are expected. Showing the menu's interface
             // goes to Menu_Manager through row 44, which has no listener here, so that call just
             // has to run through.
             heard.clear();
             Garage_Manager::onShowMenuUiAction.Invoke(true);
             Garage_Manager::onCarChangeButtonAction.Invoke();
             Garage_Manager::onInvertCarSwapButtonsAction.Invoke();
         },
         [&] { return heard == std::vector<std::string>{"car buttons", "swap"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_TRUE(c.reached());
    }
    // The race request reaches the launcher, which builds the demo race (or logs a request without one).
    DebugLog_Config logging;
    // Log output is switched on for the last step alone, because a message is all that a request
    // without a race leaves to check.
    logging.logInBuilds = true;
    DebugLog_Config::instance = &logging;
    testing_support::LogCapture log;
    // The null first argument is the missing race description. The launcher has to answer it with
    // a message instead of starting a race.
    TrackSelect_Manager::initializeRaceAction.Invoke(nullptr, false, {false, false}, "Sunny");
    DebugLog_Config::instance = nullptr;
    EXPECT_TRUE(log.Contains("A demo race was asked for without its race description"));
    // The catalogue belongs to a local pointer in this test, so the static one is dropped before
    // it is freed. The demo record and the listeners are left to the fixture's Clear.
    CarList_Config::instance.reset();
}

// The whole table: 61 connections, 5 of them providers, in table order. Rows that other parts of the game
// still have to add are listed, never counted as present.
TEST_F(StaticConnectionsTest, TheTableHoldsAllSixtyOneConnectionsFiveOfThemProviders) {
    // Checks the row numbers and the kinds of binding, independent of the wording that the first
    // test compares.
    constexpr int kConnections = 61;
    // The rows whose binding is Sets. Row 33 is left out although its event is a single callable,
    // because the table treats it as added.
    const std::set<int> providers = {1, 3, 4, 30, 43};
    // Every row is in the table now.
    const std::set<int> mayBeMissing = {};
    std::set<int> present, presentProviders;
    int previous = 0;
    for (const auto& row : StaticConnections::Return_Rows()) {
        EXPECT_GT(row.number, previous) << "table order at " << row.number;
        // With the strictly rising order checked above, this upper limit keeps the numbers within
        // 1 to 61 and free of repeats, which the sum at the end relies on.
        EXPECT_LE(row.number, kConnections);
        previous = row.number;
        present.insert(row.number);
        // Holds in both directions: a listed provider that adds a handler fails, and so does an
        // unlisted row that sets one.
        EXPECT_EQ(row.binding == StaticConnections::Binding::Sets, providers.count(row.number) == 1) << row.number;
        if (row.binding == StaticConnections::Binding::Sets) presentProviders.insert(row.number);
    }
    // The check in the loop sees just the rows that exist. This one also notices a provider that
    // is absent from the table altogether.
    EXPECT_EQ(presentProviders, providers);
    std::string missing;
    for (int n = 1; n <= kConnections; ++n)
        if (!present.count(n)) {
            // Each missing number is written with one space in front of it, and the count at the
            // end depends on that. Changing the separator would break the final sum.
            missing += " " + std::to_string(n);
            EXPECT_TRUE(mayBeMissing.count(n)) << "row " << n << " is missing";
        }
    std::printf("%zu of %d connections present; missing:%s\n", present.size(), kConnections,
                missing.empty() ? " none" : missing.c_str());
    // Present and missing must make up the whole table, with the missing ones counted by their
    // spaces. If rows 7 and 12 were gone, the text would be " 7 12", giving 2 spaces, and 59 plus
    // 2 is 61.
    EXPECT_EQ(present.size() + static_cast<size_t>(std::count(missing.begin(), missing.end(), ' ')),
              static_cast<size_t>(kConnections));
}

}  // namespace
