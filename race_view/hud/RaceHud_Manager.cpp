/*
 * Drives the HUD canvases through one lookup, RaceHud_References, asked again on each use, so a
 * canvas that is absent simply drops out of the race. LoadAssetsAsync has to finish before
 * Initialize, because filling the canvases and binding their buttons both need the built HUD.
 * After that the race's calls go down to the canvases, and the canvases' button events come back
 * up through the handlers bound in Subscribe. Deactivate ends the race by resetting the canvases
 * and undoing those bindings, which leaves the HUD ready for another manager.
 */
#include "race_view/hud/RaceHud_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/IMinimapManager.h"
#include "race/race/Race_Config.h"
#include "race_view/hud/Canvas_CinematicBar.h"
#include "race_view/hud/Canvas_CinematicStart.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/Canvas_Tutorial.h"
#include "race_view/hud/HudBundles.h"
#include "race_view/hud/ICanvas_CinematicEnd.h"
#include "race_view/hud/IMinimapHud.h"
#include "race_view/hud/IRaceHudCar_Marker.h"
#include "race_view/hud/RaceData_Notification.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_Time.h"
#include "race_view/hud/RaceHud_References.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceHud_Manager, "RaceHud_Manager")

namespace {
// The canvases live in a scene that DestroyScene can unload, so these helpers fetch them afresh
// and give null without a HUD. Callers test the result instead of keeping it from one call to the
// next.
RaceHud_References* Refs() { return RaceHud_References::Return_Instance(); }
Canvas_Input* Input() { return Refs() ? Refs()->input.get() : nullptr; }
Canvas_RaceData* RaceData() { return Refs() ? Refs()->raceData.get() : nullptr; }
Canvas_Pause* Pause() { return Refs() ? Refs()->canvasPause.get() : nullptr; }
Canvas_CinematicStart* Intro() { return Refs() ? Refs()->canvasCinematicStart.get() : nullptr; }
Canvas_CinematicBar* Bars() { return Refs() ? Refs()->canvasCinematicBar.get() : nullptr; }
Canvas_Tutorial* Tutorial() { return Refs() ? Refs()->canvasTutorial.get() : nullptr; }
ICanvas_CinematicEnd* RaceEnd() { return Refs() ? Refs()->canvasCinematicEnd.get() : nullptr; }
// The race's minimap may be of a type that is not an IMinimapHud; the cast then gives null, the
// same as having no minimap.
IMinimapHud* Minimap() { return dynamic_cast<IMinimapHud*>(IMinimapManager::instance.get()); }

// OnActivate follows the new target, so the bars already know which way to go when it runs.
void BarsTo(bool shown) {
    if (Canvas_CinematicBar* bars = Bars()) {
        bars->targetState = shown;
        bars->OnActivate();
    }
}

// Returns a reference into the list or to the fallback itself. A temporary fallback is gone after
// the full expression, so the callers that pass one copy the result at once.
template <class T>
const T& First(const std::vector<T>& list, const T& fallback) {
    return list.empty() ? fallback : list.front();
}

const std::string& StarSprite(int level) {
    static const std::string names[] = {"StarSilver", "StarGold", "StarEvo", ""};
    // Levels 0, 1 and 2 pick silver, gold and evo; anything else, such as -1 or 3, takes the
    // fourth entry instead of reading outside the array.
    return names[level >= 0 && level <= 2 ? level : 3];
}
}  // namespace

RaceHud_Manager::~RaceHud_Manager() {
    // A race torn down before its `Deactivate` (a load that failed) leaves nothing bound to the kept HUD.
    Subscribe(false);
    // Another manager may have been initialised in the meantime and taken the pointer, so only its
    // current owner clears it.
    if (instance == this) instance = nullptr;
}

RaceManager_Section::BundleList RaceHud_Manager::Return_AssetBundles(const std::string& gameMode, bool) {
    BundleList out;
    if (!RaceInputFeedbackData::gameRaceHud) return out;
    out.emplace_back(ASSET_BUNDLE_NAME, true);
    // The tutorial bundle needs both the mode and the switch; LoadAssetsAsync tests the same pair
    // before it loads the tutorial scene.
    if (gameMode == "Tutorial" && tutorial_ShowElements) out.emplace_back(TUTORIAL_BUNDLE_NAME, true);
    return out;
}

std::vector<std::string> RaceHud_Manager::Return_AssetBundles_Unload() {
    std::vector<std::string> out;
    if (!RaceInputFeedbackData::gameRaceHud) return out;
    out.emplace_back(ASSET_BUNDLE_NAME);
    // The mode is not known here, so the switch alone decides whether the tutorial bundle is
    // listed.
    if (tutorial_ShowElements) out.emplace_back(TUTORIAL_BUNDLE_NAME);
    // A kept HUD scene still draws with its bundle's objects: that bundle goes with the scene instead.
    return HudBundles::Return_Droppable(out);
}

engine::Task<void> RaceHud_Manager::LoadAssetsAsync(std::string gameMode, bool, std::vector<std::string>,
                                                    std::vector<std::string>, bool) {
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(ASSET_BUNDLE_NAME);
    // The markers the spawner puts on the cars come with the HUD, unless the race configuration names its own.
    Race_Config* config = Race_Config::instance.get();
    if (config && !config->carHudPrefab && bundle)
        config->carHudPrefab = engine::Handle<engine::GameObject>(bundle->Return_GameObject(MARKER_TEMPLATE_NAME));
    // A HUD kept from an earlier race is found here and the whole build is skipped, the bundle's
    // template included.
    if (!Refs()) {
        engine::GameObject* hudTemplate = bundle ? bundle->Return_GameObject(SCENE_NAME) : nullptr;
        // A template without this component builds nothing. The test is also why the references of
        // the new HUD are used below without a null check.
        if (hudTemplate && hudTemplate->GetComponent<RaceHud_References>()) {
            engine::Scene* previous = engine::SceneManager::GetActiveScene();
            // The new scene is active while the HUD is instantiated, so the HUD belongs to it and
            // DestroyScene can drop it by that scene's name. The scene that was active before is
            // put back at the end of the block.
            engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(SCENE_NAME));
            HudBundles::ReleaseWithScenes();
            engine::GameObject* hud = engine::Instantiate(*hudTemplate);
            hud->SetName(hudTemplate->name());
            // Sized to the screen while it is live, so what is placed by the screen's height before the
            // first frame (the letterbox bars) is placed right.
            engine::ui::Canvas::ForceUpdateCanvases();
            RaceHud_References* refs = hud->GetComponent<RaceHud_References>();
            // Comes after the canvas update, which needs the HUD live. It is the same call that
            // ends a race in Deactivate, so a new HUD and a kept one both reach Initialize after
            // it.
            refs->Deactivate();
            if (Canvas_CinematicBar* bars = refs->canvasCinematicBar.get()) bars->canvasRect = refs->parentRect;
            // A missing canvas only warns and the load goes on, since the lookups above give null
            // for it and their callers skip it.
            if (const char* missing = refs->Return_MissingCanvas())
                engine::Log::Warning(std::string("The race HUD has no ") + missing + "; that part stays out");
            engine::SceneManager::SetActiveScene(previous);
        }
    }
    // Stands outside the build above, so the tutorial scene is also loaded for a HUD that was
    // kept.
    if (tutorial_ShowElements && gameMode == "Tutorial" && AssetBundles_System::Return_Reference(TUTORIAL_BUNDLE_NAME))
        co_await LoadTutorialElements();
}

// Shows the tutorial scene's camera inside the HUD: the camera's target texture becomes the
// picture of the tutorial canvas.
engine::Task<void> RaceHud_Manager::LoadTutorialElements() {
    if (!SceneLoader_System::Return_DoesSceneExist(TUTORIAL_SCENE_NAME)) co_return;
    HudBundles::ReleaseWithScenes();
    co_await SceneLoader_System::LoadSceneAndSetActive(TUTORIAL_SCENE_NAME);
    // Looked up only after the await, once the scene has been loaded. The scene, its camera
    // object, the camera and the canvas are each tested, and when one is absent the picture is
    // left as it was.
    engine::Scene* scene = engine::SceneManager::GetSceneByName(TUTORIAL_SCENE_NAME);
    engine::GameObject* cameraObject = scene ? scene->FindRoot(TUTORIAL_CAMERA_NAME) : nullptr;
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    Canvas_Tutorial* tutorial = Tutorial();
    if (camera && tutorial && tutorial->crashTutorial) tutorial->crashTutorial->SetTexture(camera->targetTexture());
}

engine::Task<void> RaceHud_Manager::DestroyScene() {
    // A load that never built the HUD has no such scene, and the task then ends without unloading
    // anything.
    if (SceneLoader_System::Return_IsSceneLoaded(SCENE_NAME)) co_await SceneLoader_System::UnloadScene(SCENE_NAME);
}

void RaceHud_Manager::Initialize(const InitializeData& data) {
    // Set first, since the static OnShowElementUI reaches the markers of the running race through
    // this pointer.
    instance = this;
    cars_ = data.cars;
    carSprites.clear();
    // Every car adds one entry, a null one when no portrait function is set, so the indexes match
    // cars_ as Return_CarSprite needs. With three cars and two elements the third car is asked for
    // with an empty element.
    for (size_t i = 0; i < data.cars.size(); ++i)
        carSprites.emplace_back(
            Return_CarSpriteA ? Return_CarSpriteA(data.cars[i], i < data.elements.size() ? data.elements[i] : "")
                              : nullptr);
    // Finds the canvases through the lookup, so the HUD has to be loaded by now; a canvas that is
    // absent at this moment stays unbound for this race.
    Subscribe(true);
    BindButtonQueries();
    // Has to be stored before the next steps, as both the stage name and the minimap are chosen by
    // it.
    world = data.world;
    Set_StageName();
    // A HUD without minimaps (a test's) leaves whatever minimap the race was given alone.
    if (RaceHud_References* refs = Refs(); refs && !refs->minimaps.empty() && !refs->SelectMinimap(world))
        engine::Log::Warning("The race HUD has no minimap of the world " + world);
    // Set-up continues without a player car: First then supplies an empty car name and a level of
    // 0.
    if (data.playerCars.empty()) engine::Log::Warning("The race HUD was set up without a player car");
    FillIntro(data);
    static const std::string none;
    const int level = First(data.starsLevel, 0);
    // Only the first player car is shown. Level 2 is the one StarSprite maps to the evo star, and
    // the canvas receives it as a flag.
    if (Canvas_RaceData* raceData = RaceData())
        raceData->Initialize(First(data.playerCars, none), First(data.playerElements, none), level == 2, data.mirror,
                             static_cast<int>(data.cars.size()));
    if (Canvas_Input* input = Input()) input->Initialize(data.ftueEnabled);
    if (Canvas_CinematicStart* intro = Intro()) intro->Initialize();
    // The values in braces are matched by position, so a field added or moved in that type must be
    // added or moved here too.
    if (ICanvas_CinematicEnd* end = RaceEnd())
        end->Initialize({data.totalCars, static_cast<int>(data.enemyCars.size()),
                         static_cast<int>(data.playerCars.size()), data.gameMode, data.ftueEnabled, data.boss, data.cars,
                         data.elements, data.starsLevel, data.starsNumber, data.models, data.bosses, data.playerTeam});
    // The bars start out shown; OnRaceStart withdraws them.
    if (Canvas_CinematicBar* bars = Bars()) bars->Set_TargetState(true, true);
    if (Canvas_Pause* pause = Pause()) pause->Initialize(data.ftueEnabled);
    if (Canvas_Input* input = Input()) input->LayoutSteering();
    // Raised last so that listeners meet canvases that are already set up. OnTutorialInitialize
    // relies on this: it hides panels of the race-end canvas after that canvas has been
    // initialised.
    Raise(onRaceHudInitializedAction);
}

void RaceHud_Manager::FillIntro(const InitializeData& data) {
    Canvas_CinematicStart* intro = Intro();
    if (!intro) return;
    const std::string code = First(data.playerCars, std::string());
    // Both values belong to the first player car and fall back to 0 when their list is empty.
    const int level = First(data.starsLevel, 0), stars = First(data.starsNumber, 0);
    if (intro->startCarText) intro->startCarText->UpdateText(code);
    // The position in this array is the star level, in the same order as the names in StarSprite.
    const engine::Handle<Text_Controller>* variants[] = {&intro->startCarTextSilver, &intro->startCarTextGold,
                                                        &intro->startCarTextEvo};
    for (int i = 0; i < 3; ++i) {
        Text_Controller* text = variants[i]->get();
        if (!text) continue;
        text->UpdateText(code);
        // One variant at most is visible: level 1 enables the gold text and disables the other
        // two, and a level outside 0 to 2 disables all three. The name is written to hidden
        // variants as well.
        if (text->text) text->text->SetEnabled(level == i);
    }
    if (intro->musicText) intro->musicText->UpdateText(data.music);
    for (size_t i = 0; i < intro->starImages.size(); ++i) {
        AssetBundles_Image* star = intro->starImages[i].get();
        if (!star) continue;
        // Stars light up from the front: with a count of 2, images 0 and 1 are enabled and later
        // ones disabled.
        if (star->Image()) star->Image()->SetEnabled(static_cast<int>(i) < stars);
        // The name is set before UpdateImage so that the update works with the new sprite.
        star->SetSpriteName(StarSprite(level));
        star->UpdateImage();
    }
}

void RaceHud_Manager::Subscribe(bool on) {
    // Repeating the same state does nothing, which lets Deactivate and the destructor both ask for
    // the undoing and keeps a second Initialize from binding twice.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (Canvas_Input* input = Input()) {
        input->onButtonCall_PauseAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallPause});
        input->onButtonCall_ChangePositionAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallChangePosition});
        input->onButtonCall_ChangeAI.Connect(on, {this, &RaceHud_Manager::OnButtonCallChangeAI});
    }
    if (Canvas_Pause* pause = Pause()) {
        pause->onButtonCall_ResumeAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallResume});
        pause->onButtonCall_RestartAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallRestart});
        pause->onButtonCall_SettingsAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallSettings});
        pause->onButtonCall_QuitAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallQuit});
    }
    if (ICanvas_CinematicEnd* end = RaceEnd()) {
        end->onButtonCall_EndRaceAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallTap});
        end->onShowOrderAction.Connect(on, {this, &RaceHud_Manager::OnShowOrder});
        end->onCompleteRaceEndAnim.Connect(on, {this, &RaceHud_Manager::OnCompleteRaceEndAnim});
    }
    if (Canvas_Tutorial* tutorial = Tutorial()) {
        tutorial->onInputModeAction.Connect(on, {this, &RaceHud_Manager::OnButtonCallInputMode});
        // This event skips the manager and goes straight to the input canvas, so it needs both
        // canvases to be present.
        if (Canvas_Input* input = Input())
            tutorial->onTutorialPhaseAction.Connect(on, {input, &Canvas_Input::OnTutorialPhase});
        // stepAction is static and outlives both the race and this manager, so the tutorial's step
        // has to be taken off by hand. The flag tells whether OnInitializeTutorial ever added it.
        if (!on && tutorialStep_) stepAction.Remove(tutorial, &Canvas_Tutorial::OnStep);
    }
    if (!on) {
        tutorialStep_ = false;
        if (tutorialSkillHook_) onSkillsUpdateAction.Remove(this, &RaceHud_Manager::OnSkillUpdateTutorial);
        tutorialSkillHook_ = false;
    }
    // The language event is static too; left connected, it would still call this manager after its
    // destruction.
    Language_System::onLanguageChangeAction.Connect(on, {this, &RaceHud_Manager::Set_StageName});
}

// Links each on-screen button to the query that the inputs poll. A button the HUD lacks leaves its
// query as it was, and an unset query makes Ask return no value, which is different from a button
// that exists and is not pressed.
void RaceHud_Manager::BindButtonQueries() {
    Canvas_Input* input = Input();
    if (!input) return;
    const std::pair<ButtonQuery*, engine::Handle<CustomButton_Controller>*> bindings[] = {
        {&playerPressLeftSteerButton, &input->leftUiButton},
        {&playerPressRightSteerButton, &input->rightUiButton},
        {&playerPressLeftThrottleButton, &input->leftThrottleButton},
        {&playerPressRightThrottleButton, &input->rightThrottleButton},
        {&playerPressLeftBrakeButton, &input->leftBrakeButton},
        {&playerPressRightBrakeButton, &input->rightBrakeButton},
        {&playerPressLeftNitroButton, &input->leftNitroButton},
        {&playerPressRightNitroButton, &input->rightNitroButton}};
    for (auto& [query, handle] : bindings) {
        // The handle is copied so that the delegate keeps its own and does not refer to a loop
        // variable; it is tested again on each poll in case the button has gone by then.
        engine::Handle<CustomButton_Controller> button = *handle;
        if (!button) continue;
        query->Set(engine::Delegate<bool()>([button] { return button && button->Return_ButtonPressed(); }));
    }
}

// Runs at set-up and again on each language change, using the stored world as the text's code.
void RaceHud_Manager::Set_StageName() {
    Canvas_Pause* pause = Pause();
    if (pause && pause->stageText) pause->stageText->SetText(Language_System::Return_StringFromXmlWithCode(world));
}

// The input canvas has a step of its own, separate from Step, where the other canvases are
// advanced.
void RaceHud_Manager::EarlyStep() {
    if (Canvas_Input* input = Input()) input->Step();
}

void RaceHud_Manager::Step() {
    if (Canvas_CinematicStart* intro = Intro()) intro->Step();
    if (Canvas_RaceData* raceData = RaceData()) raceData->Step();
    // Comes after the intro and the race data, so registered listeners such as the tutorial see
    // both already advanced in this frame.
    stepAction.Invoke();
}

void RaceHud_Manager::Pause_Step() {
    if (Canvas_Pause* pause = Pause()) pause->Step();
}

void RaceHud_Manager::Set_UserIndex(int index, const std::string& skillAKey, const std::string& skillBKey,
                                    const std::string& skillAName, const std::string& skillBName) {
    // Every marker is told whether it is the user's, so the previous one is cleared in the same
    // pass. An index outside the list leaves no marker chosen.
    for (size_t i = 0; i < hudCarController.size(); ++i)
        if (auto* marker = dynamic_cast<IRaceHudCar_Marker*>(hudCarController[i].get()))
            marker->Set_User(static_cast<int>(i) == index);
    if (Canvas_Input* input = Input()) input->UpdateSkillsUI(skillAKey, skillBKey, skillAName, skillBName);
    if (Canvas_RaceData* raceData = RaceData()) raceData->UpdateSkillsUI(skillAKey, skillBKey, skillAName, skillBName);
    // Raised after both canvases have their new skills, because OnSkillUpdateTutorial hides the
    // nitro panel and has to have the last word.
    Raise(onSkillsUpdateAction);
}

void RaceHud_Manager::OnAutomaticMode() {
    if (Canvas_Input* input = Input()) input->LayoutSteering();
}

void RaceHud_Manager::OnPlayerCarReselect(int carIndex) {
    if (Canvas_Input* input = Input()) input->OnPlayerCarReselect(carIndex);
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnPlayerCarReselect(carIndex);
    if (IMinimapHud* minimap = Minimap()) minimap->OnPlayerCarReselect(carIndex);
}

void RaceHud_Manager::Deactivate() {
    if (RaceHud_References* refs = Refs()) refs->Deactivate();
    if (ICanvas_CinematicEnd* end = RaceEnd()) {
        // The HUD can be kept for the next race, so the race-end state is cleared here; otherwise
        // that race would begin with the flags and the timer of this one.
        end->startAnimation = end->endAnimation = end->shownOrder = false;
        end->timerA = 0;
        end->OnDeactivate();
    }
    Subscribe(false);
}

void RaceHud_Manager::OnPause(bool paused) {
    if (Canvas_Input* input = Input()) input->OnPause(paused);
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnPause(paused);
    if (Canvas_Pause* pause = Pause()) pause->OnPause(paused);
}

void RaceHud_Manager::OnChangePlayerAI(bool automatic) {
    if (Canvas_Input* input = Input()) input->OnPlayerChangeAI(automatic);
}

void RaceHud_Manager::OnRaceStart() {
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnRaceStart();
    if (Canvas_Input* input = Input()) input->OnRaceStart();
    BarsTo(false);
    if (IMinimapHud* minimap = Minimap()) minimap->OnRaceStart();
}

void RaceHud_Manager::OnPlayerReachEnd() {
    BarsTo(true);
    if (IMinimapHud* minimap = Minimap()) minimap->OnEndRace();
}

void RaceHud_Manager::StepRaceTime(float time) {
    // Called with each new race time; the timer itself decides which calls rebuild its texts.
    if (Canvas_RaceData* raceData = RaceData())
        if (RaceData_Time* timer = raceData->Return_Time()) timer->UpdateTimerText(time);
}

void RaceHud_Manager::StepRaceCountdownTimer(float, float left) {
    if (Canvas_CinematicStart* intro = Intro()) intro->StepRaceCountdownTimer(left);
}

void RaceHud_Manager::OnAllCarsReachedEnd(RaceResultData* result) {
    if (ICanvas_CinematicEnd* end = RaceEnd()) end->OnAllCarsReachedEnd(result);
}

void RaceHud_Manager::OnCloseFinishStart() {
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnCloseFinishStart();
    if (Canvas_Input* input = Input()) input->OnCloseFinishStart();
}

void RaceHud_Manager::OnOpenRaceEnd() {
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnOpenRaceEnd();
    if (Canvas_Input* input = Input()) input->OnOpenRaceEnd();
    // The race-end screen starts once the player's race has ended, before or while the results come.
    if (ICanvas_CinematicEnd* end = RaceEnd()) end->PlayAnimation();
}

void RaceHud_Manager::OnPlayerDeath() {
    if (Canvas_Input* input = Input()) input->OnPlayerDeath();
    if (Canvas_RaceData* raceData = RaceData()) raceData->OnPlayerDeath();
}

void RaceHud_Manager::OnInitializeGameMode(const std::string& gameMode) {
    if (gameMode != "Tutorial") return;
    // Removing before adding keeps a repeated call from leaving two handlers. This has to happen
    // before Initialize, which raises the event.
    onRaceHudInitializedAction.Remove(this, &RaceHud_Manager::OnTutorialInitialize);
    onRaceHudInitializedAction.Add(this, &RaceHud_Manager::OnTutorialInitialize);
}

void RaceHud_Manager::OnTutorialInitialize() {
    if (ICanvas_CinematicEnd* end = RaceEnd())
        for (auto* panel : {&end->carsDataPanelObject, &end->scoreObject, &end->victoryPanelObject,
                            &end->continueButtonPanelObject, &end->bossPanelObject, &end->ladderPanelObject})
            if (*panel) (*panel)->SetActive(false);
    // The skill buttons stay off until OnStartTutorialPhase reaches phase 2 and turns them on
    // again.
    if (Canvas_Input* input = Input()) input->Set_SkillButtonsState(false);
    // A one-shot: it leaves, and every other listener of the initialisation stays.
    onRaceHudInitializedAction.Remove(this, &RaceHud_Manager::OnTutorialInitialize);
    // The flag prevents a second hook and tells Subscribe whether one is left to remove when the
    // race ends before any skill update.
    if (!tutorialSkillHook_) onSkillsUpdateAction.Add(this, &RaceHud_Manager::OnSkillUpdateTutorial);
    tutorialSkillHook_ = true;
}

// Acts on the first skill update only: it makes the nitro panel transparent and unhooks itself, so
// later updates do not hide the panel that phase 2 brings back.
void RaceHud_Manager::OnSkillUpdateTutorial() {
    if (Canvas_RaceData* raceData = RaceData())
        if (RaceData_Player* player = raceData->Return_Player()) player->Set_NitroPanelAlpha(0);
    onSkillsUpdateAction.Remove(this, &RaceHud_Manager::OnSkillUpdateTutorial);
    tutorialSkillHook_ = false;
}

void RaceHud_Manager::OnCarDestroy(bool leftTeam, const std::string& leftCar, bool leftIsYou, bool rightTeam,
                                   const std::string& rightCar, bool rightIsYou) {
    Canvas_RaceData* raceData = RaceData();
    if (raceData && raceData->raceData_Notification)
        raceData->raceData_Notification->Create_Notification_Kill(leftTeam, leftCar, leftIsYou, rightTeam, rightCar,
                                                                  rightIsYou);
}

void RaceHud_Manager::OnStarsPointsDifference(int one, int two, int three) {
    if (ICanvas_CinematicEnd* end = RaceEnd()) end->Set_StarMarks(one, two, three);
}

void RaceHud_Manager::OnInitializeTutorial() {
    Canvas_Tutorial* tutorial = Tutorial();
    if (!tutorial) return;
    Canvas_Input* input = Input();
    // Without an input canvas the tutorial is still set up, but with a null nitro button.
    tutorial->Initialize(input ? input->rightNitroButton.get() : nullptr);
    if (!tutorialStep_) stepAction.Add(tutorial, &Canvas_Tutorial::OnStep);
    tutorialStep_ = true;
}

void RaceHud_Manager::OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()> callback) {
    // Phases 0 to 2 are accepted; a higher one returns at once, without running the callback.
    if (phase > 2) return;
    if (Canvas_Tutorial* tutorial = Tutorial()) tutorial->OnStartPhase(phase, std::move(callback));
    // Phase 2 is where the nitro panel and the skill buttons, hidden since the tutorial's set-up,
    // come back.
    if (phase != 2) return;
    if (Canvas_RaceData* raceData = RaceData())
        if (RaceData_Player* player = raceData->Return_Player()) player->Set_NitroPanelAlpha(1);
    if (Canvas_Input* input = Input()) input->Set_SkillButtonsState(true);
}

// Only the end of phase 1 matters here. The first entry that is an IRaceHudCar_Marker is shown and
// the search stops; the event is raised even if none was found.
void RaceHud_Manager::OnEndTutorialPhase(uint8_t phase) {
    if (phase != 1) return;
    for (auto& marker : hudCarController)
        if (auto* m = dynamic_cast<IRaceHudCar_Marker*>(marker.get())) {
            m->TutorialShow();
            break;
        }
    Raise(onTutorialCrashElementAction);
}

void RaceHud_Manager::OnShowOrder() {
    Raise(onRaceEndCanvasActivate);
    BarsTo(false);
}

void RaceHud_Manager::OnShowElementUI(bool showElement) {
    // There is no manager before the first Initialize or after the owner's destruction, and the
    // switch then has nothing to change.
    if (!instance) return;
    for (auto& marker : instance->hudCarController)
        if (auto* m = dynamic_cast<IRaceHudCar_Marker*>(marker.get())) m->ShowVisualElement(showElement);
}

std::optional<std::vector<PlayerCarHealth>> RaceHud_Manager::Return_CarsHealthFunc() const {
    // No value means that nobody supplied the function, which a caller can tell apart from an
    // empty list of cars.
    if (!return_CarsHealthFunc) return std::nullopt;
    return return_CarsHealthFunc();
}

engine::Object* RaceHud_Manager::Return_CarSprite(const std::string& car) const {
    // One sprite per car in set-up order: a car's portrait sits at its place in the set-up.
    auto at = std::find(cars_.begin(), cars_.end(), car);
    if (at == cars_.end()) return nullptr;
    const size_t i = static_cast<size_t>(at - cars_.begin());
    return i < carSprites.size() ? carSprites[i].get() : nullptr;
}
