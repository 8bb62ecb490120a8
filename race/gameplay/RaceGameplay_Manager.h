#pragma once
// The rules of one race, base of the game modes: the gameplay scene, the chain of tracks and the result
// record, the start countdown, the race clock, the per-frame car step, positions, finishes with time, order
// and points, the forced finish of the last cars, the close-finish and crash slow motions, and the end.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "race/gameplay/CarResultManager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/PlayerCarHealth.h"
#include "race/general/RaceResultData.h"

class RaceGameplayCar_Controller;

class RaceGameplay_Manager {
public:
    static constexpr float FORCE_END_TIME = 2;

    CarResultManager carResultManager;
    std::vector<int32_t> pointsToGetStars;
    std::unique_ptr<RaceGameplay_RuntimeData> runtimeData;
    int nextCarOrder = 1;
    std::vector<uint8_t> order;
    int _racingCarLength = 0;

    engine::Event<float, float> stepRaceCountdownTimerAction;
    engine::Event<> onInitialCountdownStartAction;
    engine::Event<> onRaceStartAction;
    engine::Event<RaceResultData*> onCarReachedEndAction;
    static inline engine::Event<> onPlayerReachedEndAction_Global;
    engine::Event<> onPlayerReachedEndAction;
    engine::Event<> onAllCarsReachedEndAction;
    engine::Event<RaceResultData*> onAllCarsReachedEndActionB;
    engine::Event<float> stepRaceTimeAction;
    engine::Event<int> onReselectCarAction;
    engine::Event<const std::string&> onInitializeGameModeAction;
    engine::Event<float> onSetTimeScaleAction;
    engine::Event<> onCloseFinishStartAction;
    engine::Event<> onOpenRaceEndAction;
    engine::Event<bool, const std::string&, bool, bool, const std::string&, bool> onCarDestroyedAction;
    engine::Event<int, int, int> onStarsPointsDifference;
    engine::Event<> onGameplaySlowdownEndAction;
    engine::Func<float()> Return_TimeScaleFunc;

    RaceGameplay_Manager();
    virtual ~RaceGameplay_Manager();
    RaceGameplay_Manager(const RaceGameplay_Manager&) = delete;
    RaceGameplay_Manager& operator=(const RaceGameplay_Manager&) = delete;

    // The mode class of a game mode name ("Race", "TimeAttack", ...), or none for a mode without a class.
    static std::unique_ptr<RaceGameplay_Manager> Create(const std::string& gameMode);

    static std::vector<std::pair<std::string, bool>> Return_AssetBundles(const std::string& worldName);
    static std::vector<std::string> Return_AssetBundles_Unload(const std::string& worldName);
    engine::Task<void> LoadAssetsAsync(std::string worldName);

    virtual void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                            const std::vector<int32_t>& tracks, bool mirror,
                            const std::vector<int32_t>& _pointsToGetStars,
                            const std::vector<uint8_t>& inverse);
    void StartCarEngines();
    void Activate();
    virtual void Step();
    virtual void Deactivate();

    void OnCarReachEnd(RaceGameplayCar_Controller* car) { CarReachEnd(car, 0); }
    void CarReachEnd(RaceGameplayCar_Controller* car, float forcedTime);
    virtual void OnCarDeath(RaceGameplayCar_Controller* hurtCar, RaceGameplayCar_Controller* attackCar);
    void OnCarCrashAction(engine::Transform* deadCar, engine::Transform* attacker, int deadCarOrder,
                          int attackerOrder);
    void Set_FinishZoneCamera_Player(bool canActivateCam);
    void Set_FinishZoneCamera_AI(bool canActivateCam);
    void OnPause(bool isPaused);
    virtual int Return_PlayerStarsWon() { return 0; }
    virtual bool Return_A() { return false; }

    std::vector<PlayerCarHealth> Return_PlayerCarHealth() const;
    std::pair<engine::Transform*, int> Return_TeleportToWaypointInfo(int trackIndex, bool isPlayer) const;
    std::pair<engine::Transform*, int> Return_TeleportFromWaypointInfo(int trackIndex, bool isPlayer) const;
    void Set_TimeScale(float value);
    float Return_TimeScale() const { return Return_TimeScaleFunc ? Return_TimeScaleFunc() : 1.0f; }
    CarResultManager& Return_CarResultManager() { return carResultManager; }
    void Set_Order(std::vector<uint8_t> _order) { order = std::move(_order); }

    // The race's position rule: per car, how many of the other distances are strictly smaller; a car's
    // position is the number of cars minus that count, so equal distances share the worse place.
    static std::vector<uint8_t> Return_CarsAhead(const std::vector<float>& fullTrackScores);
    // The same counts into `ahead`, which keeps its room from one frame to the next.
    static void CountCarsAhead(const std::vector<float>& fullTrackScores, std::vector<uint8_t>& ahead);
    // Finishing points: (number of cars + 1) − finishing order.
    static int Return_FinishPoints(int cars, int finishingOrder) { return cars + 1 - finishingOrder; }

protected:
    // The shared base of the initialisations: chain of tracks, result record, runtime reset, first order.
    void InitializeRace(const std::string& gameMode, const std::string& world,
                        const std::vector<int32_t>& tracks, bool mirror,
                        const std::vector<int32_t>& _pointsToGetStars, const std::vector<uint8_t>& inverse);
    // Counts the cars that ended or died and ends the race once when that is all of them.
    void CheckRemainingCars();
    // Tells the interface the three thresholds (3, 2 and 1 stars) when the set-up has them.
    void RaiseStarsPointsDifference();
    static const std::vector<RaceGameplayCar_Controller*>& AllCars();
    static RaceGameplayCar_Controller* PlayerCar();

private:
    void Countdown_Step();
    void EndCountdown();
    void RaceClock_Step();
    void ForceEnd();
    void CarOrder_Step();
    void CloseFinish_Step();
    void GameplaySlowdown_Step();
    void CloseFinishStart();
    void PrepareFinishCamera();
    void AddNavMesh();

    std::mt19937 random_{20251226u};
    engine::NavMeshDataInstance navMesh_;
    // Built for this race when the world ships its mesh as a source text rather than a built mesh.
    std::unique_ptr<engine::NavMeshData> builtNavMesh_;
    // The order step's distances and counts, kept so a frame allocates nothing.
    std::vector<float> scores_;
    std::vector<uint8_t> ahead_;
};
