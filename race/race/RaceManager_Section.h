#pragma once
// The loose shape every manager of a race follows, as far as it needs it: bundles to load and to drop,
// an asset step, initialisation, activation, the per-frame steps and teardown. The race manager creates
// them by name, so the presentation plugs its managers in without the race depending on it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace engine {
class Camera;
}
class RaceManager;
class RaceLoadContext;

class RaceManager_Section {
public:
    using BundleList = std::vector<std::pair<std::string, bool>>;

    virtual ~RaceManager_Section() = default;

    // (bundle name, full load) pairs this race needs.
    virtual BundleList Return_AssetBundles(const RaceLoadContext&) { return {}; }
    // Names of loaded bundles that an earlier race left and this one does not need.
    virtual std::vector<std::string> Return_AssetBundles_Unload(const RaceLoadContext&) { return {}; }
    virtual engine::Task<void> LoadAssetsAsync(const RaceLoadContext& context);
    // Removes what earlier races kept (persistent scenes); run when the module is off for this race.
    virtual engine::Task<void> Destroy();
    virtual void Initialize(RaceManager&, const RaceLoadContext&) {}
    // Warm-up before the race: show everything once, then put it back.
    virtual engine::Task<void> WarmUpAsync(RaceManager& race, int delayMilliseconds);
    virtual void WarmUpEnd() {}
    virtual void Activate() {}
    virtual void EarlyStep() {}
    virtual void Pause_Step() {}
    virtual void Step(bool cancel) {}
    virtual void Deactivate() {}

    // Game mode: true holds the race step back this frame.
    virtual bool Return_A() { return false; }
    virtual void StartCarEngines() {}
    // Camera: the scene camera, and its look-point mode (false when there is no scene camera).
    virtual engine::Camera* Return_SceneCamera() { return nullptr; }
    virtual bool SetCamera_ToLookZones(bool) { return false; }
    // Camera: the camera button switched the race camera's mode.
    virtual void UpdateCameraMode(bool) {}
    // HUD: the automatic-driving state changed; the steering controls follow it.
    virtual void OnAutomaticMode() {}
    // World visuals: moves the camera to the first or last look point of the first track; throws without.
    virtual void PlaceAtLookPoint(engine::Camera*, bool last);
};
