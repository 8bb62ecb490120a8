/*
 * Builds the race camera's objects in code and turns them into data. The rig and the lens effects
 * are detached object trees that are either handed out live by Build or written as JSON into
 * bundle sources. The intro is a clip that moves a pivot object added to the car template, and the
 * two must agree on the pivot's name. The world camera sets are built per track from its laid
 * waypoints, in both directions, and appended to the visual scenes. Materials have to exist before
 * the effects that point at them.
 */
#include "content/race_camera/RaceCameraContent.h"

#include <filesystem>
#include <fstream>

#include "engine/anim/BezierSpline.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BezierWalker.h"
#include "engine/audio/AudioListener.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/core/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/camera/RaceCamera_References.h"
#include "race_view/camera_effects/RaceCameraEffects_Manager.h"
#include "race_view/camera_effects/RaceCameraEffects_References.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "content/world_visuals/WorldVisualsWriter.h"
#include "toolkit/tracktool/TrackBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Used both for the child object in AddCameraCar and as the curve path in BuildIntro. If the two
// differed, the intro's curves would find nothing to move.
constexpr const char* kPivotName = "Camera Pivot";
// This pose is both the pivot's resting place and the intro's first key, so the view does not jump
// when the animation starts.
const Vector3 kIntroPivotPosition{2.5f, 1.4f, 5.5f};
const Vector3 kIntroPivotEuler{8, 205, 0};

// A curve through the points, straight between them.
engine::AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points) {
    engine::AnimationCurve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        // Divides by the time between two points, so neighbouring points must not share a time.
        auto slope = [&](size_t a, size_t b) {
            return (points[b].second - points[a].second) / (points[b].first - points[a].first);
        };
        // Two keys whose facing tangents both equal the slope between them give a straight
        // segment. For the points (0, 0), (1, 2), (3, 0) the middle key gets 2 coming in and -1
        // going out. The outer sides of the first and last key have no neighbour and stay flat.
        const float in = i > 0 ? slope(i - 1, i) : 0, out = i + 1 < points.size() ? slope(i, i + 1) : 0;
        curve.keys.push_back({points[i].first, points[i].second, in, out});
    }
    return curve;
}

struct MaterialSource {
    const char* name;
    std::string_view shader;
    Color color;
};

// The emitters in BuildEffects ask for these by name, so renaming one here means renaming it there
// too.
const MaterialSource kMaterials[] = {
    {"Lens - Speed Lines", engine::shaders::kParticlesAdditive, {0.8f, 0.9f, 1, 0.6f}},
    {"Lens - Glass Crack", engine::shaders::kParticles, {0.9f, 0.95f, 1, 0.8f}},
    {"Lens - Rain", engine::shaders::kParticles, {0.55f, 0.7f, 0.95f, 0.85f}},
    {"Lens - Snow", engine::shaders::kParticles, {1, 1, 1, 0.9f}},
    {"Lens - Sand", engine::shaders::kParticles, {0.8f, 0.65f, 0.4f, 0.8f}},
    {"Lens - Fog", engine::shaders::kParticles, {0.85f, 0.85f, 0.9f, 0.5f}},
    {"Lens - Mud", engine::shaders::kParticles, {0.35f, 0.25f, 0.15f, 0.9f}},
};

// Serves both the live materials in Build and the bundle's bytes in TemplateAssets, which keeps
// the two the same.
engine::Json MaterialJson(const MaterialSource& m) {
    return {{"shader", std::string(m.shader)},
            {"properties", {{"_Color", {m.color.r, m.color.g, m.color.b, m.color.a}}}}};
}

GameObject* Child(GameObject* parent, const std::string& name, const Vector3& at = {0, 0, 0},
                  const Vector3& euler = {0, 0, 0}) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

// Returns a borrowed pointer that is good as long as `a` keeps the material, or null when the name
// is not there.
engine::Material* Mat(const RaceCameraAssets& a, const char* name) {
    for (auto& m : a.materials)
        if (m->name() == name) return m.get();
    return nullptr;
}

// A virtual camera of the rig with its wrapper; the wrapper is what the race switches.
VirtualCameraReferences* RigCamera(GameObject* root, const std::string& name, float fov) {
    // The camera and its wrapper share one object, so callers reach it through the wrapper to add
    // the body, aim, zoom or noise this camera needs. The cameras all start at priority 0, so none
    // of them is preferred by the rig itself.
    GameObject* go = Child(root, name);
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->priority = 0;
    cam->lens.fieldOfView = fov;
    auto* ref = go->AddComponent<VirtualCameraReferences>();
    ref->virtualCamera = cam;
    return ref;
}

// The rig's three shaking cameras pass different seeds (11, 12 and 13), so that they do not shake
// in step.
engine::CameraNoise* Noise(GameObject* go, int seed) {
    auto* n = go->AddComponent<engine::CameraNoise>();
    n->seed = seed;
    return n;
}

// The caller owns the returned root. The scene camera's components come first because the
// references component is then filled with pointers to them, and each virtual camera is stored
// there as it is made.
std::unique_ptr<GameObject> BuildRig() {
    auto root = GameObject::CreateDetached(RaceCamera_Manager::kTemplate);
    GameObject* sceneGo = Child(root.get(), "Scene Camera", {0, 3, -8});
    auto* camera = sceneGo->AddComponent<engine::Camera>();
    camera->fieldOfView = 45;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 1500;
    sceneGo->SetTag("MainCamera");
    // The race is heard from where it is seen: the cars' 3D sounds are placed around the scene camera.
    sceneGo->AddComponent<engine::AudioListener>();
    auto* culling = sceneGo->AddComponent<CameraCullingLayer>();
    culling->cam = camera;
    culling->farClippingDistances = RaceCameraContent::AuthoredCullingDistances();
    auto* toolkitSwitch = sceneGo->AddComponent<Camera_Controller>();
    toolkitSwitch->targetCamera = camera;
    auto* brain = sceneGo->AddComponent<engine::CameraBrain>();
    // A switch between virtual cameras with no blend of its own eases over 0.8 s.
    brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, 0.8f};

    auto* refs = root->AddComponent<RaceCamera_References>();
    refs->sceneCamera = camera;
    refs->cameraCullingLayer = culling;
    refs->brain = brain;

    // The chase camera: behind and above the car, looking at its look-at point, its zoom keeping the field
    // of view between 40 and 45 degrees at rest.
    VirtualCameraReferences* race = RigCamera(root.get(), "Race Virtual Camera", 45);
    race->gameObject()->AddComponent<engine::FollowOffsetBody>()->followOffset = {0, 2.3f, -6.5f};
    race->gameObject()->AddComponent<engine::CameraComposer>()->screenY = 0.45f;
    auto* zoom = race->gameObject()->AddComponent<engine::FollowZoom>();
    zoom->width = 5.5f;
    zoom->minFOV = 40;
    zoom->maxFOV = 45;
    race->followZoom = zoom;
    Noise(race->gameObject(), 11);
    refs->raceVirtualCamera = race;

    // The teleport camera sits on the scene camera itself while the view jumps with the car.
    VirtualCameraReferences* teleport = RigCamera(root.get(), "Teleport Virtual Camera", 40);
    Noise(teleport->gameObject(), 12);
    refs->teleportVirtualCamera = teleport;

    // The impact camera films a kill from beside the player's car.
    VirtualCameraReferences* impact = RigCamera(root.get(), "Impact Virtual Camera", 50);
    impact->gameObject()->AddComponent<engine::FollowOffsetBody>()->followOffset = {5, 1.75f, -0.5f};
    impact->gameObject()->AddComponent<engine::CameraComposer>();
    refs->impactVirtualCamera = impact;

    // The intro camera copies the player's camera pivot during the countdown.
    refs->initialVirtualCamera = RigCamera(root.get(), "Initial Virtual Camera", 55);

    // The destroy camera stays where the chase camera was and watches the wreck, shaking.
    VirtualCameraReferences* destroy = RigCamera(root.get(), "Destroy Virtual Camera", 50);
    destroy->gameObject()->AddComponent<engine::CameraComposer>();
    Noise(destroy->gameObject(), 13);
    refs->destroyVirtualCamera = destroy;

    // An empty object at the rig's origin, there to give the references a parent transform.
    refs->initialAnimationContainer = Child(root.get(), "Initial Animation")->transform();
    return root;
}

// `rate` has two meanings. For a looping emitter it is particles per second; for a one-shot it is
// the size of a single burst at time 0, and the steady rate is zero. Glass Crack passes 12 with a
// life of 3, so twelve cracks appear at once and the emitter's duration is those same 3 s.
engine::ParticleSystem* LensEmitter(const RaceCameraAssets& a, GameObject* parent, const std::string& name,
                                    const char* material, float rate, float size, float life, bool loop,
                                    const Vector3& at) {
    auto* p = Child(parent, name, at)->AddComponent<engine::ParticleSystem>();
    // Nothing may show on the lens when the template is instantiated; an emitter waits until it is
    // started.
    p->playOnAwake = false;
    p->loop = loop;
    p->duration = loop ? 5 : life;
    p->rateOverTime = loop ? rate : 0;
    if (!loop) p->bursts.push_back({0, rate, 1, 0.01f});
    p->startSpeed = 0.05f;
    p->startSize = size;
    p->startLifetime = life;
    // A wide cone of small reach: the particles land all over the lens, not in one spot.
    p->shapeAngle = 85;
    p->shapeRadius = 0.45f;
    // Leaves room above what the loops need, which is about rate times lifetime: 25 * 0.8 = 20 for
    // the rain and 20 * 1.2 = 24 for the snow, the highest of them.
    p->maxParticles = 64;
    p->endAlpha = 0.2f;
    p->SetSharedMaterial(Mat(a, material));
    return p;
}

// `a.materials` must already be filled, since each emitter looks its material up while it is
// built. The emitters keep plain pointers, so the materials must outlive the returned tree.
std::unique_ptr<GameObject> BuildEffects(const RaceCameraAssets& a) {
    auto root = GameObject::CreateDetached(RaceCameraEffects_Manager::kTemplate);
    auto* refs = root->AddComponent<RaceCameraEffects_References>();
    GameObject* r = root.get();
    // Just in front of the lens, spread over the view.
    refs->speedCineticLineParticle = LensEmitter(a, r, "Speed Lines", "Lens - Speed Lines", 40, 0.02f, 0.25f, true, {0, 0, 0.8f});
    refs->glassCrackParticle = LensEmitter(a, r, "Glass Crack", "Lens - Glass Crack", 12, 0.12f, 3, false, {0, 0, 0.7f});
    refs->splashRainDropParticle = LensEmitter(a, r, "Rain Drops", "Lens - Rain", 25, 0.04f, 0.8f, true, {0, 0, 0.6f});
    refs->snowFlakeParticle = LensEmitter(a, r, "Snow Flakes", "Lens - Snow", 20, 0.03f, 1.2f, true, {0, 0, 0.6f});
    refs->sandParticle = LensEmitter(a, r, "Sand", "Lens - Sand", 30, 0.02f, 0.5f, true, {0, -0.2f, 0.6f});
    refs->fogDropParticle = LensEmitter(a, r, "Fog Drops", "Lens - Fog", 10, 0.06f, 1.5f, true, {0, 0, 0.6f});
    refs->mudParticle = LensEmitter(a, r, "Mud", "Lens - Mud", 30, 0.03f, 0.6f, true, {0, -0.2f, 0.6f});
    return root;
}

// The first finish waypoint of a direction (the last waypoint when none is marked).
const LaidWaypoint* FinishOf(const TrackLayout& layout) {
    // The result points into `layout` and is good only while that lives. It is null when the
    // layout has no waypoints.
    for (const LaidWaypoint& w : layout.waypoints)
        if (w.finish) return &w;
    return layout.waypoints.empty() ? nullptr : &layout.waypoints.back();
}

// `side` is -1 or 1 and mirrors the path across the line's axis, handles included: with 1 the
// points lie at x = 24, 14 and 7, with -1 at -24, -14 and -7. Coordinates are local to the parent,
// which TrackCameras places at the finish line.
engine::BezierSpline* Travel(GameObject* parent, const std::string& name, float side) {
    auto* s = Child(parent, name)->AddComponent<engine::BezierSpline>();
    // From high ahead of the line, sweeping in over one side toward the cars arriving.
    s->points = {{{side * 24, 14, 45}, {0, 0, 0}, {-side * 4, -3, -10}},
                 {{side * 14, 7, 15}, {side * 3, 2, 8}, {-side * 3, -2, -8}},
                 {{side * 7, 3, -6}, {side * 2, 1, 6}, {0, 0, 0}}};
    s->SetEnabled(false);
    return s;
}

// Everything hangs from the "Finish" object, so the offsets below are relative to the line and
// turn with it. Reversing the track needs no other numbers, just the layout of that direction.
CameraTrack_Controller* TrackCameras(engine::Material* confetti, GameObject* set, const std::string& name,
                                     const TrackLayout& layout) {
    GameObject* go = Child(set, name);
    auto* track = go->AddComponent<CameraTrack_Controller>();
    const LaidWaypoint* finish = FinishOf(layout);
    GameObject* line = Child(go, "Finish");
    // Without a waypoint the line stays at the set's origin, and the cameras are still built so
    // that the references are filled.
    if (finish) {
        line->transform()->SetLocalPosition(finish->position);
        line->transform()->SetLocalRotation(finish->rotation);
    }
    // The fly-by: its parent object rides a travel while it looks at the finish line.
    GameObject* flyGo = Child(line, "Fly-by");
    auto* travel = flyGo->AddComponent<CameraTravel>();
    // Starts at the height and distance of the first point of both travels, centred between them.
    GameObject* rider = Child(flyGo, "Fly-by Rider", {0, 14, 45});
    travel->finishCamParent = rider->transform();
    travel->bezierWalker = rider->AddComponent<engine::BezierWalker>();
    auto* flyCam = Child(rider, "Fly-by Camera")->AddComponent<engine::VirtualCamera>();
    flyCam->priority = 0;
    flyCam->lens.fieldOfView = 50;
    travel->virtualCamera = flyCam;
    travel->travels = {{Travel(flyGo, "Travel Left", -1), 11}, {Travel(flyGo, "Travel Right", 1), 11}};
    track->finalFinish = travel;

    // The photo finish: 15 m past the line, facing the cars that arrive.
    GameObject* closeGo = Child(line, "Close Finish", {0, 0, 15}, {0, 180, 0});
    auto* close = closeGo->AddComponent<CameraCloseFinish>();
    auto* closeCam = Child(closeGo, "Close Finish Camera", {0, 1.3f, 0}, {4, 0, 0})->AddComponent<engine::VirtualCamera>();
    closeCam->priority = 0;
    closeCam->lens.fieldOfView = 35;
    close->closeFinishCam = closeCam;
    // Three points across the track at 0.6 m height. Their parent is turned by 180 degrees, so x =
    // -3 here lies on the line's +3 side.
    for (float x : {-3.0f, 0.0f, 3.0f}) close->sensors.push_back(Child(closeGo, "Sensor", {x, 0.6f, 0})->transform());
    // A mask with one bit per layer, so the layer's number has to be shifted: layer 5, for
    // example, would be 32.
    close->carMask = 1 << RaceCameraContent::kCarLayer;
    for (float x : {-7.0f, 7.0f}) {
        auto* c = Child(line, "Confetti", {x, 0.5f, 0}, {-70, 0, 0})->AddComponent<engine::ParticleSystem>();
        c->playOnAwake = false;
        c->rateOverTime = 40;
        c->startSpeed = 9;
        c->startSize = 0.15f;
        c->startLifetime = 2;
        c->gravityModifier = 0.4f;
        c->shapeAngle = 20;
        // At 40 a second and 2 s of life about 80 pieces are in the air, so the limit of 120 does
        // not cut the stream.
        c->maxParticles = 120;
        // Pieces already thrown keep their own path in the world and do not follow the emitter's
        // object.
        c->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        c->SetSharedMaterial(confetti);
        close->confetis.push_back(c);
    }
    track->closeFinish = close;
    return track;
}

// Materials are listed ahead of the object that uses them. The rig passes false because none of
// its components has a material. The bytes come from the kMaterials table and not from the live
// materials.
std::vector<RaceCameraAsset> TemplateAssets(const GameObject& t, bool withMaterials) {
    std::vector<RaceCameraAsset> out;
    if (withMaterials)
        for (const MaterialSource& m : kMaterials) out.push_back({m.name, "Material", MaterialJson(m).dump()});
    out.push_back({t.name(), "GameObject", engine::SceneFile::WriteObject(t).dump()});
    return out;
}

bool WriteSource(const std::filesystem::path& dir, const std::string& bundle,
                 const std::vector<RaceCameraAsset>& assets) {
    // The error code is not looked at here: if the folder could not be made, opening the first
    // file in it fails and the function returns false from there.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::Json list = engine::Json::array();
    int n = 0;
    for (const RaceCameraAsset& a : assets) {
        // Files are numbered by position in the list, so the effects bundle gets asset_0.bin to
        // asset_6.bin for its materials and asset_7.bin for the template. The asset's real name is
        // kept in the list, which frees it from the rules for file names.
        const std::string file = "asset_" + std::to_string(n++) + ".bin";
        std::ofstream out(dir / file, std::ios::binary | std::ios::trunc);
        out << a.bytes;
        if (!out) return false;
        list.push_back({{"name", a.name}, {"class", a.className}, {"file", file}});
    }
    // The list is written after the assets, so a failed asset returns before bundle.json is
    // touched.
    std::ofstream out(dir / "bundle.json", std::ios::binary | std::ios::trunc);
    out << engine::Json{{"name", bundle}, {"assets", list}}.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

// Indexed by layer number, one entry for each layer of the engine. Layers without a line here keep
// 0.
std::vector<float> RaceCameraContent::AuthoredCullingDistances() {
    std::vector<float> d(engine::kLayerCount, 0.0f);
    d[0] = 900;   // scenery
    d[9] = 300;   // small props
    d[13] = 600;  // far decoration
    return d;
}

RaceCameraAssets RaceCameraContent::Build() {
    RaceCameraAssets out;
    for (const MaterialSource& m : kMaterials) {
        std::string error;
        // A material that cannot be read is left out and the build goes on; Mat then returns null
        // for its name. The lookup function can return null because MaterialJson names no texture,
        // just a colour.
        if (auto mat = engine::RenderAssets::ReadMaterial(
                m.name, MaterialJson(m), [](std::string_view) { return nullptr; }, error))
            out.materials.push_back(std::move(mat));
    }
    out.rig = BuildRig();
    // Must follow the loop above, since BuildEffects takes its materials from `out`.
    out.effects = BuildEffects(out);
    return out;
}

RaceCameraIntro RaceCameraContent::BuildIntro() {
    RaceCameraIntro intro;
    intro.clip = std::make_unique<engine::AnimationClip>("Camera Car Intro");
    intro.clip->length = kIntroSeconds;
    // The pivot circles the car's right side: in front of it looking back, beside it, then behind it where
    // the chase camera sits, always facing the car.
    const float half = kIntroSeconds / 2;
    // The yaw runs 205, 280, 360. The last value is 360 and not 0 because the curves blend plain
    // numbers: from 280 to 0 the pivot would swing back the long way round instead of turning on
    // by 80 degrees.
    const std::vector<std::pair<float, std::pair<Vector3, Vector3>>> poses = {
        {0, {kIntroPivotPosition, kIntroPivotEuler}},
        {half, {{5, 1.8f, -1}, {10, 280, 0}}},
        {kIntroSeconds, {{0, 2.3f, -6.5f}, {10, 360, 0}}},
    };
    // A curve holds one number over time, so the poses are split into six curves, three for
    // position and three for angles. For axis 1 the name is "y" and the angle curve gets 205, 280
    // and 360.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<std::pair<float, float>> position, euler;
        for (const auto& [t, pose] : poses) {
            position.emplace_back(t, pose.first[axis]);
            euler.emplace_back(t, pose.second[axis]);
        }
        const std::string name(1, "xyz"[axis]);
        intro.clip->SetCurve(kPivotName, "Transform.localPosition." + name, Polyline(position));
        intro.clip->SetCurve(kPivotName, "Transform.localEulerAngles." + name, Polyline(euler));
    }
    intro.controller = std::make_unique<engine::AnimatorGraph>("Camera Car Intro");
    // The state holds a plain pointer to the clip, so whoever takes the intro must keep clip and
    // controller alive together.
    intro.controller->states.push_back({"Intro", intro.clip.get(), 1, false});
    intro.controller->defaultState = "Intro";
    return intro;
}

// With a null `intro` the car still gets its pivot, which then rests at the intro's first pose,
// but no animator. Otherwise the animator borrows the graph, which must outlive the objects that
// use it.
void RaceCameraContent::AddCameraCar(GameObject& carTemplate, engine::AnimatorGraph* intro) {
    GameObject* go = GameObject::Create("Camera Car", carTemplate.transform());
    auto* proxy = go->AddComponent<RaceCameraCar_Controller>();
    // The intro looks at the car from in front and to the side.
    proxy->camPivot = Child(go, kPivotName, kIntroPivotPosition, kIntroPivotEuler)->transform();
    if (!intro) return;
    // Sits on the pivot's parent, because the clip's curves name the pivot as a child path.
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(intro);
    // Left off so that the intro does not begin as soon as the car exists; it runs once something
    // enables the animator.
    animator->SetEnabled(false);
    proxy->animator = animator;
}

void RaceCameraContent::Author(RaceCamera_Config& config) {
    config.SetName("Race Camera Config");
    // The intro starts wide and closes in as the countdown runs out.
    config.initialAnimationFieldOfViewCurve = engine::AnimationCurve::Linear(0, 60, 3, 45);
    // The crash zoom pulls the camera in and down for half a second, then lets it go.
    config.crashZoomCurveY = engine::AnimationCurve({{0, 0, 0, 0}, {0.15f, -0.6f, 0, 0}, {0.5f, 0, 0, 0}});
    // Shares its key times with the Y curve, so both peak at 0.15 s and are back to zero at 0.5 s.
    // The flat tangents make the move ease at each key.
    config.crashZoomCurveZ = engine::AnimationCurve({{0, 0, 0, 0}, {0.15f, 2.5f, 0, 0}, {0.5f, 0, 0, 0}});
}

std::unique_ptr<GameObject> RaceCameraContent::WorldCameraSet(int number, const TrackLayout& forward,
                                                              const TrackLayout& inverse, engine::Material* confetti) {
    auto root = GameObject::CreateDetached("World Cameras");
    auto* set = root->AddComponent<RaceCameraWorld_SceneReferences>();
    // The lists are indexed by track number, so they need number + 1 entries. For track 3 that is
    // four slots, of which 0 to 2 stay null and slot 3 is filled below.
    set->tracks.resize(number + 1);
    set->tracksInverse.resize(number + 1);
    set->tracks[number] = TrackCameras(confetti, root.get(), "Track " + std::to_string(number), forward);
    set->tracksInverse[number] =
        TrackCameras(confetti, root.get(), "Track " + std::to_string(number) + " Inverse", inverse);
    return root;
}

bool RaceCameraContent::AddWorldCameraSets(const WorldSource& source, WorldScenes& scenes, std::string& error) {
    // Stands for the visual bundle's confetti material while the sets are written: the scene files name it.
    engine::Material confetti(engine::Shader::Find(engine::shaders::kParticles), WorldVisualsWriter::kConfettiMaterial);
    for (const TrackSource& t : source.tracks) {
        auto it = scenes.scenes.find("visual_" + source.world + "_" + std::to_string(t.number));
        // A track without a visual scene is passed over and is no error, unlike a track that
        // cannot be built.
        if (it == scenes.scenes.end()) continue;
        auto built = TrackBuilder::Build(source.world, t, source.cars);
        if (auto* e = std::get_if<std::string>(&built)) {
            error = *e;
            // Scenes handled before the failing track keep the sets already appended, so on false
            // the caller should not treat `scenes` as unchanged.
            return false;
        }
        const BuiltTrack& track = std::get<BuiltTrack>(built);
        auto set =
            WorldCameraSet(t.number, TrackBuilder::Lay(track, false), TrackBuilder::Lay(track, true), &confetti);
        // Appends without looking for an earlier set, so a second call on the same scenes would
        // add a second one. The live set is dropped after each round; what remains is its JSON.
        it->second["objects"].push_back(engine::SceneFile::WriteObject(*set));
    }
    return true;
}

// Build makes the effects as well, but the rig alone is written here. The assets hold finished
// text, so nothing refers back to `a` once it is destroyed.
std::vector<RaceCameraAsset> RaceCameraContent::RigBundleAssets() {
    RaceCameraAssets a = Build();
    return TemplateAssets(*a.rig, false);
}

std::vector<RaceCameraAsset> RaceCameraContent::EffectsBundleAssets() {
    RaceCameraAssets a = Build();
    // `a` has to stay alive through this call, because the emitters being written still point at
    // its materials.
    return TemplateAssets(*a.effects, true);
}

bool RaceCameraContent::WriteBundleSources(const std::string& outFolder, std::string& error) {
    const std::filesystem::path out(outFolder);
    // The two are written in order and the first failure stops the rest, so after an error the
    // rig's folder may already be complete while the effects' folder is not.
    if (!WriteSource(out / "race-camera", RaceCamera_Manager::kBundle, RigBundleAssets()) ||
        !WriteSource(out / "race-camera-effects", RaceCameraEffects_Manager::kBundle, EffectsBundleAssets())) {
        error = "cannot write the race camera's bundle sources under " + outFolder;
        return false;
    }
    return true;
}
