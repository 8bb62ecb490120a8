/*
 * Fakes of the race's presentation modules, registered under the names the race looks up, which
 * write their calls as text into one shared log instead of presenting anything. A test adjusts
 * Setup(), lets the race run and reads the entries back with LogOf. The camera and world fakes
 * also build bare scene objects, so race code that follows their references finds something to act
 * on. Log, options and hooks are static and outlast a test, so Reset has to run between tests.
 */
#include "tests/race/race/PresentationFakes.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/presentation/RaceManager_Section.h"

// The names the race asks for: a test switching a module on gets the fake.
ENGINE_REGISTER_AS(RaceManager_Section, fakes::Camera, "RaceCamera_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::CameraEffects, "RaceCameraEffects_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::Hud, "RaceHud_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::World, "RaceVisualsWorld_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::CarModelManager, "RaceVisualsCarModel_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::CarEffectsManager, "RaceVisualsCarEffects_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::AudioWorld, "RaceAudioWorld_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::AudioCar, "RaceAudioCar_Manager")
ENGINE_REGISTER_AS(RaceManager_Section, fakes::AudioHud, "RaceAudioHUD_Manager")

namespace fakes {

// Created on first use and shared by the whole process; entries stay in call order until Reset
// clears them.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

void Record(const std::string& entry) {
    Log().push_back(entry);
}

// Matches only at the start of an entry, and the dot matters: "camera." leaves out "cameraFx."
// entries, while "camera" takes both. An empty prefix returns the whole log.
std::vector<std::string> LogOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : Log())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// Returned by reference for tests to change. The fakes read it at the moment of the call, so
// cameraRig must be set before Create_CameraInstance and lookZonesPerTrack before the world loads.
Options& Setup() {
    static Options options;
    return options;
}

// Clears the static state only; scene objects and the published camera references are not touched.
// Dropping onLook matters because a hook may hold references to locals of a test that has ended.
void Reset() {
    Log().clear();
    Setup() = Options{};
    Hud::held.reset();
    Camera::onLook = nullptr;
}

namespace {
// The rig and the HUD scene outlive a race, as the real ones do; a test's engine reset removes them.
engine::GameObject* Named(const std::string& name, engine::Transform* parent = nullptr) {
    return parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
}
}  // namespace

void Camera::Create_CameraInstance() {
    Record("camera.Create_CameraInstance");
    // The call is logged even when nothing is built: a rig already present is kept, and with
    // cameraRig off the race has to cope without one.
    if (IRaceCamera_References::instance || !Setup().cameraRig) return;
    engine::GameObject* rig = Named("Race.Camera (RCC)");
    auto* refs = rig->AddComponent<CameraReferences>();
    refs->sceneCamera = Named("Scene Camera", rig->transform())->AddComponent<engine::Camera>();
    auto vcam = [&](const char* name) { return Named(name, rig->transform())->AddComponent<VirtualCamera>(); };
    refs->raceVirtualCamera = vcam("race");
    refs->teleportVirtualCamera = vcam("teleport");
    refs->impactVirtualCamera = vcam("impact");
    refs->initialVirtualCamera = vcam("initial");
    refs->destroyVirtualCamera = vcam("destroy");
    // Published last, when all its cameras are filled in.
    IRaceCamera_References::instance = refs;
}

// Flags are logged as 1 or 0: track 3 with a visual world and not inverse gives
// "camera.Initialize.3.1.0".
void Camera::Initialize(int track, bool visualWorldActive, bool inverse) {
    Record("camera.Initialize." + std::to_string(track) + "." + std::to_string(visualWorldActive) + "." +
           std::to_string(inverse));
}

void Camera::ApplyClippingLevel(int current, int total) {
    Record("camera.ApplyClippingLevel." + std::to_string(current) + "." + std::to_string(total));
}

// The result says whether a rig with a scene camera exists, whatever `enable` is; with the rig
// switched off it is false.
bool Camera::SetCamera_ToLookZones(bool enable) {
    Record("camera.SetCamera_ToLookZones." + std::to_string(enable));
    IRaceCamera_References* rig = IRaceCamera_References::instance.get();
    return rig && rig->sceneCamera;
}

namespace {
// Shared by the single call and the scan, so both leave the same kind of entry. The entry is
// written before the hook runs, so the hook already finds it in the log.
void Look(engine::Transform* zone) {
    Record("camera.DefineCameraPosition." + (zone ? zone->gameObject()->name() : std::string("none")));
    if (Camera::onLook) Camera::onLook(zone, engine::Time::unscaledTime());
}

// Touches nothing of the manager: a race torn down mid-scan takes the manager with it.
engine::Task<void> Scan(std::vector<engine::Handle<engine::Transform>> zones, int msDelay) {
    for (auto& zone : zones) {
        // Handles are checked at their turn, since a zone can be destroyed during the waits before
        // it; such a zone leaves no entry and costs no delay.
        if (!zone) continue;
        Look(zone.get());
        // Keeps two looks at least a frame apart, however short the delay is.
        co_await engine::NextFrame();
        co_await engine::Delay(msDelay);
    }
}
}  // namespace

void Camera::DefineCameraPosition(engine::Transform* zone) {
    Look(zone);
}

// A plain function that passes the zones on, not a coroutine itself, so no `this` is kept in a
// suspended frame.
engine::Task<void> Camera::StageScanAsync(std::vector<engine::Handle<engine::Transform>> zones, int msDelay) {
    return Scan(std::move(zones), msDelay);
}

// The middle transform is ignored. The suffix tells whether a car controller came along, and a
// null car is logged as "none".
void Camera::Set_UserCar(engine::Transform* playerCar, engine::Transform*, IRaceCameraCar_Controller* userCar) {
    Record("camera.Set_UserCar." + (playerCar ? playerCar->gameObject()->name() : std::string("none")) +
           (userCar ? ".proxy" : ".noProxy"));
}

// Leaves the rig and its published instance in place, so a following Create_CameraInstance finds
// them and builds nothing new.
engine::Task<void> Camera::Destroy() {
    Record("camera.Destroy");
    co_return;
}

// Built at most once while the instance lives, and independent of the cameraRig option.
void CameraEffects::Create_CameraInstance(engine::Transform* parent) {
    Record("cameraFx.Create_CameraInstance");
    if (IRaceCameraEffects_References::instance) return;
    IRaceCameraEffects_References::instance = Named("Race.Camera.Effects", parent)->AddComponent<CameraEffectsReferences>();
}

engine::Task<void> Hud::LoadAssetsAsync(std::string, bool, std::vector<std::string>, std::vector<std::string>,
                                        bool) {
    Record("hud.LoadAssetsAsync");
    co_return;
}

void Hud::Initialize(const InitializeData& data) {
    Record("hud.Initialize." + std::to_string(data.totalCars));
}

// Only the index and the skill A key reach the log; the other strings are ignored.
void Hud::Set_UserIndex(int index, const std::string& skillAKey, const std::string&, const std::string&,
                        const std::string&) {
    Record("hud.Set_UserIndex." + std::to_string(index) + "." + skillAKey);
}

engine::Task<void> Hud::Destroy() {
    Record("hud.Destroy");
    co_return;
}

// Builds one small scene per track number, named like "visual_city_3" for world "city" and track
// 3. It never suspends, so the objects are all there once the task has run.
engine::Task<void> World::LoadAssetsAsync(std::string world, std::vector<int> tracks) {
    Record("world.LoadAssetsAsync");
    for (int number : tracks) {
        // Scenes are appended, never replaced, so a number that already has one must be skipped.
        if (Return_SceneReferences(number)) continue;
        const std::string scene = "visual_" + world + "_" + std::to_string(number);
        engine::GameObject* root = Named(scene);
        auto* refs = root->AddComponent<SceneReferences>();
        auto direction = [&](const char* name) {
            engine::GameObject* g = Named(scene + "." + name, root->transform());
            // Both directions start inactive, so finding one active means the race chose it.
            g->SetActive(false);
            auto* t = g->AddComponent<TrackController>();
            t->confetti = Named(scene + "." + name + ".confetti", g->transform())->AddComponent<engine::ParticleSystem>();
            auto line = [&](const char* which) {
                engine::GameObject* l = Named(scene + "." + name + "." + which, g->transform());
                auto* tl = l->AddComponent<TrackLine>();
                tl->mainLineRenderer = l->AddComponent<engine::LineRenderer>();
                // Starts disabled for the same reason: an enabled line was switched on by the code
                // under test.
                tl->mainLineRenderer->SetEnabled(false);
                return tl;
            };
            t->trackLine = line("line");
            t->loopTrackLine = line("loopLine");
            return t;
        };
        refs->track = direction("track");
        refs->trackInverse = direction("trackInverse");
        auto* culling = Named(scene + ".culling", root->transform())->AddComponent<TriggerCulling>();
        // `startEnabled` sets only the flag on the ActionRenderer. The mesh itself starts disabled
        // either way, so a visible mesh proves that something acted on the group.
        auto group = [&](const std::string& name, bool startEnabled) {
            engine::GameObject* g = Named(scene + "." + name, culling->transform());
            auto* r = g->AddComponent<ActionRenderer>();
            r->initializedEnable = startEnabled;
            auto* mesh = Named(scene + "." + name + ".mesh", g->transform())->AddComponent<engine::MeshRenderer>();
            mesh->SetEnabled(false);
            r->meshRenderers.push_back(mesh);
            return r;
        };
        culling->alwaysVisible = group("always", true);
        culling->inverseAlwaysVisible = group("inverseAlways", true);
        culling->raceAction_Renderers.push_back(group("props", false));
        culling->inverseRaceAction_Renderers.push_back(group("inverseProps", false));
        refs->triggerCulling_System = culling;
        refs->lodGroups.push_back(Named(scene + ".lod", root->transform())->AddComponent<engine::LODGroup>());
        // A count of zero leaves the track without look zones.
        for (int i = 0; i < Setup().lookZonesPerTrack; ++i)
            refs->lookZones.push_back(Named(scene + ".look" + std::to_string(i), root->transform())->transform());
        currentSceneReferences.emplace_back(number, refs);
    }
    // Counts scenes from earlier loads too; an empty track list leaves it false only if nothing
    // was loaded before.
    visualSceneLoaded = !currentSceneReferences.empty();
    co_return;
}

// Only logged: the scenes, their references and visualSceneLoaded stay as they are.
engine::Task<void> World::Destroy() {
    Record("world.Destroy");
    co_return;
}

}  // namespace fakes
