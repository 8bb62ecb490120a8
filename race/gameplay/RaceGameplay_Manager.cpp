/*
 * Runs one race from loading its scene to closing its result. Initialize enables the tracks,
 * creates the result and adds the navigation mesh; after that Step advances countdown, clock,
 * cars, ranking, slow motion and results in a fixed order. A finishing car goes through
 * CarReachEnd, which moves it from the racing list to the finished list, fills its record and
 * checks whether the race is over. The shared state lives in runtimeData, the cars come from the
 * scene references, and other systems learn of changes through events.
 */
#include "race/gameplay/RaceGameplay_Manager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/bundles/TextAsset.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshData.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/general/RaceInputFeedbackData.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {

std::string Lower(std::string s) {
    // The characters go in as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// An empty curve counts as length 0, which makes the slow motions that use it finish on their
// first step and keeps back() from being called on an empty list.
float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys.empty() ? 0 : curve.keys.back().time;
}

}  // namespace

// The runtime data exists from construction on, which is why the step methods dereference it
// without a test.
RaceGameplay_Manager::RaceGameplay_Manager() : runtimeData(std::make_unique<RaceGameplay_RuntimeData>()) {}

// Covers a manager destroyed without Deactivate. The handle is valid only when this manager added
// the mesh itself, so a mesh added elsewhere stays in place.
RaceGameplay_Manager::~RaceGameplay_Manager() {
    if (navMesh_.valid()) engine::NavMesh::RemoveNavMeshData(navMesh_);
}

// The mode name becomes the end of the type name, so each mode's manager must be registered under
// exactly this prefix plus its mode.
std::unique_ptr<RaceGameplay_Manager> RaceGameplay_Manager::Create(const std::string& gameMode) {
    return engine::TypeRegistry::Create<RaceGameplay_Manager>("Game.Race.Gameplay.RaceGameplay_Manager_" +
                                                              gameMode);
}

// Without a gameplay scene this returns a shared empty list, so callers can loop over the result
// without testing for the scene.
const std::vector<RaceGameplayCar_Controller*>& RaceGameplay_Manager::AllCars() {
    static const std::vector<RaceGameplayCar_Controller*> none;
    return RaceGameplay_SceneReferences::instance ? RaceGameplay_SceneReferences::instance->allGameplayCars
                                                  : none;
}

RaceGameplayCar_Controller* RaceGameplay_Manager::PlayerCar() {
    return RaceGameplay_SceneReferences::instance ? RaceGameplay_SceneReferences::instance->playerGameplayCar
                                                  : nullptr;
}

std::vector<std::pair<std::string, bool>> RaceGameplay_Manager::Return_AssetBundles(
    const std::string& worldName) {
    return {{"gameplay_" + worldName, true}};
}

// Names are compared in lower case, so world "City" keeps a bundle called "gameplay_city". The
// list returns the other names as the references spell them.
std::vector<std::string> RaceGameplay_Manager::Return_AssetBundles_Unload(const std::string& worldName) {
    std::vector<std::string> out;
    const std::string keep = Lower("gameplay_" + worldName);
    for (const auto& ref : AssetBundles_System::references)
        if (ref && ref->assetBundleName.find("gameplay") != std::string::npos &&
            Lower(ref->assetBundleName) != keep)
            out.push_back(ref->assetBundleName);
    return out;
}

// The world name is taken by value because the coroutine suspends: its own copy stays alive, where
// a reference could outlast the caller's string.
engine::Task<void> RaceGameplay_Manager::LoadAssetsAsync(std::string worldName) {
    co_await engine::NextFrame();
    const std::string scene = "gameplay_" + worldName;
    // Every race gets a fresh gameplay scene, the current world's included.
    std::vector<std::string> stale;
    // The names are collected before anything is unloaded, since unloading changes the scene list
    // that this loop indexes.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* s = engine::SceneManager::GetSceneAt(i);
        if (s && s->name().find("gameplay") != std::string::npos) stale.push_back(s->name());
    }
    for (const std::string& name : stale) co_await SceneLoader_System::UnloadScene(name);
    // A scene the loader can find by its plain name is loaded directly. Otherwise its path comes
    // from the asset bundle of the same name, which must already be loaded or the coroutine
    // throws.
    if (!SceneLoader_System::Return_IsSceneLoaded(scene) &&
        SceneLoader_System::Return_DoesSceneExist(scene)) {
        co_await SceneLoader_System::LoadScene(scene);
    } else if (!SceneLoader_System::Return_IsSceneLoaded(scene)) {
        AssetBundles_Reference* ref = AssetBundles_System::Return_Reference(scene);
        if (!ref) throw std::runtime_error("gameplay bundle '" + scene + "' is not loaded");
        const std::string path = ref->Return_ScenePath(scene);
        co_await SceneLoader_System::LoadSceneAndSetActive(path);
        // The bundle route works with a path, so the scene is found again by the name cut from
        // that path. This has to wait until loading has finished.
        AssetBundles_System::RefreshSceneShaders(
            engine::SceneManager::GetSceneByName(AssetBundles_Reference::Return_ScenePathName(path)));
    }
}

void RaceGameplay_Manager::InitializeRace(const std::string& gameMode, const std::string& world,
                                          const std::vector<int32_t>& tracks, bool mirror,
                                          const std::vector<int32_t>& _pointsToGetStars,
                                          const std::vector<uint8_t>& inverse) {
    pointsToGetStars = _pointsToGetStars;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (refs) refs->EnableTrack(tracks, inverse);
    auto result = std::make_shared<RaceResultData>();
    result->CalculateExtraInfo();
    result->gameMode = gameMode;
    result->raceWorld = world;
    result->raceTrack = tracks;
    result->mirror = mirror;
    // Length and rise come from slot 0 alone, even when the race has several tracks. Without a
    // track or waypoint container the result keeps its initial values.
    if (GameplayTrack_Controller* first = refs ? refs->Return_TrackInfo(0) : nullptr)
        if (RCC_WaypointContainer* wps = first->trackWaypointContainer.get()) {
            result->trackLengthDistance = wps->Return_TrackLengthDistance();
            result->trackRiseDistance = wps->Return_TrackRiseDistance();
        }
    runtimeData->raceResultData = result;
    runtimeData->ResetData();
    // The first car to finish takes order 1, and CarReachEnd raises the number by one for each car
    // after it.
    nextCarOrder = 1;
    AddNavMesh();
}

void RaceGameplay_Manager::AddNavMesh() {
    // The world's mesh is the computer drivers' for this race only; the manager takes it out again.
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    engine::Object* source = refs ? refs->navMeshData.get() : nullptr;
    // A dynamic_cast of a null pointer gives null, so a missing scene or mesh object passes
    // through the text branch as well and ends at the warning.
    auto* data = dynamic_cast<engine::NavMeshData*>(source);
    if (!data) {
        // The world bundles carry the mesh the content build baked; a source of road triangles (JSON) is
        // still taken and built here.
        if (auto* text = dynamic_cast<engine::TextAsset*>(source)) {
            // The bytes are tested for the baked form first, and only other text is parsed as
            // JSON. The built mesh is owned by builtNavMesh_ and data merely points to it, so it
            // must stay alive while it is added.
            if (engine::NavMeshData::IsBaked(text->bytes()))
                builtNavMesh_ = engine::NavMeshData::FromBaked(text->bytes());
            else if (auto json = engine::ParseJson(text->text(), "navigation mesh source"))
                builtNavMesh_ = engine::NavMeshData::FromJson(*json);
            data = builtNavMesh_.get();
        }
    }
    if (!data) {
        // A missing mesh does not stop the race from being set up.
        engine::Log::Warning("The gameplay scene has no navigation mesh: computer drivers cannot plan");
        return;
    }
    // When the mesh is already in place, navMesh_ stays invalid, so this manager will not later
    // remove a mesh it did not add.
    if (engine::NavMesh::IsAdded(data)) return;
    navMesh_ = engine::NavMesh::AddNavMeshData(data);
}

void RaceGameplay_Manager::Initialize(const std::string& gameMode, int, const std::string& world,
                                      const std::vector<int32_t>& tracks, bool mirror,
                                      const std::vector<int32_t>& _pointsToGetStars,
                                      const std::vector<uint8_t>& inverse) {
    InitializeRace(gameMode, world, tracks, mirror, _pointsToGetStars, inverse);
    // Raised after the set-up, so listeners find the tracks enabled and the result created.
    onInitializeGameModeAction.Invoke(gameMode);
}

void RaceGameplay_Manager::StartCarEngines() {
    for (RaceGameplayCar_Controller* car : AllCars())
        if (car) car->carSectionEngine.StartEngine();
}

void RaceGameplay_Manager::Activate() {
    for (RaceGameplayCar_Controller* car : AllCars())
        if (car) car->UnCancel();
}

// The mesh is taken out of navigation before the data it was built from is freed. Clearing the
// handle keeps the destructor from removing it a second time.
void RaceGameplay_Manager::Deactivate() {
    if (navMesh_.valid()) engine::NavMesh::RemoveNavMeshData(navMesh_);
    navMesh_ = {};
    builtNavMesh_.reset();
}

// The order matters. A countdown that ends here lets the race clock start in the same step, and
// cars move before they are ranked. The crash slow motion runs after the finish camera, so when
// both are active its time scale is the last one sent.
void RaceGameplay_Manager::Step() {
    Countdown_Step();
    RaceClock_Step();
    for (RaceGameplayCar_Controller* car : AllCars())
        if (car) car->Step();
    CarOrder_Step();
    CloseFinish_Step();
    GameplaySlowdown_Step();
    carResultManager.Step();
}

void RaceGameplay_Manager::Countdown_Step() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    const RaceGameplay_Config& cfg = RaceGameplay_Config::Current();
    // Zero means no countdown is running, which is also the state EndCountdown leaves behind.
    if (rt.countDownTimer <= 0) return;
    // The timer equals the configured start only until time is first subtracted, so this marks the
    // opening of the countdown. It works because the timer starts from the very same value; one
    // computed in another way could miss the match.
    if (rt.countDownTimer == cfg.initialCountdownTime) {
        onInitialCountdownStartAction.Invoke();
        for (RaceGameplayCar_Controller* car : AllCars()) {
            if (!car) continue;
            car->Apply_Force_Value(cfg.raceStartBoostForce);
            car->carSectionEngine.OnInitialCountdownStart();
        }
    }
    // Unscaled time is used because this method itself slows the game down; scaled time would make
    // the slow motion stretch its own countdown. From 5.35, a step of 0.05 leaves 5.30 and reads
    // the curve at 0.05.
    rt.countDownTimer -= engine::Time::unscaledDeltaTime();
    Set_TimeScale(cfg.startSlowdownCurve.Evaluate(cfg.initialCountdownTime - rt.countDownTimer));
    // Ending the countdown sets the timer to 0 before the event below, so listeners see a clean 0
    // as the last value and no negative remainder.
    if (rt.countDownTimer <= 0) EndCountdown();
    stepRaceCountdownTimerAction.Invoke(cfg.initialCountdownTime, rt.countDownTimer);
}

void RaceGameplay_Manager::EndCountdown() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    rt.countDownTimer = 0;
    // Listeners run before the two flags change, so during this event the runtime data does not
    // yet say that the countdown is over.
    onRaceStartAction.Invoke();
    rt.inCountDown = false;
    rt.raceStarted = true;
}

// Pausing during the countdown cuts it short and starts the race, while unpausing does nothing.
// The time scale must be restored here, because Countdown_Step returns early from now on and would
// leave the last slow-motion value standing.
void RaceGameplay_Manager::OnPause(bool isPaused) {
    if (!isPaused || runtimeData->countDownTimer <= 0) return;
    stepRaceCountdownTimerAction.Invoke(RaceGameplay_Config::Current().initialCountdownTime, 0);
    EndCountdown();
    Set_TimeScale(1);
}

void RaceGameplay_Manager::RaceClock_Step() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (rt.playerReachedEnd) {
        const float before = rt.playerReachedEndTime;
        rt.Add_PlayerReachedEndTime(engine::Time::deltaTime());
        // Comparing the time before and after the addition lets this fire only in the step that
        // crosses the limit. If the limit were 10, going from 9.9 to 10.1 would fire and going
        // from 10.1 to 10.2 would not.
        if (before < FORCE_END_TIME && rt.playerReachedEndTime >= FORCE_END_TIME) ForceEnd();
    }
    // Tested after the forced end, so a race that ForceEnd has just closed gets no further time or
    // frame.
    if (rt.raceStarted && !rt.raceEnded) {
        rt.raceTime += engine::Time::deltaTime();
        rt.raceFrames += 1;
        stepRaceTimeAction.Invoke(rt.raceTime);
    }
}

// Gives the cars still racing invented finish times behind the last real finisher. With a latest
// time of 80 and gaps of 0.7 and 0.6, the next two cars are recorded at 80.7 and 81.3.
void RaceGameplay_Manager::ForceEnd() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    float latest = 0;
    for (RaceGameplayCar_Controller* car : rt.endCars)
        latest = std::max(latest, car->Return_RaceCompleteTime());
    // In list (spawn) order, each a little after the one before.
    std::uniform_real_distribution<float> gap(0.5f, 1.0f);
    float sum = 0;
    // This is a copy because CarReachEnd removes each car from the racing list while the loop is
    // running.
    const std::vector<RaceGameplayCar_Controller*> racing = rt.racingCars;
    for (RaceGameplayCar_Controller* car : racing) {
        // Both flags go in before CarReachEnd, which copies the first into the record and, through
        // CheckRemainingCars, counts the second.
        car->Set_ForcedEnd(true);
        car->Set_RaceEnded(true);
        sum += gap(random_);
        CarReachEnd(car, latest + sum);
    }
}

std::vector<uint8_t> RaceGameplay_Manager::Return_CarsAhead(const std::vector<float>& scores) {
    std::vector<uint8_t> ahead;
    CountCarsAhead(scores, ahead);
    return ahead;
}

// Only strictly lower scores count as ahead, so equal cars share a place: scores 10, 20, 20, 30
// give 0, 1, 1, 3. Counts are capped at 255 to fit a byte. The output buffer is refilled rather
// than replaced, so a caller can reuse it.
void RaceGameplay_Manager::CountCarsAhead(const std::vector<float>& scores, std::vector<uint8_t>& ahead) {
    ahead.assign(scores.size(), 0);
    for (size_t i = 0; i < scores.size(); ++i) {
        int count = 0;
        for (size_t j = 0; j < scores.size(); ++j)
            if (j != i && scores[j] < scores[i]) ++count;
        ahead[i] = static_cast<uint8_t>(std::min(count, 255));
    }
}

void RaceGameplay_Manager::CarOrder_Step() {
    const std::vector<RaceGameplayCar_Controller*>& racing = runtimeData->racingCars;
    _racingCarLength = static_cast<int>(racing.size());
    // The member buffers are reused so that ranking need not allocate in each step.
    std::vector<float>& scores = scores_;
    scores.clear();
    for (RaceGameplayCar_Controller* car : racing) scores.push_back(car->Return_FullTrackScore());
    std::vector<uint8_t>& ahead = ahead_;
    CountCarsAhead(scores, ahead);
    // The list only grows. Once cars finish, the entries from _racingCarLength onwards are left
    // over from earlier steps.
    if (order.size() < ahead.size()) order.resize(ahead.size());
    const int cars = static_cast<int>(AllCars().size());
    for (size_t i = 0; i < racing.size(); ++i) {
        order[i] = ahead[i];
        // The total includes finished cars while the count ahead covers racing cars only. With 8
        // cars and 3 still racing, those three get 8, 7 and 6.
        racing[i]->Set_OrderScore(cars - ahead[i]);
    }
}

// A car not in the racing list is ignored, so crossing the line twice cannot record it twice. A
// forcedTime of 0 or less means the race clock decides.
void RaceGameplay_Manager::CarReachEnd(RaceGameplayCar_Controller* car, float forcedTime) {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (!car || std::find(rt.racingCars.begin(), rt.racingCars.end(), car) == rt.racingCars.end()) return;
    rt.Add_EndCars(car);
    rt.Remove_RacingCars(car);
    // The car itself keeps the real clock value even when forced; the invented time goes only into
    // the result record.
    car->Set_RaceCompleteTime(rt.raceTime);
    const int cars = static_cast<int>(AllCars().size());
    if (RaceResultCarData* rec = carResultManager.Return_CarResultData(car)) {
        float time = forcedTime > 0 ? forcedTime : car->Return_RaceCompleteTime();
        if (forcedTime <= 0) {
            // Cars crossing in the same frame share the race time; the later ones are recorded a sliver
            // after, so the result still reads in finishing order.
            int same = 0;
            for (const auto& other : carResultManager.Return_CarResults())
                if (other->Return_CarData() != rec && other->Return_CarData()->reachedEnd &&
                    other->Return_CarData()->raceTime >= time &&
                    other->Return_CarData()->raceTime < time + 1.0f / 30)
                    ++same;
            // Dividing by the car count plus one keeps the added time below one thirtieth of a
            // second, so adjusted times stay inside the window counted above. With 7 cars one
            // share is about 0.0042 s, and the third car of a frame gets two shares, about 0.0083
            // s.
            time += (1.0f / 30) / static_cast<float>(cars + 1) * static_cast<float>(same);
        }
        rec->raceTime = time;
        rec->reachedEnd = true;
        rec->forcedEnd = car->Return_ForcedEnd();
        rec->raceOrder = nextCarOrder;
        rec->player = car->Return_IsPlayer();
        rec->playerTeam = car->Return_PlayerTeam();
        rec->score = Return_FinishPoints(cars, nextCarOrder);
        rec->raceFrames = rt.raceFrames;
        const int maxHealth = car->carSectionHealth.Return_MaxHealth();
        // The test avoids dividing by zero, and the cast keeps the division from being done in
        // integers: 40 of 80 gives 50.
        rec->health = maxHealth > 0
                          ? static_cast<float>(car->carSectionHealth.Return_CurrentHealth()) / maxHealth * 100
                          : 0;
        carResultManager.Return_CarResult(car)->CalculateMediums();
    }
    nextCarOrder += 1;
    if (car->Return_IsPlayer()) {
        rt.playerReachedEnd = true;
        onPlayerReachedEndAction_Global.Invoke();
        onPlayerReachedEndAction.Invoke();
        // Once the finish camera has started, CloseFinish_Step raises this event when the camera
        // ends, so it must not be raised here as well.
        if (!rt.doneFinishCamera) onOpenRaceEndAction.Invoke();
    }
    // Runs before the event below, so when the last car comes in, its listeners receive a result
    // that already has its stars.
    CheckRemainingCars();
    onCarReachedEndAction.Invoke(rt.raceResultData.get());
}

void RaceGameplay_Manager::CheckRemainingCars() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    // A race ends once: a car forced home or destroyed after every car was already counted must not raise
    // the end a second time (stars, result screens and the saved result all hang on it).
    if (rt.raceEnded) return;
    const auto& cars = AllCars();
    int ended = 0;
    for (RaceGameplayCar_Controller* car : cars)
        if (car && (car->Return_RaceEnded() || car->carSectionHealth.Return_CarDead())) ++ended;
    // Without the empty test, a race with no cars would count 0 of 0 as finished and end at once.
    // Destroyed cars count as ended too.
    if (cars.empty() || ended != static_cast<int>(cars.size())) return;
    // The flag goes up before any listener is called, so a listener that leads back here is
    // stopped by the check above. The stars are also set first, because the events hand out the
    // result.
    rt.raceEnded = true;
    if (rt.raceResultData) rt.raceResultData->stars = Return_PlayerStarsWon();
    onAllCarsReachedEndAction.Invoke();
    onAllCarsReachedEndActionB.Invoke(rt.raceResultData.get());
    // Sets the engine's scale directly, without the global factor that Set_TimeScale multiplies
    // in.
    engine::Time::SetTimeScale(1);
}

void RaceGameplay_Manager::RaiseStarsPointsDifference() {
    // The thresholds are passed in reverse of their stored order, and with fewer than three of
    // them no event is raised.
    if (pointsToGetStars.size() >= 3)
        onStarsPointsDifference.Invoke(pointsToGetStars[2], pointsToGetStars[1], pointsToGetStars[0]);
}

// The attacker may be null, in which case the event carries false flags and an empty car name.
// Without a hurt car nothing is reported.
void RaceGameplay_Manager::OnCarDeath(RaceGameplayCar_Controller* hurtCar,
                                      RaceGameplayCar_Controller* attackCar) {
    static const std::string none;
    if (!hurtCar) return;
    onCarDestroyedAction.Invoke(attackCar && attackCar->Return_PlayerTeam(),
                                attackCar ? attackCar->Return_Car() : none,
                                attackCar && attackCar->Return_IsPlayer(), hurtCar->Return_PlayerTeam(),
                                hurtCar->Return_Car(), hurtCar->Return_IsPlayer());
}

void RaceGameplay_Manager::OnCarCrashAction(engine::Transform* deadCar, engine::Transform* attacker, int,
                                            int) {
    RaceGameplayCar_Controller* player = PlayerCar();
    if (!player) return;
    // Only a crash that involves the player's car slows the game. A further crash during the
    // effect sets the timer back to 0 and plays the curve from its start.
    if ((deadCar && deadCar == player->transform()) || (attacker && attacker == player->transform())) {
        runtimeData->gameplaySlowdownTimer = 0;
        runtimeData->gameplaySlowdownActive = true;
    }
}

// The first computer driver to enter only records its time, which may arm the camera; a later call
// starts it. Zero stands for no entry yet, so later cars do not overwrite the time. After three
// finishers the call does nothing, and the camera starts only while nobody has finished.
void RaceGameplay_Manager::Set_FinishZoneCamera_AI(bool canActivateCam) {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (rt.doneFinishCamera || rt.endCars.size() > 2) return;
    if (canActivateCam && rt.activateFinishCamera && rt.endCars.empty() && !rt.inFinishCamera) {
        CloseFinishStart();
    } else if (rt.lastAiFinishCameraZoneTime == 0) {
        rt.lastAiFinishCameraZoneTime = engine::Time::simulationTime();
        PrepareFinishCamera();
    }
}

// Works as the computer drivers' version does, but ignores its argument and renews the player's
// time on each entry that does not start the camera.
void RaceGameplay_Manager::Set_FinishZoneCamera_Player(bool) {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (rt.doneFinishCamera) return;
    if (rt.activateFinishCamera && !rt.inFinishCamera && rt.endCars.empty()) {
        CloseFinishStart();
    } else {
        rt.playerFinishCameraZoneTime = engine::Time::simulationTime();
        PrepareFinishCamera();
    }
}

void RaceGameplay_Manager::PrepareFinishCamera() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    // The camera is armed when the two entries lie less than 0.35 apart: a player at 62.1 and a
    // rival at 61.9 qualify. Arming does not start it; that takes another zone call.
    if (std::abs(rt.playerFinishCameraZoneTime - rt.lastAiFinishCameraZoneTime) < 0.35f)
        rt.activateFinishCamera = true;
}

void RaceGameplay_Manager::CloseFinishStart() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    rt.finishCameraTimer = 0;
    rt.inFinishCamera = true;
    // Set at the start and not at the end, which keeps the zone calls from starting the camera
    // again.
    rt.doneFinishCamera = true;
    onCloseFinishStartAction.Invoke();
}

void RaceGameplay_Manager::CloseFinish_Step() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (!rt.inFinishCamera) return;
    const engine::AnimationCurve& curve = RaceGameplay_Config::Current().timeScaleCurve;
    // The timer advances by the fixed step and not by deltaTime. With a step of 0.02, a curve
    // whose last key is at 1.0 runs for about 50 steps.
    rt.finishCameraTimer += engine::Time::fixedDeltaTime();
    if (rt.finishCameraTimer < LastKeyTime(curve)) {
        Set_TimeScale(curve.Evaluate(rt.finishCameraTimer));
        return;
    }
    // The scale is put back explicitly, since the curve need not end at 1. The flag is cleared
    // before the event, so listeners find the camera finished.
    Set_TimeScale(1);
    rt.inFinishCamera = false;
    onOpenRaceEndAction.Invoke();
}

void RaceGameplay_Manager::GameplaySlowdown_Step() {
    RaceGameplay_RuntimeData& rt = *runtimeData;
    if (!rt.gameplaySlowdownActive) return;
    const engine::AnimationCurve& curve = RaceGameplay_Config::Current().gameplaySlowdownCurve;
    rt.Increase_GameplaySlowdownTimer();
    if (rt.gameplaySlowdownTimer < LastKeyTime(curve)) {
        Set_TimeScale(curve.Evaluate(rt.gameplaySlowdownTimer));
        return;
    }
    // As with the finish camera, normal speed is restored first, then the effect is marked as
    // over, then listeners are told.
    Set_TimeScale(1);
    rt.gameplaySlowdownActive = false;
    onGameplaySlowdownEndAction.Invoke();
}

// Lists the player's team in car-list order, destroyed cars included.
std::vector<PlayerCarHealth> RaceGameplay_Manager::Return_PlayerCarHealth() const {
    std::vector<PlayerCarHealth> out;
    for (RaceGameplayCar_Controller* car : AllCars())
        if (car && car->Return_PlayerTeam())
            out.emplace_back(car->carSectionHealth.Return_CurrentHealth(),
                             car->carSectionHealth.Return_MaxHealth());
    return out;
}

namespace {
// Test the pointer and not the index: a missing track or tunnel gives null with -1, but an index
// outside the waypoint list is handed back as it is, so 50 in a list of 40 gives null with 50.
std::pair<engine::Transform*, int> TeleportInfo(int trackIndex, bool isPlayer, bool exit) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    GameplayTrack_Controller* track = refs ? refs->Return_TrackInfo(trackIndex) : nullptr;
    if (!track || !track->trackWaypointContainer) return {nullptr, -1};
    Tunnel_WaypointContainer* tunnel =
        exit ? track->exitTunnel_WaypointContainer.get() : track->entryTunnel_WaypointContainer.get();
    if (!tunnel) return {nullptr, -1};
    const int index = tunnel->Return_TeleportWaypoint(isPlayer);
    const auto& wps = track->trackWaypointContainer->waypoints;
    if (index < 0 || index >= static_cast<int>(wps.size()) || !wps[index]) return {nullptr, index};
    return {wps[index]->transform(), index};
}
}  // namespace

// The destination is looked up in the exit tunnel, the departure point below in the entry tunnel.
std::pair<engine::Transform*, int> RaceGameplay_Manager::Return_TeleportToWaypointInfo(int trackIndex,
                                                                                       bool isPlayer) const {
    return TeleportInfo(trackIndex, isPlayer, true);
}

std::pair<engine::Transform*, int> RaceGameplay_Manager::Return_TeleportFromWaypointInfo(
    int trackIndex, bool isPlayer) const {
    return TeleportInfo(trackIndex, isPlayer, false);
}

// The value is scaled by the global factor before it is sent, so a curve value of 0.4 under a
// global 0.5 goes out as 0.2. This only raises an event; applying the scale is up to its
// listeners.
void RaceGameplay_Manager::Set_TimeScale(float value) {
    onSetTimeScaleAction.Invoke(static_cast<float>(RaceInputFeedbackData::timeScale) * value);
}
