/*
 * Makes the car effects in code: materials from a table, and detached template objects with their
 * components already connected. Build fills a CarEffectsAssets through Maker, materials first
 * because the emitters and sprites look them up by name. The list positions carry meaning: wheels
 * follow the shared wheel numbering, and wheel particles and skidmarks follow the ground number.
 * EffectsBundleAssets serializes the same result for a bundle, and MakeConfig names the wheel
 * templates in the matching order.
 */
#include "content/cars/CarEffectsBuilder.h"

#include "car/visuals_effects/CarEffects_Flares.h"
#include "car/visuals_effects/CarEffects_Lights.h"
#include "car/visuals_effects/CarParticles_Brake.h"
#include "car/visuals_effects/CarParticles_Destroy.h"
#include "car/visuals_effects/CarParticles_Draft.h"
#include "car/visuals_effects/CarParticles_Impact.h"
#include "car/visuals_effects/CarParticles_Nitro.h"
#include "car/visuals_effects/CarParticles_Rain.h"
#include "car/visuals_effects/CarParticles_Snow.h"
#include "car/visuals_effects/CarParticles_WallSpark.h"
#include "car/visuals_effects/CarParticles_Wheels.h"
#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Config.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "toolkit/ui_utils/SpriteLoop.h"

using engine::Color;
using engine::Vector3;

namespace {

struct MaterialSource {
    const char* name;
    std::string_view shader;
    Color color;
};

// The names are both the keys for Maker::Mat and the asset names in the bundle, so a renamed entry
// must be renamed in the calls below as well.
const MaterialSource kMaterials[] = {
    {"Effects - Smoke", engine::shaders::kParticles, {0.75f, 0.75f, 0.75f, 0.6f}},
    {"Effects - Dust", engine::shaders::kParticles, {0.55f, 0.45f, 0.3f, 0.7f}},
    {"Effects - Spray", engine::shaders::kParticles, {0.7f, 0.8f, 0.9f, 0.5f}},
    {"Effects - Spark", engine::shaders::kParticlesAdditive, {1, 0.7f, 0.2f, 1}},
    {"Effects - Fire", engine::shaders::kParticlesAdditive, {1, 0.45f, 0.1f, 1}},
    {"Effects - Wind", engine::shaders::kParticlesAdditive, {0.6f, 0.8f, 1, 0.5f}},
    {"Effects - Flare Front", engine::shaders::kParticlesAdditive, {1, 1, 0.9f, 0.8f}},
    {"Effects - Flare Rear", engine::shaders::kParticlesAdditive, {1, 0.1f, 0.05f, 0.8f}},
    {"Effects - Flare Nitro", engine::shaders::kParticlesAdditive, {0.3f, 0.6f, 1, 0.9f}},
    {"Effects - Skidmarks", engine::shaders::kSkidmarks, {0.05f, 0.05f, 0.05f, 0.8f}},
};

// Helper that adds to the assets it refers to. It must not outlive them, and the pointers it
// returns belong to them or to their templates.
struct Maker {
    CarEffectsAssets& out;

    // Gives null for an unknown name, so a misspelt name shows up as a missing material and not as
    // an error.
    engine::Material* Mat(const char* name) const {
        for (auto& m : out.materials)
            if (m->name() == name) return m.get();
        return nullptr;
    }
    engine::GameObject* Template(const std::string& name) {
        // A template is created outside any scene and owned by the list; users instantiate copies
        // of it.
        out.templates.push_back(engine::GameObject::CreateDetached(name));
        return out.templates.back().get();
    }
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                              const Vector3& at = {0, 0, 0}) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // A stopped emitter under `parent`.
    engine::ParticleSystem* Emitter(engine::GameObject* parent, const std::string& name, const char* material,
                                    float rate, float speed, float size, float life,
                                    const Vector3& at = {0, 0, 0}) {
        auto* p = Child(parent, name, at)->AddComponent<engine::ParticleSystem>();
        // Templates must not emit by themselves; the effect components start the emitters when
        // needed.
        p->playOnAwake = false;
        p->rateOverTime = rate;
        p->startSpeed = speed;
        p->startSize = size;
        p->startLifetime = life;
        // About rate times life particles are alive at once, cut off at this limit. Drift smoke
        // reaches 30 * 1.2 = 36, while rain would reach 200 * 0.8 = 160 and is held at 64.
        p->maxParticles = 64;
        // Particles stay where they were emitted and do not move along with the car.
        p->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        p->SetSharedMaterial(Mat(material));
        // Turned to the rear and tilted 20 degrees up. A caller that needs another direction sets
        // it after this call, as rain and snow do.
        p->transform()->SetLocalEulerAngles({-20, 180, 0});
        return p;
    }
    engine::SpriteRenderer* Sprite(engine::GameObject* parent, const std::string& name, const char* material,
                                   float size) {
        auto* s = Child(parent, name)->AddComponent<engine::SpriteRenderer>();
        s->size = {size, size};
        s->SetSharedMaterial(Mat(material));
        // Hidden in the template, so a flare or flame shows only once something enables it.
        s->SetEnabled(false);
        return s;
    }
};

// Wheel offsets of an average car in the shared numbering: 0 rear right, 1 rear left, 2 front right,
// 3 front left.
const Vector3 kWheelAt[4] = {
    {0.78f, 0.05f, -1.35f}, {-0.78f, 0.05f, -1.35f}, {0.78f, 0.05f, 1.35f}, {-0.78f, 0.05f, 1.35f}};

// Each template is one object with one effect component, and its emitters are children assigned to
// that component's fields. The offsets are relative to the template's own origin.
void BuildParticles(Maker& mk) {
    auto* draft = mk.Template("Particles - Draft")->AddComponent<CarParticles_Draft>();
    draft->draftParticle =
        mk.Emitter(draft->gameObject(), "Draft", "Effects - Wind", 30, 8, 0.3f, 0.4f, {0, 0.6f, 2.4f});
    draft->visualParticles.push_back(
        mk.Emitter(draft->gameObject(), "Draft Lines", "Effects - Wind", 15, 12, 0.15f, 0.3f));

    auto* spark = mk.Template("Particles - Wall Spark")->AddComponent<CarParticles_WallSpark>();
    spark->wallSparkParticleLeft =
        mk.Emitter(spark->gameObject(), "Left", "Effects - Spark", 60, 4, 0.08f, 0.3f, {-0.95f, 0.4f, 0});
    spark->wallSparkParticleRight =
        mk.Emitter(spark->gameObject(), "Right", "Effects - Spark", 60, 4, 0.08f, 0.3f, {0.95f, 0.4f, 0});
    spark->wallSparkParticleAhead =
        mk.Emitter(spark->gameObject(), "Ahead", "Effects - Spark", 60, 4, 0.08f, 0.3f, {0, 0.4f, 2.3f});

    auto* destroy = mk.Template("Particles - Destroy")->AddComponent<CarParticles_Destroy>();
    destroy->destroyParticle =
        mk.Emitter(destroy->gameObject(), "Burst", "Effects - Fire", 80, 6, 0.8f, 1.2f, {0, 0.8f, 0});
    // Plays once per start and then ends, unlike the emitters that keep the default; the impact
    // burst is set the same way.
    destroy->destroyParticle->loop = false;

    auto* brake = mk.Template("Particles - Brake")->AddComponent<CarParticles_Brake>();
    brake->brakeParticle =
        mk.Emitter(brake->gameObject(), "Brake", "Effects - Smoke", 12, 1, 0.3f, 0.5f, {0, 0.2f, -2});

    auto* impact = mk.Template("Particles - Impact")->AddComponent<CarParticles_Impact>();
    impact->impactParticle =
        mk.Emitter(impact->gameObject(), "Impact", "Effects - Spark", 120, 6, 0.12f, 0.4f);
    impact->impactParticle->loop = false;

    auto* rain = mk.Template("Rain")->AddComponent<CarParticles_Rain>();
    rain->effect = mk.Emitter(rain->gameObject(), "Rain", "Effects - Spray", 200, 12, 0.05f, 0.8f, {0, 8, 6});
    // Replaces the backward tilt from Emitter: a pitch of 90 degrees points straight down, from a
    // spot 8 up and 6 ahead.
    rain->effect->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* snow = mk.Template("Snow")->AddComponent<CarParticles_Snow>();
    snow->effect = mk.Emitter(snow->gameObject(), "Snow", "Effects - Spray", 120, 2, 0.1f, 3, {0, 8, 6});
    snow->effect->transform()->SetLocalEulerAngles({90, 0, 0});
}

void BuildFlaresAndLights(Maker& mk) {
    auto* flares = mk.Template("Container - Flares")->AddComponent<CarEffects_Flares>();
    // One row per flare group, with pointers to the two component fields it fills, so that a
    // single loop can build all four groups.
    struct Set {
        const char* name;
        const char* material;
        int count;
        engine::Handle<engine::Transform>* container;
        CarEffects_Flares::Set* renderers;
    };
    const Set sets[] = {
        {"Front", "Effects - Flare Front", 2, &flares->frontFlaresContainer, &flares->frontFlares},
        {"Rear Sides", "Effects - Flare Rear", 2, &flares->rearSidesFlaresContainer,
         &flares->rearSidesFlares},
        {"Rear Center", "Effects - Flare Rear", 1, &flares->rearCenterFlaresContainer,
         &flares->rearCenterFlares},
        {"Nitro", "Effects - Flare Nitro", 2, &flares->nitroFlaresContainer, &flares->nitroFlares}};
    for (const Set& s : sets) {
        engine::GameObject* c = mk.Child(flares->gameObject(), s.name);
        *s.container = c->transform();
        // "Front" with a count of 2 gives the sprites "Front 0" and "Front 1", both at the
        // container's origin.
        for (int i = 0; i < s.count; ++i)
            s.renderers->push_back(
                mk.Sprite(c, std::string(s.name) + " " + std::to_string(i), s.material, 0.6f));
    }
    auto* lights = mk.Template("Container - Lights")->AddComponent<CarEffects_Lights>();
    // Goes over the addresses of both fields, so the two lights get the same settings and the loop
    // can write each one back.
    for (auto* slot : {&lights->frontLeftLight, &lights->frontRearLight}) {
        auto* l =
            mk.Child(lights->gameObject(), slot == &lights->frontLeftLight ? "Front Left" : "Front Right")
                ->AddComponent<engine::Light>();
        l->type = engine::LightType::Spot;
        l->range = 25;
        l->intensity = 2;
        l->spotAngle = 50;
        l->color = {1, 0.95f, 0.85f, 1};
        l->SetEnabled(false);
        *slot = l;
    }
}

void BuildNitro(Maker& mk) {
    auto* nitro = mk.Template("Particles - Nitro")->AddComponent<CarParticles_Nitro>();
    engine::GameObject* go = nitro->gameObject();
    nitro->nitroWindParticle = mk.Emitter(go, "Wind", "Effects - Wind", 25, 10, 0.3f, 0.3f, {0, 0.6f, 2.4f});
    nitro->nitroWindLoopParticle =
        mk.Emitter(go, "Wind Loop", "Effects - Wind", 10, 10, 0.5f, 0.4f, {0, 0.6f, 2.4f});
    nitro->nitroFlamesContainerParticle =
        mk.Emitter(go, "Flames Container", "Effects - Fire", 20, 3, 0.25f, 0.2f, {0, 0.35f, -2.3f});
    nitro->secondNitroParticle =
        mk.Emitter(go, "Second Nitro", "Effects - Fire", 40, 5, 0.35f, 0.25f, {0, 0.35f, -2.3f});
    // The flame transform, its sprite and its sprite loop go into three separate lists in the same
    // pass. The same index therefore means the same flame in each, and an addition to one list
    // needs one in the others.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* flame = mk.Child(go, "Flame " + std::to_string(i));
        nitro->nitroFlamesParticle.push_back(flame->transform());
        engine::SpriteRenderer* s = mk.Sprite(flame, "Sprite", "Effects - Fire", 1);
        nitro->flamesSprites.push_back(s);
        auto* loop = s->gameObject()->AddComponent<SpriteLoop>();
        loop->spriteRenderer = s;
        nitro->nitroFlames.push_back(loop);
    }
}

void BuildWheelSets(Maker& mk) {
    // Names come from the same function that fills the config, so ground number g leads to the
    // template built for g.
    const std::vector<std::string> names = CarEffectsBuilder::WheelParticleNames();
    for (int g = 0; g < CarEffectsBuilder::kGroundCount; ++g) {
        auto* w = mk.Template(names[g])->AddComponent<CarParticles_Wheels>();
        // Dirt (1 and 5) and wet dirt (7) throw dust or spray and mark the ground without drifting.
        const bool dirt = g == 1 || g == 5 || g == 7;
        // Ground 8 is wet without being dirt: it gets spray, but baseSkid stays false.
        const bool wet = g == 7 || g == 8;
        w->groundTypeName = "Ground " + std::to_string(g);
        w->baseSkid = dirt;
        // Wet is tested first because ground 7 is both wet and dirt and has to give spray, not
        // dust.
        const char* baseMat = wet ? "Effects - Spray" : dirt ? "Effects - Dust" : "Effects - Smoke";
        // Both lists are filled in wheel order, so an index into either is the wheel type.
        for (int i = 0; i < 4; ++i) {
            // On dry hard ground the rate is 0. The emitter is still made, so the list has four
            // entries for each ground.
            w->baseParticles.push_back(mk.Emitter(w->gameObject(), "Base " + std::to_string(i), baseMat,
                                                  dirt || wet ? 20 : 0, 1.5f, 0.35f, 0.6f, kWheelAt[i]));
            w->driftParticles.push_back(mk.Emitter(w->gameObject(), "Drift " + std::to_string(i),
                                                   "Effects - Smoke", 30, 2, 0.8f, 1.2f, kWheelAt[i]));
        }
    }
}

void BuildEffectsTemplate(Maker& mk) {
    engine::GameObject* root = mk.Template(CarEffectsBuilder::kEffectsTemplate);
    // CarShowcase asks an instance of this template for CarVisualsEffects_Controller, so the
    // component placed here must be found under that type.
    auto* fx = root->AddComponent<RaceVisualsCarEffects_Controller>();
    fx->pivot = mk.Child(root, "Pivot")->transform();
    engine::GameObject* wheels = mk.Child(root, "Wheels");
    // Tags, slots and kWheelAt all use the wheel type as index, so their orders may only change
    // together.
    const char* tags[4] = {"RR", "RL", "FR", "FL"};
    engine::Handle<CarVisualsEffectsWheel_Controller>* slots[4] = {&fx->rearRightWheel, &fx->rearLeftWheel,
                                                                   &fx->frontRightWheel, &fx->frontLeftWheel};
    // Sibling order is the wheel type, so each wheel finds its particles at its own index.
    for (int i = 0; i < 4; ++i) {
        auto* w = mk.Child(wheels, std::string("Wheel - ") + tags[i], kWheelAt[i])
                      ->AddComponent<CarVisualsEffectsWheel_Controller>();
        w->wheelType = static_cast<uint8_t>(i);
        *slots[i] = w;
    }
}

void BuildSkidmarks(Maker& mk) {
    engine::GameObject* root = mk.Template(CarEffectsBuilder::kSkidmarksTemplate);
    auto* manager = root->AddComponent<RCC_SkidmarksManager>();
    // One child per ground, each with its own mesh, pushed in ground order so that the list index
    // is the ground number.
    for (int g = 0; g < CarEffectsBuilder::kGroundCount; ++g) {
        engine::GameObject* go = mk.Child(root, "Skidmarks " + std::to_string(g));
        auto* marks = go->AddComponent<RCC_Skidmarks>();
        // The skidmarks component needs the filter of its own object to show the mesh, so the two
        // are linked here.
        marks->meshFilter = go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mk.Mat("Effects - Skidmarks"));
        manager->skidmarks.push_back(marks);
    }
}

// Used both for the live materials in Build and for the bundle, so the two cannot drift apart.
engine::Json MaterialJson(const MaterialSource& m) {
    return {{"shader", std::string(m.shader)},
            {"properties", {{"_Color", {m.color.r, m.color.g, m.color.b, m.color.a}}}}};
}

}  // namespace

// Returns the first template with the name, or null. CarShowcase dereferences the result directly,
// which works for the template names that Build creates.
engine::GameObject* CarEffectsAssets::Find(const std::string& name) const {
    for (auto& t : templates)
        if (t->name() == name) return t.get();
    return nullptr;
}

// Counts from "Particles - Wheels - 0" upwards; the position in the list equals the number in the
// name.
std::vector<std::string> CarEffectsBuilder::WheelParticleNames() {
    std::vector<std::string> out;
    for (int g = 0; g < kGroundCount; ++g) out.push_back("Particles - Wheels - " + std::to_string(g));
    return out;
}

CarEffectsAssets CarEffectsBuilder::Build() {
    CarEffectsAssets out;
    for (const MaterialSource& m : kMaterials) {
        std::string error;
        // The lookup callback answers null for any name, which is enough because MaterialJson
        // writes only a shader and a colour and refers to no other asset.
        if (auto mat = engine::RenderAssets::ReadMaterial(
                m.name, MaterialJson(m), [](std::string_view) { return nullptr; }, error))
            out.materials.push_back(std::move(mat));
    }
    // Created only after the materials are in place. The builders below do not use each other's
    // templates, so their order decides just the order in the list.
    Maker mk{out};
    BuildParticles(mk);
    BuildFlaresAndLights(mk);
    BuildNitro(mk);
    BuildWheelSets(mk);
    BuildEffectsTemplate(mk);
    BuildSkidmarks(mk);
    return out;
}

// Builds the race version of the config and returns it as its base type.
std::unique_ptr<CarVisualsEffects_Config> CarEffectsBuilder::MakeConfig() {
    auto c = std::make_unique<RaceVisualsCarEffects_Config>();
    c->SetName("Car Visuals Effects Config");
    c->carParticlesWheelsPrefabs = WheelParticleNames();
    return c;
}

std::vector<BundleAssetBytes> CarEffectsBuilder::EffectsBundleAssets() {
    CarEffectsAssets assets = Build();
    std::vector<BundleAssetBytes> out;
    // Materials are written from the table and not from the loaded objects, and come ahead of the
    // templates that use them.
    for (const MaterialSource& m : kMaterials) out.push_back({m.name, "Material", MaterialJson(m).dump()});
    for (auto& t : assets.templates)
        out.push_back({t->name(), "GameObject", engine::SceneFile::WriteObject(*t).dump()});
    return out;
}

engine::BundleWriter CarEffectsBuilder::EffectsBundle() {
    engine::BundleWriter w;
    // The list lives until the loop ends, so the bytes of each asset can be moved out of it
    // without a copy.
    for (BundleAssetBytes& a : EffectsBundleAssets()) w.AddAsset(a.name, a.className, std::move(a.bytes));
    return w;
}
