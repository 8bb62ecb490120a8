#pragma once
// The world visuals and lighting as the race drives them: the world's visual scenes per track slot, the
// first track and its lighting, the track of each slot reached through a tunnel, the guide line, the dead
// light, the frame step, teardown and the race-wide handlers.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "race/presentation/RaceManager_Section.h"

namespace engine {
class Transform;
}
class IRaceVisuals_SceneReferences;

class IRaceVisualsWorld_Manager : public RaceManager_Section {
public:
    // (track number, the loaded scene's references), in the order the scenes were registered.
    using SceneTable = std::vector<std::pair<int, engine::Handle<IRaceVisuals_SceneReferences>>>;

    // Race-wide events that the world's scenery (race actions) follows while enabled: race initialisation,
    // every race frame, all cars finished, leaving the race, the close finish.
    static inline engine::Event<> onInitializeRaceAction;
    static inline engine::Event<> onStepUpdateAction;
    static inline engine::Event<> onAllCarsReachedEndAction;
    static inline engine::Event<> onBackToMenuAction;
    static inline engine::Event<> onCloseFinishAction;

    // Set by the asset load: the current slot's scene has references.
    bool visualSceneLoaded = false;
    SceneTable currentSceneReferences;

    // The references of track number `track`, or none.
    IRaceVisuals_SceneReferences* Return_SceneReferences(int track) const {
        for (auto& [number, refs] : currentSceneReferences)
            if (number == track) return refs.get();
        return nullptr;
    }

    virtual BundleList Return_AssetBundles(const std::string& worldName) = 0;
    virtual std::vector<std::string> Return_AssetBundles_Unload(const std::string& worldName) = 0;
    virtual engine::Task<void> LoadAssetsAsync(std::string worldName, std::vector<int> tracks) = 0;
    virtual void Initialize(const std::string& climate, bool mirror, int userSpawnPoint,
                            const std::vector<bool>& inverse) = 0;
    // Slot 0's track and its lighting, as at the race start.
    virtual void ApplyFirstTrack() = 0;
    virtual void EnableTrack(int slot) = 0;
    virtual void Enable_VisualLine(int slot) = 0;
    virtual void Hide_DeadLight(engine::Transform* player, engine::Transform* point) = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;
    // Unloads the visual scenes that earlier races kept; the race runs it when the world visuals are off.
    virtual engine::Task<void> Destroy() = 0;

    virtual void OnAllCarsReachEnd() = 0;
    virtual void OnRaceStart() = 0;
    virtual void StepRaceCountdownTimer(float total, float left) = 0;
    virtual void OnCloseFinishStart() = 0;
    virtual void OnOpenRaceEnd() = 0;
};
