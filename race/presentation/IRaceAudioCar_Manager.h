#pragma once
// The cars' sounds in a race: the engine bundles, the rigs the spawner registers, their frame step, the
// crash low-pass and the audio listener.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "race/presentation/RaceManager_Section.h"

namespace engine {
class Transform;
}
class IRaceAudioCar_Controller;

class IRaceAudioCar_Manager : public RaceManager_Section {
public:
    std::vector<engine::Handle<IRaceAudioCar_Controller>> allAudioCars;
    // The rig of the player's car; set by the spawner.
    engine::Handle<IRaceAudioCar_Controller> playerAudioCar;

    virtual void Initialize() = 0;
    virtual BundleList Return_AssetBundles(const std::vector<std::string>& carEngines) = 0;
    virtual std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>& carEngines) = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;
    virtual void Add_AllAudioCars(IRaceAudioCar_Controller* rig) = 0;
    virtual void Clear_AllAudioCars() = 0;

    virtual void OnCarCrashAction(engine::Transform* dead, engine::Transform* attacker, int deadPosition,
                                  int attackerPosition) = 0;
    virtual void OnCarDestroy() = 0;
};
