/*
 * Registers small build scenes whose builders create the object tree at load time, and gives tests
 * the setup around them. AddVisualScene stores the climates and a pointer to the assets in Live,
 * and the builder reads both from there when the scene loads. In the builder the two directions
 * come first because the culled sets hang under them, and the tunnels come before the light, which
 * takes their pointer. WorldAssets owns the data that scene objects point to, so it has to outlive
 * them. WorldTest sets the static state in SetUp and clears it in TearDown.
 */
#include "tests/race_view/visuals_world/WorldSceneFixture.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightmapSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/FlipEffectComponent.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/Tunnel_Container.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"

namespace world_test {

using engine::GameObject;

WorldAssets::WorldAssets() {
    config.deadLightMat = NewMaterial();
    config.deadLightAlwaysMat = NewMaterial();
    config.DeadLight_Off = NewMaterial();
    // Linear takes a start time and value, then an end time and value: deathPP_Saturation, for
    // example, climbs from -100 at 0 to 0 at 2.
    config.lerpDeadLightMat = engine::AnimationCurve::Linear(0, 0, 1, 1);
    config.lerpDeadLightAlpha = engine::AnimationCurve::Linear(0, 0, 1, 1);
    config.deathPP_PostExposure = engine::AnimationCurve::Linear(0, -3, 2, 0);
    config.deathPP_Saturation = engine::AnimationCurve::Linear(0, -100, 2, 0);
    config.depthOfFieldStart = engine::AnimationCurve::Linear(0, 0, 3, 20);
    config.depthOfFieldEnd = engine::AnimationCurve::Linear(0, 5, 3, 40);
    // Publishes the address of a member, so the static pointer holds only while this object lives;
    // the destructor takes it back.
    RaceVisualsWorld_Config::instance = &config;
}

WorldAssets::~WorldAssets() {
    // Cleared only while it still points here: if another WorldAssets has published its own
    // configuration since, that one stays in place.
    if (RaceVisualsWorld_Config::instance == &config) RaceVisualsWorld_Config::instance = nullptr;
}

// The vector holds unique_ptr, so a returned pointer stays valid when the vector grows. The
// material lives as long as this WorldAssets.
engine::Material* WorldAssets::NewMaterial() {
    materials.push_back(std::make_unique<engine::Material>(engine::Shader::Find(engine::shaders::kUnlit)));
    return materials.back().get();
}

namespace {

engine::MeshRenderer* Renderer(const std::string& name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
}

VisualsTrack_Controller* Direction(const std::string& name, engine::Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    auto* t = g->AddComponent<VisualsTrack_Controller>();
    t->trackEnd = GameObject::Create("Track End", g->transform())->transform();
    // The confetti is a child of the track end, so it moves with it. It does not play on awake,
    // which leaves the start to the code under test.
    t->confetti = GameObject::Create("Confetti", t->trackEnd.get())->AddComponent<engine::ParticleSystem>();
    t->confetti->playOnAwake = false;
    return t;
}

// startOn goes into initializedEnable only; the mesh renderer is left as it was created, so its
// visibility is up to the component.
RaceAction_Renderer* Culled(const std::string& name, engine::Transform* parent, bool startOn) {
    GameObject* g = GameObject::Create(name, parent);
    auto* set = g->AddComponent<RaceAction_Renderer>();
    set->initializedEnable = startOn;
    set->meshRenderers.push_back(Renderer(name + " Mesh", g->transform()));
    return set;
}

// Needs refs.track and refs.trackInverse to be set, since it reads their transforms. Each
// direction gets two sections that start off and one always visible set that starts on.
void AddCulling(RaceVisuals_SceneReferences& refs, GameObject* root) {
    auto* culling = GameObject::Create("Culling", root->transform())->AddComponent<TriggerCulling_System>();
    for (bool inv : {false, true}) {
        // The sets hang under their own direction and not under the culling object, so hiding a
        // direction's object hides its sets too.
        engine::Transform* under = (inv ? refs.trackInverse : refs.track)->transform();
        auto& list = inv ? culling->inverseRaceAction_Renderers : culling->raceAction_Renderers;
        const std::string side = inv ? "Inverse " : "";
        list.push_back(Culled(side + "Section 0", under, false));
        list.push_back(Culled(side + "Section 1", under, false));
        (inv ? culling->inverseAlwaysVisible : culling->alwaysVisible) = Culled(side + "Always", under, true);
    }
    refs.triggerCulling_System = culling;
}

void AddTunnels(RaceVisuals_SceneReferences& refs, GameObject* root) {
    auto* tunnels = GameObject::Create("Tunnels", root->transform())->AddComponent<VisualTunnel_Controller>();
    for (int i = 0; i < 2; ++i) {
        auto* mouth = GameObject::Create("Tunnel " + std::to_string(i), tunnels->transform())
                          ->AddComponent<Tunnel_Container>();
        mouth->entry = Renderer("Entry", mouth->transform());
        // Only the entry gets a scale of its own, a quarter of the width.
        mouth->entry->transform()->SetLocalScale({0.25f, 1, 1});
        mouth->exit = Renderer("Exit", mouth->transform());
        mouth->hideTunnel = Renderer("Hide", mouth->transform());
        mouth->puddle = Renderer("Puddle", mouth->transform());
        tunnels->deadLight_Containers.push_back(mouth);
    }
    refs.tunnel = tunnels;
}

// Call after AddTunnels: the light takes refs.tunnel as it is at this moment. With n climates it
// adds n + 1 light data entries to the assets, one base entry and one per climate.
void AddLight(WorldAssets& assets, RaceVisuals_SceneReferences& refs, GameObject* root,
              const std::vector<Climate>& climates) {
    GameObject* g = GameObject::Create("Light Enviroment", root->transform());
    auto* light = g->AddComponent<LightEnviroment_Manager>();
    light->mainLight = GameObject::Create("Main Light", g->transform())->AddComponent<engine::Light>();
    GameObject* local = GameObject::Create("Local Volume", g->transform());
    light->localPP = local->AddComponent<engine::Volume>();
    light->localPP->isGlobal = false;
    light->tunnels = refs.tunnel;
    assets.lightData.push_back(std::make_unique<BakedLightData>());
    light->baseLightData = assets.lightData.back().get();
    for (size_t i = 0; i < climates.size(); ++i) {
        const Climate& c = climates[i];
        assets.profiles.push_back(std::make_unique<engine::VolumeProfile>(c.name));
        assets.profiles.back()->Add<engine::Bloom>()->intensity = 0.5f;
        assets.profiles.back()->Add<engine::SunShafts>();
        assets.lightData.push_back(std::make_unique<BakedLightData>());
        // The reference stays good when lightData grows later, because the vector moves the owning
        // pointers and not the data.
        BakedLightData& data = *assets.lightData.back();
        data.ambient = c.name;
        data.profile = assets.profiles.back().get();
        LightSet set;
        set.lightData = &data;
        GameObject* sun = GameObject::Create("Sun " + c.name, g->transform());
        // Each climate's sun has its own pitch, 40 degrees for the first, 50 for the second, so a
        // test can tell which light set is in use.
        sun->transform()->SetEulerAngles({40.0f + 10 * i, 0, 0});
        set.mainLightTransform = sun->transform();
        set.mainLightIntensity = c.intensity;
        set.tunnelDeadLightColor = {1, 0.8f, 0.2f, 1};
        set.finalTunnelDeadLightColor = {0, 0, 0, 1};
        set.specialEffects = c.effects;
        light->lightSets.push_back(set);
    }
    refs.lightEnviroment = light;
}

}  // namespace

namespace {
// The engine keeps its build list for the whole run: each scene name is added once, and its builder reads
// the assets and climates of the test running now.
struct Registered {
    WorldAssets* assets = nullptr;
    std::map<std::string, std::vector<Climate>> climates;
};
// A function-local static is created on first use, so it is ready whenever a test or a builder
// asks for it.
Registered& Live() {
    static Registered r;
    return r;
}
}  // namespace

void AddVisualScene(WorldAssets& assets, const std::string& world, int track, const std::vector<Climate>& climates) {
    const std::string name = "visual_" + world + "_" + std::to_string(track);
    Live().assets = &assets;
    // Looked up before the assignment below, which inserts the name and would make every scene
    // look known. For a known name only the climates change; the builder already registered picks
    // them up at its next load.
    const bool known = Live().climates.count(name) > 0;
    Live().climates[name] = climates;
    if (known) return;
    // The name is captured by value because the builder runs long after this call has returned.
    // The assets and climates are not captured, so it never holds a pointer into a finished test.
    engine::SceneManager::AddBuildScene("Scenes/" + name, [name](engine::Scene& scene) {
        auto it = Live().climates.find(name);
        // After ForgetVisualScenes there are no assets and no climates, and the build reports
        // failure before it creates an object.
        if (!Live().assets || it == Live().climates.end()) return false;
        GameObject* root = GameObject::Create("Visuals", &scene);
        auto* refs = root->AddComponent<RaceVisuals_SceneReferences>();
        refs->track = Direction("Track", root->transform());
        refs->trackInverse = Direction("Track Inverse", root->transform());
        refs->collidablesContainer = GameObject::Create("Collidables", root->transform());
        AddCulling(*refs, root);
        AddTunnels(*refs, root);
        AddLight(*Live().assets, *refs, root, it->second);
        // Two probes beside the road.
        root->AddComponent<engine::LightProbeGroup>()->probePositions = {{-8, 1, 0}, {8, 1, 0}};
        return true;
    });
}

// Has to run before the assets die, since Live keeps only a plain pointer to them.
void ForgetVisualScenes() {
    Live().assets = nullptr;
    Live().climates.clear();
}

// Looks only at the components of root objects, where the builder puts the references. Returns
// null both for a scene that is not found and for one without references.
RaceVisuals_SceneReferences* ReferencesOf(const std::string& sceneName) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene) return nullptr;
    for (GameObject* root : scene->GetRootGameObjects())
        if (auto* refs = root->GetComponent<RaceVisuals_SceneReferences>()) return refs;
    return nullptr;
}

// The assets hold one global profile: a second call destroys the first call's profile, so the
// earlier volume must no longer be in use by then.
GameObject* AddGlobalVolume(WorldAssets& assets) {
    assets.globalProfile = std::make_unique<engine::VolumeProfile>("Global");
    engine::VolumeProfile& p = *assets.globalProfile;
    p.Add<engine::Vignette>()->intensity = 0.3f;
    p.Add<engine::LensDistortion>();
    p.Add<engine::ColorAdjustments>();
    p.Add<engine::DepthOfField>();
    p.Add<engine::RadialBlur>();
    p.Add<FlipEffectComponent>()->mirror = true;
    GameObject* g = GameObject::Create("Global Volume");
    auto* volume = g->AddComponent<engine::Volume>();
    volume->SetProfile(&p);
    g->AddComponent<Global_PPValuesModify>()->volume = volume;
    return g;
}

void WorldTest::SetUp() {
    EngineTest::SetUp();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
    RaceInputFeedbackData::ppActive = RaceInputFeedbackData::vignette = RaceInputFeedbackData::motionBlur = true;
    RaceInputFeedbackData::bloom = RaceInputFeedbackData::sunshafts = RaceInputFeedbackData::depthOfField = true;
    RaceInputFeedbackData::qualityLevel = 3;
    // The constructor of the assets member has published the same pointer; it is set again here,
    // after the base SetUp.
    RaceVisualsWorld_Config::instance = &assets.config;
    BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
}

// The assets member is destroyed only after TearDown returns, so the light data and profiles still
// exist while the base class tears the engine down.
void WorldTest::TearDown() {
    ForgetVisualScenes();
    // These delegates are static and would carry one test's handlers into the next.
    for (auto* e : {&RaceVisualsWorld_Manager::onInitializeRaceAction, &RaceVisualsWorld_Manager::onStepUpdateAction,
                    &RaceVisualsWorld_Manager::onAllCarsReachedEndAction, &RaceVisualsWorld_Manager::onBackToMenuAction,
                    &RaceVisualsWorld_Manager::onCloseFinishAction})
        e->Clear();
    BakedLight_System::Reset();
    engine::LightmapSettings::Reset();
    AssetBundles_System::references.clear();
    LightEnviroment_Manager::onSpecialEffectAction.Clear();
    EngineTest::TearDown();
}

}  // namespace world_test
