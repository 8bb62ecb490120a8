/*
 * Builds one table of the parts of a race. A row holds a part's functions for bundles, assets,
 * initialising, warm-up, stepping and teardown, and a place number for the stages it joins.
 * `Return_Order` picks the rows of one stage and sorts them by place, so those numbers, not the
 * order of the table, settle what runs first. The row functions carry race data from the set-up
 * and the load context to the managers held in the race manager's fields. Many use those fields
 * without a null check, so a row's `present` test has to come first.
 */
#include "race/race/RaceSections.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceAudioHUD_Manager.h"
#include "race/presentation/IRaceAudioWorld_Manager.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCameraEffects_References.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceCamera_References.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceVisualsCarEffects_Manager.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/presentation/IRaceVisuals_SceneReferences.h"
#include "race/presentation/IVisualsTrack_Controller.h"
#include "race/presentation/IVisualsTrack_Line.h"
#include "race/presentation/MinimapData.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"

namespace {
using F = RaceInputFeedbackData;
using BundleList = RaceSectionRow::BundleList;

// Presence and storage of a presentation manager held in one of the race manager's fields.
template <class I, std::unique_ptr<I> RaceManager::*Field>
struct Slot {
    static bool Present(const RaceManager& rm) { return (rm.*Field) != nullptr; }
    // Takes the object only when it has this slot's interface. On a failed cast or a null pointer
    // the field keeps what it had, and `made` deletes any object it was given as it goes out of
    // scope.
    static bool Store(RaceManager& rm, std::unique_ptr<RaceManager_Section> made) {
        I* typed = dynamic_cast<I*>(made.get());
        if (!typed) return false;
        // Released only once the cast has succeeded, so there is one owner at a time: the field
        // takes the same object over on the next line and deletes the manager it held before, if
        // any.
        made.release();
        (rm.*Field).reset(typed);
        return true;
    }
    static I& Of(RaceManager& rm) { return *(rm.*Field); }
};
using Camera = Slot<IRaceCamera_Manager, &RaceManager::raceCameraManager>;
using CameraEffects = Slot<IRaceCameraEffects_Manager, &RaceManager::raceCameraEffectsManager>;
using Hud = Slot<IRaceHud_Manager, &RaceManager::raceHudManager>;
using World = Slot<IRaceVisualsWorld_Manager, &RaceManager::raceVisualsWorldManager>;
using CarModel = Slot<IRaceVisualsCarModel_Manager, &RaceManager::raceVisualsCarModelManager>;
using CarEffects = Slot<IRaceVisualsCarEffects_Manager, &RaceManager::raceVisualsCarEffectsManager>;
using AudioWorld = Slot<IRaceAudioWorld_Manager, &RaceManager::raceAudioWorldManager>;
using AudioCar = Slot<IRaceAudioCar_Manager, &RaceManager::raceAudioCarManager>;
using AudioHud = Slot<IRaceAudioHUD_Manager, &RaceManager::raceAudioHUDManager>;

template <class I>
engine::Task<void> DestroyAs(RaceManager_Section& section) {
    // A section without the interface `I` is left alone and the task simply ends. The coroutine
    // keeps only a reference, so the section must stay alive until the task has finished.
    if (I* typed = dynamic_cast<I*>(&section)) co_await typed->Destroy();
}

// Presence test for the spawn and inputs rows, which do not depend on a module switch. It looks at
// no field, so the inputs row counts on `raceInputsManager` being set already.
bool Always(const RaceManager&) {
    return true;
}

std::vector<bool> Flags(const std::vector<bool>& inverse) {
    return inverse;
}

// ---- The race's own sections ----

engine::Task<void> GameplayAssets(RaceManager& rm) {
    co_await rm.raceGameplayManager->LoadAssetsAsync(rm.world);
}

void GameplayInitialize(RaceManager& rm) {
    const RaceInitializeData& d = rm.Return_Data();
    // An empty inverse list is replaced by a single 0, so the game mode gets at least one flag. A
    // filled list goes through as it is, whatever its length.
    rm.raceGameplayManager->Initialize(d.gameMode, d.targetStars, d.world, d.tracks, d.mirror, d.pointsToGetStars,
                                       d.inverse.empty() ? std::vector<uint8_t>{0} : d.inverse);
}

void SpawnInitialize(RaceManager& rm) {
    const RaceInitializeData& d = rm.Return_Data();
    std::string lowerWorld = d.world;
    // The cast to unsigned char is needed because `tolower` is undefined for negative values other
    // than EOF, which a plain char can hold. Only the local copy changes: `Desert` becomes
    // `desert` here, while the set-up keeps its own spelling.
    for (char& ch : lowerWorld) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    SpawnCars::Initialize(rm, d.gameMode, d.ftueActive, d.carData, static_cast<int>(d.tracks.size()), rm.track,
                          lowerWorld, d.Return_TeamRace());
}

void InputsInitialize(RaceManager& rm) {
    const RaceInitializeData& d = rm.Return_Data();
    // The count decides the last argument, whether the player's side has more than one car. Team
    // flags true, false, true give 2 and so true; a single team car gives 1 and so false.
    int team = 0;
    for (auto& car : d.carData) team += car.playerTeam ? 1 : 0;
    rm.raceInputsManager->Initialize(static_cast<int>(d.carData.size()), d.targetStars, team > 1);
}

// ---- The presentation's sections ----

IRaceHud_Manager::InitializeData HudData(const RaceInitializeData& d) {
    IRaceHud_Manager::InitializeData h;
    h.gameMode = d.gameMode;
    h.world = d.world;
    h.music = d.music;
    h.mirror = d.mirror;
    h.totalCars = static_cast<int>(d.carData.size());
    h.ftueEnabled = d.ftueActive;
    h.boss = d.boss;
    // The lists filled for each car share the car's index in the set-up, so they must grow
    // together. `playerCars`, `enemyCars` and `playerElements` are filtered and count for
    // themselves: with team flags true, false, true, car 2 is entry 1 of both `playerCars` and
    // `playerElements`.
    for (auto& car : d.carData) {
        h.cars.push_back(car.carName);
        h.elements.push_back(car.element);
        (car.playerTeam ? h.playerCars : h.enemyCars).push_back(car.carName);
        if (car.playerTeam) h.playerElements.push_back(car.element);
        h.starsNumber.push_back(car.starsNumber);
        h.starsLevel.push_back(car.starsLevel);
        h.models.push_back(car.modelName);
        h.bosses.push_back(car.bossName);
        h.playerTeam.push_back(car.playerTeam);
    }
    return h;
}

engine::Task<void> HudAssets(RaceManager& rm) {
    // Both references point into the race manager, which therefore has to outlive the awaited
    // load.
    const RaceInitializeData& d = rm.Return_Data();
    const RaceLoadContext& c = rm.Return_Context();
    co_await rm.raceHudManager->LoadAssetsAsync(d.gameMode, d.ftueActive, c.carNames, c.elementNames, c.lowMemory);
}

engine::Task<void> WorldAssets(RaceManager& rm) {
    co_await rm.raceVisualsWorldManager->LoadAssetsAsync(rm.world, rm.track);
}

engine::Task<void> CameraAssets(RaceManager& rm) {
    // Nothing is awaited here; the `co_return` below makes this a coroutine, so it fits the
    // table's asset step like the others.
    rm.raceCameraManager->Create_CameraInstance();
    co_return;
}

// Relies on the camera row's asset step at place 3 having run before this one at place 4, because
// it finds the camera through the shared rig instance and not through the camera manager.
engine::Task<void> CameraEffectsAssets(RaceManager& rm) {
    // The lens effects hang under the race camera's scene camera: without one there is nothing to attach to.
    IRaceCamera_References* rig = IRaceCamera_References::instance.get();
    engine::Camera* camera = rig ? rig->sceneCamera.get() : nullptr;
    if (!camera) throw std::runtime_error("camera effects need the race camera");
    rm.raceCameraEffectsManager->Create_CameraInstance(camera->transform());
    co_return;
}

// Index of the first car marked as the player's, which the world visuals receive as the spawn
// point: flags false, false, true give 2. With no such car, or no cars at all, the result is 0.
int UserSpawnPoint(const RaceInitializeData& d) {
    for (size_t i = 0; i < d.carData.size(); ++i)
        if (d.carData[i].player) return static_cast<int>(i);
    return 0;
}

void CameraInitialize(RaceManager& rm) {
    const auto& inverse = rm.Return_Context().inverse;
    // The world visuals are optional, so a missing manager counts as no visual scene loaded.
    IRaceVisualsWorld_Manager* world = rm.raceVisualsWorldManager.get();
    // The last track and the last inverse flag are passed, not the first: tracks {3, 7} with flags
    // {false, true} give 7 and true. Empty lists give 0 and false, since `back()` on an empty
    // vector is undefined.
    rm.raceCameraManager->Initialize(rm.track.empty() ? 0 : rm.track.back(), world && world->visualSceneLoaded,
                                     !inverse.empty() && inverse.back());
}

void MinimapInitialize(RaceManager& rm) {
    const RaceLoadContext& c = rm.Return_Context();
    // The two instances are checked separately, so if only one of them exists it is still set up.
    if (IRaceHudMinimap_SceneReferences* refs = IRaceHudMinimap_SceneReferences::instance.get())
        refs->EnableTrack(rm.track, Flags(c.inverse));
    if (IMinimapManager* minimap = IMinimapManager::instance.get())
        minimap->Initialize(rm.Create_MinimapData(rm.track, rm.isMirror));
}

// Tests the HUD manager and not the minimap itself, which can still be absent. That is why the
// row's functions check the instance again.
bool MinimapPresent(const RaceManager& rm) {
    return rm.raceHudManager != nullptr;
}

// ---- Warm-up: everything the race can show is drawn once, then put back ----

template <class F>
void ForEachHub(F f) {
    // Empty entries are skipped, so the callback gets a valid car. It should not change `allCars`,
    // as it runs inside the loop over that list.
    for (auto& hub : SpawnCars::allCars)
        if (hub) f(*hub);
}

void CarEffectsWarmUp(RaceManager&, bool show) {
    ForEachHub([&](Car_Controller& hub) {
        if (!hub.visualCarEffects) return;
        if (show)
            hub.visualCarEffects->PlayEffects();
        else
            hub.visualCarEffects->StopEffects();
    });
}

// Nothing is remembered between the showing call and the one that ends it. With false, fixed
// states are written (lights and nitro renderers off, detail group on), not the values found
// before the warm-up.
void CarModelWarmUp(RaceManager&, bool show) {
    ForEachHub([&](Car_Controller& hub) {
        CarVisualsModel_Controller* model = hub.visualCarModel.get();
        if (!model) return;
        model->Set_FrontLights(show);
        model->Set_BrakeLights(show);
        // Every level of detail is drawn while the group is off.
        if (model->lodGroup) model->lodGroup->SetEnabled(!show);
        for (auto& renderer : model->nitroBodyRenderer)
            if (renderer) renderer->SetEnabled(show);
        // Only the put-back goes further: `CarModelWarmUpFrame` has been moving the materials
        // through `Step_Camera`, and `Step_CameraEnd` closes that for each section.
        if (show) return;
        for (auto& section : model->section_Materials)
            if (section) section->Step_CameraEnd();
    });
}

// The materials cycle through their burnt, normal and flash looks while the camera visits the look points.
void CarModelWarmUpFrame(RaceManager&) {
    // One call makes one `Step_Camera` on each material section, so it has to be repeated to take
    // them through their looks, between the true and the false call of `CarModelWarmUp`.
    ForEachHub([](Car_Controller& hub) {
        if (CarVisualsModel_Controller* model = hub.visualCarModel.get())
            for (auto& section : model->section_Materials)
                if (section) section->Step_Camera();
    });
}

// Handles one direction of a track. The track, either of its lines, a line's renderer and the
// confetti may each be missing, and only the missing piece is skipped.
void ShowTrack(IVisualsTrack_Controller* track, bool show) {
    if (!track) return;
    track->gameObject()->SetActive(show);
    for (IVisualsTrack_Line* line : {track->trackLine.get(), track->loopTrackLine.get()})
        if (line && line->mainLineRenderer) line->mainLineRenderer->SetEnabled(show);
    if (engine::ParticleSystem* confetti = track->confetti.get()) {
        if (show) {
            confetti->Play();
        } else {
            // `Stop` ends the emission and `Clear` removes the particles already out, so no
            // confetti from the warm-up hangs over the start of the race.
            confetti->Stop();
            confetti->Clear();
        }
    }
}

void WorldWarmUp(RaceManager& rm, bool show) {
    IRaceVisualsWorld_Manager& world = *rm.raceVisualsWorldManager;
    rm.TriggerCullingState(show);
    // Covers each loaded scene and both directions of its track, not just the one the race opens
    // with, so a later track has been drawn before the race reaches it.
    for (auto& [number, refs] : world.currentSceneReferences) {
        if (!refs) continue;
        ShowTrack(refs->track.get(), show);
        ShowTrack(refs->trackInverse.get(), show);
        for (auto& group : refs->lodGroups)
            if (group) group->SetEnabled(!show);
    }
    // Has to stay after the loop, which has just switched off both directions of every track.
    // Anything this call switches on would be turned off again if it ran earlier.
    if (!show) world.ApplyFirstTrack();
}

void CameraEffectsWarmUp(RaceManager& rm, bool show) {
    IRaceCameraEffects_References* refs = IRaceCameraEffects_References::instance.get();
    if (!refs) return;
    IRaceCameraEffects_Manager& fx = *rm.raceCameraEffectsManager;
    // Switching on needs no data, but switching off passes this race's own rain, snow and fog
    // flags, so the weather it wants can be told apart from effects shown only for the warm-up.
    if (show)
        refs->TestOn();
    else
        refs->TestOff(fx.rain, fx.snow, fx.fog);
}

// Place numbers are compared only within one stage, and the lowest runs first. Gaps do no harm:
// initialising has no place 10. When adding a row, check its number against the other rows in each
// stage it joins.
std::vector<RaceSectionRow> BuildRows() {
    std::vector<RaceSectionRow> rows;
    auto add = [&](RaceSectionRow row) { rows.push_back(row); };

    RaceSectionRow gameplay;
    gameplay.initializeKey = "section.gameplay";
    gameplay.assetsKey = "loadAssets.gameplay";
    // The game mode comes first for bundles, assets and initialising. In a frame it follows the
    // inputs at 0, so it works with input stepped in the same frame, and it is torn down after the
    // cars at 0 and the inputs at 1.
    gameplay.unload = 0, gameplay.load = 0, gameplay.assets = 0, gameplay.initialize = 0, gameplay.step = 1,
    gameplay.teardown = 2;
    gameplay.present = [](const RaceManager& rm) { return rm.raceGameplayManager != nullptr; };
    // Both bundle lists come from static functions that need the world's name but no manager
    // object.
    gameplay.unloadList = [](RaceManager& rm) { return RaceGameplay_Manager::Return_AssetBundles_Unload(rm.world); };
    gameplay.loadList = [](RaceManager& rm) { return RaceGameplay_Manager::Return_AssetBundles(rm.world); };
    gameplay.loadAssets = &GameplayAssets;
    gameplay.initializeSection = &GameplayInitialize;
    gameplay.stepSection = [](RaceManager& rm, bool) { rm.raceGameplayManager->Step(); };
    gameplay.deactivateSection = [](RaceManager& rm) { rm.raceGameplayManager->Deactivate(); };
    add(gameplay);

    RaceSectionRow camera;
    camera.name = "RaceCamera_Manager";
    camera.switchOn = [] { return F::gameRaceCamera; };
    // Goes together with `destroy`: what an earlier race kept must be removed even when this
    // module is off for the current one. The HUD and world rows set the same pair.
    camera.tearDownWhenOff = true;
    camera.initializeKey = "section.camera";
    camera.assetsKey = "loadAssets.camera";
    // Initialising at 11 puts the camera after the world visuals at 2, whose `visualSceneLoaded`
    // it reads, and after the cars at 8 and the inputs at 9.
    camera.load = 8, camera.assets = 3, camera.initialize = 11, camera.step = 2, camera.teardown = 8;
    camera.present = &Camera::Present;
    camera.store = &Camera::Store;
    camera.loadList = [](RaceManager& rm) { return rm.raceCameraManager->Return_AssetBundles(); };
    camera.loadAssets = &CameraAssets;
    camera.initializeSection = &CameraInitialize;
    // The cancel flag is handed on here and in the car model, car effects and inputs rows. The
    // minimap skips its step when it is set, and the remaining rows ignore it.
    camera.stepSection = [](RaceManager& rm, bool cancel) { rm.raceCameraManager->Step(cancel); };
    camera.deactivateSection = [](RaceManager& rm) { rm.raceCameraManager->Deactivate(); };
    camera.destroy = &DestroyAs<IRaceCamera_Manager>;
    add(camera);

    RaceSectionRow cameraEffects;
    cameraEffects.name = "RaceCameraEffects_Manager";
    cameraEffects.switchOn = [] { return F::gameRaceCameraEffects; };
    cameraEffects.initializeKey = "section.cameraEffects";
    cameraEffects.assetsKey = "loadAssets.camera.effects";
    // One place behind the camera in bundles, assets, initialising, stepping and teardown, because
    // the effects are attached to its scene camera.
    cameraEffects.load = 9, cameraEffects.assets = 4, cameraEffects.initialize = 12, cameraEffects.warmUp = 3,
    cameraEffects.step = 3, cameraEffects.teardown = 9;
    cameraEffects.present = &CameraEffects::Present;
    cameraEffects.store = &CameraEffects::Store;
    cameraEffects.loadList = [](RaceManager& rm) { return rm.raceCameraEffectsManager->Return_AssetBundles(); };
    cameraEffects.loadAssets = &CameraEffectsAssets;
    // No rain on the lens in the desert.
    cameraEffects.initializeSection = [](RaceManager& rm) {
        rm.raceCameraEffectsManager->Initialize(rm.world != "desert");
    };
    cameraEffects.warmUpSection = &CameraEffectsWarmUp;
    cameraEffects.stepSection = [](RaceManager& rm, bool) { rm.raceCameraEffectsManager->Step(); };
    cameraEffects.deactivateSection = [](RaceManager& rm) { rm.raceCameraEffectsManager->Deactivate(); };
    add(cameraEffects);

    RaceSectionRow hud;
    hud.name = "RaceHud_Manager";
    hud.switchOn = [] { return F::gameRaceHud; };
    hud.tearDownWhenOff = true;
    hud.initializeKey = "section.hud";
    hud.assetsKey = "loadAssets.hud";
    // Stepping at 7 puts the HUD behind inputs, gameplay, cameras and visuals at 0 to 6, so it can
    // show what they have worked out in the same frame.
    hud.unload = 4, hud.load = 7, hud.assets = 1, hud.initialize = 1, hud.step = 7, hud.teardown = 7;
    hud.present = &Hud::Present;
    hud.store = &Hud::Store;
    hud.unloadList = [](RaceManager& rm) { return rm.raceHudManager->Return_AssetBundles_Unload(); };
    hud.loadList = [](RaceManager& rm) {
        const RaceInitializeData& d = rm.Return_Data();
        return rm.raceHudManager->Return_AssetBundles(d.gameMode, d.ftueActive);
    };
    hud.loadAssets = &HudAssets;
    hud.initializeSection = [](RaceManager& rm) { rm.raceHudManager->Initialize(HudData(rm.Return_Data())); };
    hud.stepSection = [](RaceManager& rm, bool) { rm.raceHudManager->Step(); };
    hud.deactivateSection = [](RaceManager& rm) { rm.raceHudManager->Deactivate(); };
    hud.destroy = &DestroyAs<IRaceHud_Manager>;
    add(hud);

    RaceSectionRow world;
    world.name = "RaceVisualsWorld_Manager";
    world.switchOn = [] { return F::gameRaceVisualsWorld; };
    world.tearDownWhenOff = true;
    world.initializeKey = "section.visualsWorld";
    world.assetsKey = "loadAssets.visualsWorld";
    world.unload = 1, world.load = 1, world.assets = 2, world.initialize = 2, world.warmUp = 2, world.step = 4,
    world.teardown = 3;
    world.present = &World::Present;
    world.store = &World::Store;
    world.unloadList = [](RaceManager& rm) { return rm.raceVisualsWorldManager->Return_AssetBundles_Unload(rm.world); };
    world.loadList = [](RaceManager& rm) { return rm.raceVisualsWorldManager->Return_AssetBundles(rm.world); };
    world.loadAssets = &WorldAssets;
    world.initializeSection = [](RaceManager& rm) {
        const RaceInitializeData& d = rm.Return_Data();
        // The inverse flags come from the load context, as they do for the camera and the minimap,
        // while the game mode gets the set-up's own list.
        rm.raceVisualsWorldManager->Initialize(d.climate, d.mirror, UserSpawnPoint(d), rm.Return_Context().inverse);
    };
    world.warmUpSection = &WorldWarmUp;
    world.stepSection = [](RaceManager& rm, bool) { rm.raceVisualsWorldManager->Step(); };
    world.deactivateSection = [](RaceManager& rm) { rm.raceVisualsWorldManager->Deactivate(); };
    world.destroy = &DestroyAs<IRaceVisualsWorld_Manager>;
    add(world);

    RaceSectionRow carModel;
    carModel.name = "RaceVisualsCarModel_Manager";
    // Two switches must both be on. Turning off `gameRaceVisualsCar` alone drops the car model and
    // the car effects together, whatever their own switches say.
    carModel.switchOn = [] { return F::gameRaceVisualsCar && F::gameRaceVisualsCarModel; };
    carModel.initializeKey = "section.visualsCarModel";
    // Initialised at 3 and so ahead of the spawning at 8, which means this manager is set up
    // before the cars exist. No teardown place or deactivate function is set for it.
    carModel.unload = 2, carModel.load = 2, carModel.initialize = 3, carModel.warmUp = 1, carModel.step = 5;
    carModel.present = &CarModel::Present;
    carModel.store = &CarModel::Store;
    carModel.unloadList = [](RaceManager& rm) {
        return rm.raceVisualsCarModelManager->Return_AssetBundles_Unload(rm.Return_Context().carNames);
    };
    carModel.loadList = [](RaceManager& rm) {
        return rm.raceVisualsCarModelManager->Return_AssetBundles(rm.Return_Context().carNames);
    };
    carModel.initializeSection = [](RaceManager& rm) { rm.raceVisualsCarModelManager->Initialize(); };
    carModel.warmUpSection = &CarModelWarmUp;
    carModel.warmUpFrame = &CarModelWarmUpFrame;
    carModel.stepSection = [](RaceManager& rm, bool cancel) { rm.raceVisualsCarModelManager->Step(cancel); };
    add(carModel);

    RaceSectionRow carEffects;
    carEffects.name = "RaceVisualsCarEffects_Manager";
    carEffects.switchOn = [] { return F::gameRaceVisualsCar && F::gameRaceVisualsCarEffects; };
    carEffects.initializeKey = "section.visualsCarEffects";
    // Initialised and stepped one place behind the car model, but warmed up one place ahead of it.
    // It has no teardown step either.
    carEffects.load = 6, carEffects.initialize = 4, carEffects.warmUp = 0, carEffects.step = 6;
    carEffects.present = &CarEffects::Present;
    carEffects.store = &CarEffects::Store;
    carEffects.loadList = [](RaceManager& rm) { return rm.raceVisualsCarEffectsManager->Return_AssetBundles(); };
    carEffects.initializeSection = [](RaceManager& rm) { rm.raceVisualsCarEffectsManager->Initialize(); };
    carEffects.warmUpSection = &CarEffectsWarmUp;
    carEffects.stepSection = [](RaceManager& rm, bool cancel) { rm.raceVisualsCarEffectsManager->Step(cancel); };
    add(carEffects);

    RaceSectionRow audioWorld;
    audioWorld.name = "RaceAudioWorld_Manager";
    audioWorld.switchOn = [] { return F::gameRaceAudioWorld; };
    audioWorld.initializeKey = "section.audioWorld";
    // The audio rows step at 9, 10 and 11, behind gameplay, visuals and HUD, so the sound can
    // follow the state the frame has already reached.
    audioWorld.load = 4, audioWorld.initialize = 5, audioWorld.step = 11, audioWorld.teardown = 5;
    audioWorld.present = &AudioWorld::Present;
    audioWorld.store = &AudioWorld::Store;
    audioWorld.loadList = [](RaceManager& rm) { return rm.raceAudioWorldManager->Return_AssetBundles(); };
    audioWorld.initializeSection = [](RaceManager& rm) { rm.raceAudioWorldManager->Initialize(rm.track); };
    audioWorld.stepSection = [](RaceManager& rm, bool) { rm.raceAudioWorldManager->Step(); };
    audioWorld.deactivateSection = [](RaceManager& rm) { rm.raceAudioWorldManager->Deactivate(); };
    add(audioWorld);

    RaceSectionRow audioCar;
    audioCar.name = "RaceAudioCar_Manager";
    audioCar.switchOn = [] { return F::gameRaceAudioCar; };
    audioCar.initializeKey = "section.audioCar";
    audioCar.unload = 3, audioCar.load = 3, audioCar.initialize = 6, audioCar.step = 9, audioCar.teardown = 6;
    audioCar.present = &AudioCar::Present;
    audioCar.store = &AudioCar::Store;
    // Both lists are given this race's engine names, so the bundles to drop are chosen against the
    // engines still needed.
    audioCar.unloadList = [](RaceManager& rm) {
        return rm.raceAudioCarManager->Return_AssetBundles_Unload(rm.Return_Context().engineNames);
    };
    audioCar.loadList = [](RaceManager& rm) {
        return rm.raceAudioCarManager->Return_AssetBundles(rm.Return_Context().engineNames);
    };
    audioCar.initializeSection = [](RaceManager& rm) { rm.raceAudioCarManager->Initialize(); };
    audioCar.stepSection = [](RaceManager& rm, bool) { rm.raceAudioCarManager->Step(); };
    audioCar.deactivateSection = [](RaceManager& rm) { rm.raceAudioCarManager->Deactivate(); };
    add(audioCar);

    RaceSectionRow audioHud;
    audioHud.name = "RaceAudioHUD_Manager";
    audioHud.switchOn = [] { return F::gameRaceAudioHud; };
    audioHud.initializeKey = "section.audioHud";
    audioHud.load = 5, audioHud.initialize = 7, audioHud.step = 10, audioHud.teardown = 4;
    audioHud.present = &AudioHud::Present;
    audioHud.store = &AudioHud::Store;
    // The music is read from the set-up because the manager's own `music` field is filled only in
    // the initialise step, which comes after the bundles.
    audioHud.loadList = [](RaceManager& rm) {
        return rm.raceAudioHUDManager->Return_AssetBundles(rm.Return_Data().music);
    };
    audioHud.initializeSection = [](RaceManager& rm) { rm.raceAudioHUDManager->music = rm.Return_Data().music; };
    audioHud.stepSection = [](RaceManager& rm, bool) { rm.raceAudioHUDManager->Step(); };
    audioHud.deactivateSection = [](RaceManager& rm) { rm.raceAudioHUDManager->Deactivate(); };
    add(audioHud);

    RaceSectionRow spawn;
    spawn.initializeKey = "spawnCars";
    // Cars are made once the managers for their model, effects and sound are initialised (3, 4 and
    // 6) and before the inputs and the camera (9 and 11). In teardown they go first, while the
    // managers of the later places have not been deactivated yet.
    spawn.initialize = 8, spawn.teardown = 0;
    spawn.present = &Always;
    spawn.initializeSection = &SpawnInitialize;
    spawn.deactivateSection = [](RaceManager& rm) { SpawnCars::DestroyCars(rm); };
    add(spawn);

    RaceSectionRow inputs;
    inputs.initializeKey = "section.inputs";
    // Stepped first in the frame, so gameplay at 1 sees fresh input. Initialising at 9 follows the
    // spawning of the cars at 8.
    inputs.initialize = 9, inputs.step = 0, inputs.teardown = 1;
    inputs.present = &Always;
    inputs.initializeSection = &InputsInitialize;
    inputs.stepSection = [](RaceManager& rm, bool cancel) { rm.raceInputsManager->Step(cancel); };
    inputs.deactivateSection = [](RaceManager& rm) { rm.raceInputsManager->Deactivate(); };
    add(inputs);

    // Found in the HUD scene rather than created: initialised only with a HUD, stepped until the player's
    // finish, and torn down last.
    RaceSectionRow minimap;
    minimap.initializeKey = "section.hudMinimap";
    // Initialising at 13 is the last place of that stage, well after the HUD at 1. Stepping at 8
    // comes straight after the HUD at 7.
    minimap.initialize = 13, minimap.step = 8, minimap.teardown = 10;
    minimap.present = &MinimapPresent;
    minimap.initializeSection = &MinimapInitialize;
    minimap.stepSection = [](RaceManager& rm, bool cancel) {
        // The instance is looked up on each call and not stored, so a minimap that is absent or
        // already gone is skipped.
        if (!cancel && IMinimapManager::instance) IMinimapManager::instance->Step();
    };
    minimap.deactivateSection = [](RaceManager&) {
        if (IMinimapManager::instance) IMinimapManager::instance->Deactivate();
    };
    add(minimap);
    return rows;
}
}  // namespace

const std::vector<RaceSectionRow>& RaceSections::Return_Rows() {
    // Built on the first call and never changed afterwards. The row pointers given out by
    // `Return_Order` therefore stay valid for the rest of the program; making this table
    // changeable would break them.
    static const std::vector<RaceSectionRow> rows = BuildRows();
    return rows;
}

// `place` selects the stage by naming one of the row's place fields. Asked for `step`, the result
// begins with inputs 0, gameplay 1, camera 2 and camera effects 3.
std::vector<const RaceSectionRow*> RaceSections::Return_Order(int RaceSectionRow::*place) {
    std::vector<const RaceSectionRow*> out;
    // A negative place means the row takes no part in the stage. Presence is not tested here, so
    // the result can hold rows whose manager is missing and the caller has to ask `present`.
    for (const RaceSectionRow& row : Return_Rows())
        if (row.*place >= 0) out.push_back(&row);
    // The sort is stable, so two rows given the same place keep their order in the table and the
    // result does not vary between runs.
    std::stable_sort(out.begin(), out.end(),
                     [place](const RaceSectionRow* a, const RaceSectionRow* b) { return a->*place < b->*place; });
    return out;
}
