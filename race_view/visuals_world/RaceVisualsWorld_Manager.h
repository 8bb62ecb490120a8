#pragma once
// The visible world of one race: the visual scene of every track of the chain, loaded, switched as the
// player passes the tunnels and purged before the next race; the climate, the post-processing volumes'
// switches, the finish confetti and the race-wide events that the scenery follows.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"

namespace engine {
class Scene;
}
class BakedLightData;
class LightEnviroment_Manager;
class RaceVisuals_SceneReferences;

class RaceVisualsWorld_Manager : public IRaceVisualsWorld_Manager {
public:
    static constexpr const char* kVisualBundlePrefix = "visual_";
    static constexpr const char* kVisualTag = "visual";

    // The latest initialised manager; cleared when it goes, so handlers in the menus find none.
    static inline RaceVisualsWorld_Manager* instance = nullptr;
    static inline engine::Event<engine::Scene*> onSceneLoaded;
    // The close finish starts (true) or the race ends openly (false); the close-finish scenery follows it.
    static inline engine::Event<bool> onCloseFinishStateAction;
    static inline bool mirror = false;

    engine::Event<> onRaceStartAction;
    bool playedParticles = false;
    std::string worldName;
    std::vector<int> tracks;
    std::string climate;
    std::vector<bool> inverse;
    int currentTrackIndex = 0;

    ~RaceVisualsWorld_Manager() override;

    // The worlds whose visual scenes the game knows; any other name loads and unloads nothing.
    static const std::vector<std::string>& KnownWorlds();
    static bool IsKnownWorld(const std::string& world);

    BundleList Return_AssetBundles(const std::string& world) override;
    std::vector<std::string> Return_AssetBundles_Unload(const std::string& world) override;
    engine::Task<void> LoadAssetsAsync(std::string world, std::vector<int> trackNumbers) override;
    bool Return_VisualSceneLoaded() const { return visualSceneLoaded; }
    void Initialize(const std::string& climateName, bool mirrored, int userSpawnPoint,
                    const std::vector<bool>& inverseFlags) override;
    void ApplyFirstTrack() override;
    void Step() override;
    void EnableTrack(int slot) override;
    void Enable_VisualLine(int slot) override;
    void Hide_DeadLight(engine::Transform* player, engine::Transform* point) override;
    void Deactivate() override;
    engine::Task<void> Destroy() override;

    void StepRaceCountdownTimer(float total, float left) override;
    void OnRaceStart() override;
    void OnCloseFinishStart() override;
    void OnOpenRaceEnd() override;
    void OnAllCarsReachEnd() override;
    void OnInitialAnimationAction(int) {}

    static void UpdatePP();
    static void OnQualityLevel(int current, int total);
    static void OnSetLightEnviroment(const std::string& ambient);

    // The references of a slot, or none.
    RaceVisuals_SceneReferences* Return_SlotReferences(int slot) const;
    LightEnviroment_Manager* Return_CurrentLight() const;

private:
    bool InverseAt(size_t index) const { return index < inverse.size() && inverse[index]; }
    BakedLightData* ClimateFor(RaceVisuals_SceneReferences* refs);
    void PlayConfetti();
    void DisableVisuals();
    static engine::Task<void> UnloadVisualScenes();
    engine::Task<void> LoadSlotScene(const std::string& sceneName);

    // With no climate asked for, the set drawn for the first scene, so every track of the race shares it.
    std::string drawnClimate_;
};
