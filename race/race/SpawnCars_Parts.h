#pragma once
// The presentation's parts of one race car, as far as the race's switches and the presentation's templates
// give them: attached under the car's hub, registered with their managers and initialised for the car.
#include <string>

class Car_Controller;
class GameObjectPool_Entity;
class RaceInitializeData_Car;
class RaceManager;

class SpawnCars_Parts {
public:
    // The registered class a car bundle's model template must carry to race, and the class the effects
    // pool must lend.
    static constexpr const char* kRaceModelClass = "RaceVisualsCarModel_Controller";
    static constexpr const char* kRaceEffectsClass = "RaceVisualsCarEffects_Controller";

    // Attaches, in this order, the visual car, the model, the effects, the audio rig and the HUD marker,
    // and hands the hub its minimap icon `index`. A part whose switch is off or whose template is missing
    // is left out (a missing template is logged); an effects object or audio rig of the wrong class fails
    // the spawn.
    static void Attach(Car_Controller& hub, const RaceInitializeData_Car& data, int index);
    // Registers the hub's parts with the race's managers that exist; the player's rig becomes the car
    // audio's player rig.
    static void Register(RaceManager& race, Car_Controller& hub, bool player);
    // Sets every part up for the car, after the race car itself.
    static void Initialize(Car_Controller& hub, const RaceInitializeData_Car& data, bool player,
                           const std::string& gameMode, const std::string& world, bool teamRace);
    // The pool templates the race pool tops up: the effects (while the effects are on) and the audio rig.
    static GameObjectPool_Entity* Return_EffectsTemplate();
    static GameObjectPool_Entity* Return_AudioTemplate();
};
