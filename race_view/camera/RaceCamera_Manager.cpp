/*
 * Ties one race's settings and events to the camera rig, a scene object reached through a shared
 * instance that can outlast this manager. Create_CameraInstance builds the rig or keeps the one
 * already there, then Initialize stores the track, scales the culling distances and makes the
 * intro camera live. Set_UserCar points the virtual cameras at the car, and Step runs the finish,
 * shake and chase updates. Deactivate hides the rig, while Destroy unloads the scene it lives in.
 * Rig and world lookups may yield null, so most steps check for it and do less.
 */
#include "race_view/camera/RaceCamera_Manager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_References.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceCamera_Manager, "RaceCamera_Manager")

namespace {
// Gives a curve's length as the time of its last key, or 0 for a curve without keys.
float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys.empty() ? 0 : curve.keys.back().time;
}
}  // namespace

RaceCamera_Manager::~RaceCamera_Manager() {
    RestoreRigParents();
    // A newer manager may have taken over the static pointer in its own Initialize, so it is
    // cleared only while it still points here.
    if (instance == this) instance = nullptr;
}

RaceCamera_References* RaceCamera_Manager::Rig() const {
    return RaceCamera_References::Current();
}

// The lookup depends on track_ and inverse_, so Initialize must store both before anything asks
// for the world or its track.
RaceCameraWorld_SceneReferences* RaceCamera_Manager::World() const {
    return RaceCameraWorld_SceneReferences::Return_ForTrack(track_, inverse_);
}

CameraTrack_Controller* RaceCamera_Manager::WorldTrack() const {
    RaceCameraWorld_SceneReferences* world = World();
    return world ? world->Return_CurrentTrack() : nullptr;
}

RaceManager_Section::BundleList RaceCamera_Manager::Return_AssetBundles() {
    if (!RaceInputFeedbackData::gameRaceCamera) return {};
    return {{kBundle, true}};
}

// Tests the same flag as Return_AssetBundles, so the load and unload lists agree as long as the
// flag does not change in between.
std::vector<std::string> RaceCamera_Manager::Return_AssetBundles_Unload() {
    if (!RaceInputFeedbackData::gameRaceCamera) return {};
    return {kBundle};
}

void RaceCamera_Manager::Create_CameraInstance() {
    // A rig that is still around is reused as it is. Its clipping may already be scaled by an
    // earlier race, which is why Initialize starts from the authored distances.
    if (IRaceCamera_References::instance) return;
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(kBundle);
    engine::GameObject* rigTemplate = bundle ? bundle->Return_GameObject(kTemplate) : nullptr;
    if (!rigTemplate) throw std::runtime_error(std::string("no \"") + kTemplate + "\" in bundle \"" + kBundle + "\"");
    // The rig is instantiated without a parent, so its scene is made active for the moment of
    // creation and the earlier one is put back afterwards. Destroy relies on the rig living in
    // kScene, because it unloads that scene by name.
    engine::Scene* remembered = engine::SceneManager::GetActiveScene();
    engine::Scene* scene = engine::SceneManager::GetSceneByName(kScene);
    if (!scene) scene = engine::SceneManager::CreateScene(kScene);
    engine::SceneManager::SetActiveScene(scene);
    engine::GameObject* rig = engine::Instantiate(*rigTemplate);
    rig->SetName(kTemplate);
    if (remembered) engine::SceneManager::SetActiveScene(remembered);
    // Checked after the active scene is restored, so this throw does not leave the camera scene
    // active.
    if (!rig->GetComponent<RaceCamera_References>())
        throw std::runtime_error(std::string("\"") + kTemplate + "\" has no RaceCamera_References");
    IRaceCamera_References::instance = rig->GetComponent<RaceCamera_References>();
}

void RaceCamera_Manager::Add_AllCameraCars(IRaceCameraCar_Controller* proxy) {
    allCars.push_back(proxy);
}

// Order matters here: track and direction come before the world lookup, the authored distances
// before the clipping level that multiplies them, and rig->Initialize before any use of the
// cameras' cached parts.
void RaceCamera_Manager::Initialize(int track, bool visualWorldActive, bool inverse) {
    instance = this;
    track_ = track;
    inverse_ = inverse;
    crashZoomDuration = LastKeyTime(RaceCamera_Config::Current().crashZoomCurveY);
    RaceCamera_References* rig = Rig();
    // Without a culling layer the previous content of cameraCullingDistances stays.
    if (rig && rig->cameraCullingLayer) cameraCullingDistances = rig->Return_AuthoredCullingDistances();
    ApplyClippingLevel(RaceInputFeedbackData::qualityLevel, 3);
    if (rig) rig->Initialize();
    if (RaceCameraWorld_SceneReferences* world = World())
        world->EnableTrack(track, inverse);
    else
        engine::Log::Warning("race camera: the visual scenes have no world camera set; no finish cameras");
    engine::Camera* camera = rig ? rig->sceneCamera.get() : nullptr;
    if (camera) {
        if (visualWorldActive) {
            camera->clearFlags = engine::CameraClearFlags::Skybox;
        } else {
            // With no visual world there is no sky to show, so the camera clears to opaque green.
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            camera->backgroundColor = {0, 1, 0, 1};
        }
    }
    Camera_Controller::Set_Camera(camera);
    if (onInitialAnimationAction) onInitialAnimationAction(0);
    if (rig) {
        raceVirtualCamera = rig->raceVirtualCamera;
        teleportVirtualCamera = rig->teleportVirtualCamera;
        // Disable(false) switches off only the follow zoom. The virtual cameras stay enabled and
        // keep their old priority, and the intro camera goes live because Enable gives it a higher
        // one.
        for (auto* off : {&rig->raceVirtualCamera, &rig->teleportVirtualCamera, &rig->impactVirtualCamera})
            if (*off) (*off)->Disable(false);
        if (rig->initialVirtualCamera) rig->initialVirtualCamera->Enable(false);
        if (rig->destroyVirtualCamera) rig->destroyVirtualCamera->Disable(false);
    }
    doneInitial = false;
    if (CameraTrack_Controller* t = WorldTrack(); t && t->finalFinish) t->finalFinish->Initialize();
}

// Scales every culling distance by a factor between 0.5 and 1. Level 1 of 3 gives 0.5 + 0.5 *
// 0.333 = 0.667, so a distance of 600 becomes 400. A negative ratio gives 0.5 and a level above
// the total counts as 1. The base list is never overwritten, so repeated calls do not shrink it
// further.
void RaceCamera_Manager::ApplyClippingLevel(int current, int total) {
    // No total (a bad call) reads as the top level: full distances.
    const float ratio = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1.0f;
    const float factor = ratio < 0 ? 0.5f : 0.5f + 0.5f * std::min(ratio, 1.0f);
    std::vector<float> scaled(cameraCullingDistances.size());
    for (size_t i = 0; i < scaled.size(); ++i) scaled[i] = factor * cameraCullingDistances[i];
    RaceCamera_References* rig = Rig();
    if (CameraCullingLayer* culling = rig ? rig->cameraCullingLayer.get() : nullptr) {
        culling->farClippingDistances = scaled;
        culling->ApplyCullingDistances();
    }
}

// Static, so callers need no manager at hand; without a live one the call does nothing, and
// Initialize reads the level from RaceInputFeedbackData itself.
void RaceCamera_Manager::UpdateQualityLevel(int current, int total) {
    if (instance) instance->ApplyClippingLevel(current, total);
}

bool RaceCamera_Manager::SetCamera_ToLookZones(bool enable) {
    RaceCamera_References* rig = Rig();
    engine::Camera* camera = rig ? rig->sceneCamera.get() : nullptr;
    if (!camera) return false;
    camera->SetEnabled(enable);
    // The brain is switched opposite to the look-zone mode, so that it does not drive the camera
    // while DefineCameraPosition places it by hand.
    if (rig->brain) rig->brain->SetEnabled(!enable);
    rig->gameObject()->SetActive(enable);
    // 3 of 3 gives factor 1, so the zones are seen at unscaled distances whatever the quality
    // level.
    ApplyClippingLevel(3, 3);
    return true;
}

void RaceCamera_Manager::DefineCameraPosition(engine::Transform* zone) {
    RaceCamera_References* rig = Rig();
    engine::Camera* camera = rig ? rig->sceneCamera.get() : nullptr;
    if (!camera || !zone) return;
    camera->transform()->SetLocalPosition(zone->position());
    camera->transform()->SetLocalRotation(zone->rotation());
}

engine::Task<void> RaceCamera_Manager::StageScanAsync(std::vector<engine::Handle<engine::Transform>> zones,
                                                      int msDelay) {
    engine::Lifetime* life = life_.get();
    for (const auto& zone : zones) {
        DefineCameraPosition(zone.get());
        co_await engine::WaitFrame({life});
        co_await engine::WaitRealSeconds({life}, msDelay / 1000.0);
    }
}

void RaceCamera_Manager::Deactivate() {
    // Comes before the rig is hidden, so that cameras detached by an unfinished teleport are back
    // under it and go inactive with it.
    RestoreRigParents();
    if (RaceCamera_References* rig = Rig()) rig->gameObject()->SetActive(false);
    if (CameraTrack_Controller* t = WorldTrack()) t->EndCameraTravel(false);
}

engine::Task<void> RaceCamera_Manager::Destroy() {
    if (SceneLoader_System::Return_IsSceneLoaded(kScene)) co_await SceneLoader_System::UnloadScene(kScene);
}

engine::Transform* RaceCamera_Manager::Return_CameraPivot() {
    RaceCamera_References* rig = Rig();
    return rig && rig->sceneCamera ? rig->sceneCamera->transform() : nullptr;
}

void RaceCamera_Manager::Step(bool cancel) {
    // The finish camera is stepped before the cancel test, so it keeps moving on frames where
    // shake and chase are skipped.
    if (CameraTrack_Controller* t = WorldTrack(); t && t->finalFinish) t->finalFinish->Step();
    if (cancel) return;
    Shake_Step();
    VirtualCamera_Step();
}

void RaceCamera_Manager::Set_UserCar(engine::Transform* playerCar, engine::Transform* lookAtPoint,
                                     IRaceCameraCar_Controller* proxy) {
    // Becomes null if the proxy is null or of another class, and is set even when there is no rig.
    userCar = dynamic_cast<RaceCameraCar_Controller*>(proxy);
    RaceCamera_References* rig = Rig();
    if (!rig) return;
    auto aim = [](const engine::Handle<IVirtualCameraReferences>& ref, engine::Transform* follow,
                  engine::Transform* look) {
        VirtualCameraReferences* c = RaceCamera_References::As(ref);
        if (!c || !c->virtualCamera) return;
        c->virtualCamera->follow = follow;
        c->virtualCamera->lookAt = look;
    };
    // The race and impact cameras look at the separate aim point, while the intro and destroy
    // cameras look at the car itself. The teleport camera is not aimed here.
    aim(rig->raceVirtualCamera, playerCar, lookAtPoint);
    aim(rig->impactVirtualCamera, playerCar, lookAtPoint);
    aim(rig->initialVirtualCamera, playerCar, playerCar);
    aim(rig->destroyVirtualCamera, playerCar, playerCar);
}
