/*
 * Spawns the cars of a race in passes over one index, the car's place in the set-up list, and
 * undoes it at teardown. Initialize first settles how many cars fit and which is the player's,
 * then clones and places each car and has SpawnCars_Parts attach and register its parts. Later
 * passes connect and initialise the cars, give computer cars their inputs and fill the result
 * records, so they run with the complete car list in place. The cars are shared through allCars,
 * the scene references and the runtime data, which DestroyCars empties again.
 */
#include "race/race/SpawnCars.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/GameplayTrack_Controller.h"
#include "race/gameplay_track/RCC_SpawnPointContainer.h"
#include "race/inputs/InputController_AI.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceVisualsCarEffects_Manager.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/race/CarConnections.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race/race/SpawnCars_Parts.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

// Each row lists distinct slots in ascending order, and from two cars on it reaches from slot 0 to
// slot 8: three cars stand on 0, 4 and 8. Car i takes row[i], so later cars of the set-up get
// higher slots.
std::vector<int> SpawnCars::Return_SpawnRow(int cars) {
    static const std::vector<int> rows[] = {{0},
                                            {0, 8},
                                            {0, 4, 8},
                                            {0, 3, 6, 8},
                                            {0, 2, 4, 6, 8},
                                            {0, 2, 4, 6, 7, 8},
                                            {0, 2, 3, 4, 6, 7, 8},
                                            {0, 1, 2, 3, 4, 6, 7, 8},
                                            {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    if (cars < 1 || cars > 9) return {};
    return rows[cars - 1];
}

// Takes the lowest free slot: with row {0, 8} and 5 slots that is 1. A row that covers every slot,
// or a grid of zero slots, gives -1.
int SpawnCars::Return_FreeSlot(const std::vector<int>& row, int slots) {
    for (int s = 0; s < slots; ++s)
        if (std::find(row.begin(), row.end(), s) == row.end()) return s;
    return -1;
}

// Twelve cars on a grid of 10 points give 9, five cars on 4 points give 4; the outer max turns a
// negative count into 0.
int SpawnCars::Return_CarsThatFit(int cars, int slots) {
    return std::max(0, std::min({cars, slots, kMaxCars}));
}

// manager.raceInputsManager must exist on entry, while the gameplay manager may be absent, and
// then the result records and the order are skipped. allGameplayCars has to be empty on entry:
// cars are appended to it and later read back by their index.
void SpawnCars::Initialize(RaceManager& manager, const std::string& gameMode, bool ftue,
                           const std::vector<RaceInitializeData_Car>& dataCar, int loopLaps,
                           const std::vector<int>& tracks, const std::string& world, bool teamRace) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs) throw std::runtime_error("no gameplay scene to spawn the cars in");
    if (!Race_Config::instance || !Race_Config::instance->carPrefab)
        throw std::runtime_error("no car template in the race configuration");
    GameplayTrack_Controller* first = refs->Return_TrackInfo(0);
    engine::Transform* grid =
        first && first->spawnPointContainer ? first->spawnPointContainer->transform() : nullptr;
    const int slots = grid ? grid->childCount() : 0;
    // A set-up with more cars than the grid holds races with the cars that fit; the rest are left out.
    const int n = Return_CarsThatFit(static_cast<int>(dataCar.size()), slots);
    if (n < 1) throw std::runtime_error("no car of the set-up has a place on the grid");
    const std::vector<int> row = Return_SpawnRow(n);
    // The first car the set-up flags as the player's is the player's, as the race manager and the result
    // record have it; a later flag is taken for a computer car.
    int player = -1;
    for (int i = 0; i < static_cast<int>(dataCar.size()) && player < 0; ++i)
        if (dataCar[i].player) player = i;
    // A flagged player beyond the cars that fit would be cut off, leaving a race without its
    // player. With 4 places and the flag on the fifth car, player is 4 and this throws.
    if (player >= n)
        throw std::runtime_error("the player's car (number " + std::to_string(player + 1) +
                                 ") has no place on the grid");
    // With no flag in the list, the first car is the player's. The loops below go by this index,
    // not by the flag.
    if (player < 0) player = 0;

    RaceInputs_Manager* inputs = manager.raceInputsManager.get();
    RaceGameplay_Manager* gm = manager.raceGameplayManager.get();
    inputs->inputControllers.clear();
    inputs->inputControllers.resize(n);
    if (gm) gm->Return_CarResultManager().Set_CarResults(n);
    std::vector<Car_Controller*> hubs;
    std::vector<RaceInitializeData_Car> cars(dataCar.begin(), dataCar.begin() + n);
    for (int i = 0; i < n; ++i)
        if (cars[i].player && i != player) {
            engine::Log::Warning("Race: car " + std::to_string(i + 1) + " (" + cars[i].carName +
                                 ") is flagged as the player's too; it races as a computer car");
            cars[i].player = false;
        }
    // Runs over the full set-up rather than n so that the first car left out is reported before
    // the loop stops.
    for (int i = 0; i < static_cast<int>(dataCar.size()); ++i) {
        RaceManager::CrashlyticsState(RaceManager::RACE_LOADING,
                                      "spawnCars.instantiate.car" + std::to_string(i));
        if (i >= n) {
            // Two limits can cut the list: with 5 cars on 4 points, i is 4 and the grid is too
            // short; with 10 cars on 10 points, i is 9 and the nine-car limit applies.
            if (i >= slots)
                engine::Log::Error("Estas intentando spawnear el coche " + std::to_string(i + 1) +
                                   " cuando solo hay " + std::to_string(slots) + " spawn points.");
            else
                engine::Log::Error("Race: a race holds at most " + std::to_string(kMaxCars) + " cars; car " +
                                   std::to_string(i + 1) + " and those after it are left out.");
            break;
        }
        const RaceInitializeData_Car& data = cars[i];
        engine::GameObject* g = engine::Instantiate(*Race_Config::instance->carPrefab, manager.transform());
        g->SetName(data.carName + " (" + (data.playerTeam ? "Player" : "Enemy") + ")");
        auto* hub = g->GetComponent<Car_Controller>();
        if (!hub) hub = g->AddComponent<Car_Controller>();
        if (!hub->gameplayCar) hub->gameplayCar = g->GetComponent<RaceGameplayCar_Controller>();
        RaceGameplayCar_Controller* car = hub->gameplayCar.get();
        if (!car) throw std::runtime_error("the car template has no race car");
        // Recorded before the placing and attaching below, which can still throw, so that
        // DestroyCars reaches a car that was only partly built.
        allCars.emplace_back(hub);
        hubs.push_back(hub);

        int s = row[i];
        engine::Transform* point = s < slots ? grid->GetChild(s) : nullptr;
        if (!point) {
            engine::Log::Error("No existe un spawn point para el coche: " + std::to_string(i));
            // A grid shorter than the row still has room: the car takes the first slot the row leaves free,
            // rather than starting wherever the template stood.
            s = Return_FreeSlot(row, slots);
            point = s >= 0 ? grid->GetChild(s) : nullptr;
            if (!point) throw std::runtime_error("no free grid slot for car " + std::to_string(i));
        }
        // Lower slots score higher: on 9 points slot 0 gives 9 and slot 8 gives 1.
        car->Set_OrderScore(slots - s);
        g->transform()->SetPositionAndRotation(point->position(), point->rotation());

        // Attach fills the hub's part handles and Register passes the filled ones to the managers,
        // so the two cannot be swapped.
        SpawnCars_Parts::Attach(*hub, data, i);
        refs->allGameplayCars.push_back(car);
        SpawnCars_Parts::Register(manager, *hub, i == player);
        if (i == player) refs->playerGameplayCar = car;
        car->CreateSections(&data.passiveSkill, &data.activeSkillA, &data.activeSkillB);
    }
    RaceManager::CrashlyticsState(RaceManager::RACE_LOADING, "spawnCars.bonus");
    manager.Set_UserCar(player, false);
    for (int i = 0; i < n; ++i) {
        RaceManager::CrashlyticsState(RaceManager::RACE_LOADING,
                                      "spawnCars.initialize.car" + std::to_string(i));
        RaceGameplayCar_Controller* car = hubs[i]->gameplayCar.get();
        CarConnections::CarConnections_Subscribe_All(hubs[i]);
        if (i == player)
            CarConnections::CarConnections_Subscribe_Player(hubs[i], true);
        else
            CarConnections::CarConnections_AI(hubs[i]);
        // n - i counts down, so of 4 cars the first gets 4 and the last 1. The parts follow the
        // car because the audio part reads the brake torque and top rpm from its engine section.
        car->Initialize(gameMode == "Tutorial", cars[i], i, n - i, loopLaps, 0);
        SpawnCars_Parts::Initialize(*hubs[i], cars[i], i == player, gameMode, world, teamRace);
    }
    manager.UpdatePlayerAI();
    // The player's car can stand at any index, so the computer inputs wait until the first pass
    // has found it.
    for (int i = 0; i < n; ++i) {
        if (i == player) continue;
        RaceManager::CrashlyticsState(RaceManager::RACE_LOADING,
                                      "spawnCars.inputController.car" + std::to_string(i));
        auto ai = std::make_unique<InputController_AI>();
        ai->Set_PlayerGameplayCar(refs->playerGameplayCar);
        ai->Initialize(refs->allGameplayCars[i], gameMode, ftue, tracks);
        inputs->inputControllers[i] = std::move(ai);
    }
    if (gm) {
        auto& results = gm->Return_CarResultManager();
        for (int i = 0; i < n; ++i) {
            RaceManager::CrashlyticsState(RaceManager::RACE_LOADING,
                                          "spawnCars.carResultData.car" + std::to_string(i));
            const RaceInitializeData_Car& d = cars[i];
            results.Return_CarResults()[i]->Initialize_Main(refs->allGameplayCars[i], d.carName, d.element,
                                                            d.starsNumber, d.starsLevel, d.level, d.modelName,
                                                            d.bossName);
            results.Return_CarResults()[i]->Initialize_References(refs->playerGameplayCar,
                                                                  refs->allGameplayCars.back());
        }
    }
    RaceManager::CrashlyticsState(RaceManager::RACE_LOADING, "spawnCars.post");
    RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
    if (gm && runtime && runtime->raceResultData)
        gm->Return_CarResultManager().Bind_ResultRecord(*runtime->raceResultData);
    if (runtime) runtime->racingCars = refs->allGameplayCars;
    if (gm) gm->Set_Order(std::vector<uint8_t>(refs->allGameplayCars.size(), 0));
}

// Empty handles, absent scene data and absent managers are skipped, so after a spawn that an
// exception cut short it deals with the cars recorded up to then.
void SpawnCars::DestroyCars(RaceManager& manager) {
    ProgressBar_Controller::Do_Define_LoadingProgress(true);
    for (auto& hub : allCars) {
        if (!hub) continue;
        CarConnections::CarConnections_Unsubscribe_All(hub.get());
        hub->Deactivate();
    }
    allCars.clear();
    if (RaceGameplay_SceneReferences::instance) {
        // The next spawn appends to this list and reads it by car index, so leftovers would shift
        // every index.
        RaceGameplay_SceneReferences::instance->allGameplayCars.clear();
        RaceGameplay_SceneReferences::instance->playerGameplayCar = nullptr;
    }
    if (RaceGameplay_RuntimeData::instance) {
        RaceGameplay_RuntimeData::instance->racingCars.clear();
        RaceGameplay_RuntimeData::instance->endCars.clear();
    }
    if (manager.raceAudioCarManager) manager.raceAudioCarManager->Clear_AllAudioCars();
    if (manager.raceVisualsCarModelManager) manager.raceVisualsCarModelManager->Clear_AllVisualCars();
    if (manager.raceVisualsCarEffectsManager) manager.raceVisualsCarEffectsManager->Clear_AllVisualCars();
    if (manager.raceHudManager) manager.raceHudManager->Clear_AllHudCars();
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
}
