/*
 * Turns a list of slot names into tuned materials and swaps whole material sets on one renderer.
 * Initialize must run first: it finds the bundles, fills the slots and lets FixMaterial record the
 * paint, light and nitro materials under their own pointers. The colour, light and nitro calls
 * work through those pointers and skip the ones that stayed null, while Burn, Flash and the camera
 * steps go through Apply. A post-processing change arrives by subscription and reaches
 * UpdateGraphics, until OnDestroy ends that link.
 */
#include "car/visuals_model/Section_Materials.h"

#include <algorithm>

#include "car/visuals_model/CarVisualsModel_Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

ENGINE_REGISTER(engine::Component, Section_Materials)

namespace {

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Emission colour scaled on all four channels, as the light slots are tuned.
void ScaleEmission(engine::Material* m, float k) {
    m->SetColor("Emission_Color", m->GetColor("Emission_Color") * k);
}

}  // namespace

// Copies a material so that tuning it leaves the bundle's shared one alone. The returned pointer
// stays valid as owned_ grows, because the vector moves the unique_ptrs and not the materials they
// hold.
engine::Material* Section_Materials::Own(const engine::Material& source) {
    owned_.push_back(std::make_unique<engine::Material>(source));
    // UpdateGraphics finds light slots by material name, so a copy must carry the name of its
    // source.
    owned_.back()->SetName(source.name());
    return owned_.back().get();
}

// The general bundle wins when both hold the slot; null means neither has it.
engine::Material* Section_Materials::Lookup(const std::string& slot) const {
    engine::Material* m = generalCarAssetBundle ? generalCarAssetBundle->Return_Material(slot) : nullptr;
    if (!m && specificCarAssetBundle) m = specificCarAssetBundle->Return_Material(slot);
    return m;
}

void Section_Materials::Initialize(const std::string& _element, bool _evo, bool _inRace, bool _blocked) {
    element = _element;
    evo = _evo;
    inRace = _inRace;
    generalCarAssetBundle = AssetBundles_System::Return_Reference(ASSET_BUNDLE_NAME);
    specificCarAssetBundle =
        carName.empty() ? nullptr : AssetBundles_System::Return_Reference("car - " + carName);
    if (specificCarAssetBundle) {
        bodyAOTexture = specificCarAssetBundle->Return_Texture2D(carName + " - AO");
        bodyLightsColorTexture = specificCarAssetBundle->Return_Texture2D(carName + " - EmissiveMap - 1");
        wheelsAOTexture = specificCarAssetBundle->Return_Texture2D(carName + " - AO - Wheel");
    }
    // The named pointers below may point into the copies freed here, so they are reset before the
    // slots are filled again; a slot that is missing this time then stays null.
    owned_.clear();
    mainMaterials.assign(materialNames.size(), nullptr);
    nitroBodyMaterial = bodyMaterial1 = bodyMaterial2 = bodyMaterial3 = bodyMaterial4 = nullptr;
    wheelMaterial = caliperMaterial = nullptr;
    frontLightMaterial = rearCenterLightMaterial = rearSidesLightMaterial = cosmeticLightMaterial = nullptr;
    for (size_t i = 0; i < materialNames.size(); ++i) {
        std::string& slot = materialNames[i];
        // Renames the stored slot itself, so a later Initialize in the other mode swaps it back
        // before the lookup.
        if (inRace && slot == "Car - Glass") slot = "Car - Glass (Race)";
        if (!inRace && slot == "Car - Glass (Race)") slot = "Car - Glass";
        engine::Material* found = Lookup(slot);
        // With instanciateCopyMat off, the bundle's shared material goes into the slot and
        // FixMaterial's edits show wherever else it is used.
        if (found && instanciateCopyMat) found = Own(*found);
        if (!found) engine::Log::Error("EL MATERIAL *" + slot + "* NO EXISTE");
        mainMaterials[i] = found;
        FixMaterial(found, slot);
    }
    // SetOf reads mainMaterials, so these sets have to wait until the loop has filled it.
    blockedMaterials = SetOf(BlockedMat());
    burntMaterials = SetOf(BurntMat());
    flashMaterials = SetOf(FlashMat());
    Apply(_blocked ? blockedMaterials : mainMaterials);
    Subscribe(true);
    UpdateGraphics(PostProcessing_Pipeline_Manager::PostProcessingActive(),
                   PostProcessing_Pipeline_Manager::HDR());
}

// Builds a set with one material in its slots, except that "Car - AO" slots keep their main
// material. The length is the larger of the renderer's slot count and the name list: 5 renderer
// slots and 3 names give 5 entries.
std::vector<engine::Material*> Section_Materials::SetOf(engine::Material* shared) const {
    const int count = std::max(rend ? rend->materialCount() : 0, static_cast<int>(materialNames.size()));
    std::vector<engine::Material*> set(count, shared);
    for (int i = 0; i < count && i < static_cast<int>(materialNames.size()); ++i)
        if (materialNames[i] == "Car - AO") set[i] = mainMaterials[i];
    return set;
}

// Tunes one material by its slot name and stores it in the matching pointer, if there is one,
// which is how later calls find it. Smoothness and metallic come from the race or garage data, or
// from a default CarMaterialsData when no config instance exists. A name that matches no branch
// leaves the material as it is.
void Section_Materials::FixMaterial(engine::Material* m, const std::string& slot) {
    if (!m) {
        engine::Log::Error("Material *" + slot + "* doesn't exist on *" +
                           (gameObject() ? gameObject()->name() : std::string()) + "*");
        return;
    }
    CarVisualsModel_Config* config = CarVisualsModel_Config::instance.get();
    CarMaterialsData defaults;
    const CarMaterialsData& data =
        config ? (inRace ? config->raceMaterialsData : config->garageMaterialsData) : defaults;
    const float smoothness = body ? data.bodySmoothness : data.wheelsSmoothness;
    const float metallic = body ? data.bodyMetallic : data.wheelsMetallic;
    const bool mainSlot = Contains(slot, "Main");
    auto ao = [&](engine::Texture2D* texture) {
        m->SetTexture("_AOTexture", texture);
        m->SetFloat("_AOIntensity", mainSlot ? ambientOcclusion : 1);
    };
    auto surface = [&] {
        m->SetFloat("Smoothness", smoothness);
        m->SetFloat("Metallic", metallic);
    };
    engine::Material** bodySlots[] = {&bodyMaterial1, &bodyMaterial2, &bodyMaterial3, &bodyMaterial4};
    for (int i = 0; i < 4; ++i) {
        if (slot == "Car - Main - " + std::to_string(i + 1)) {
            *bodySlots[i] = m;
            ao(bodyAOTexture.get());
            surface();
            return;
        }
    }
    engine::Texture2D* sideAO = body ? bodyAOTexture.get() : wheelsAOTexture.get();
    if (slot == "Car - WheelsCap") {
        wheelMaterial = m;
        ao(wheelsAOTexture.get());
        surface();
    } else if (slot == "Car - Caliper") {
        caliperMaterial = m;
        // The prefix is 14 characters long, so a size of 15 leaves one digit at index 14: "Car -
        // Metal - 3" matches and "Car - Metal - 12" does not.
        surface();
    } else if (slot == "Car - Details" || (slot.rfind("Car - Metal - ", 0) == 0 && slot.size() == 15 &&
                                           slot[14] >= '1' && slot[14] <= '4')) {
        ao(sideAO);
    } else if (slot == "Car - CarbonFiber") {
        ao(sideAO);
        m->SetVector("Base_Texture_Tiling", {carbonFiberTiling.x, carbonFiberTiling.y, 0, 0});
    } else if (slot == "Car - Grille") {
        ao(bodyAOTexture.get());
        m->SetVector("Base_Texture_Tiling", {grilleTiling.x * 1.2f, grilleTiling.y * 1.2f, 0, 0});
    } else if (slot == "Car - EscapeTube - 1" || slot == "Car - EscapeTube - 2" || slot == "Car - Interior") {
        ao(bodyAOTexture.get());
    } else if (slot == "Car - Lights - Front") {
        // The pointer is set first because FrontLightIntensity works through it and would do
        // nothing on null.
        frontLightMaterial = m;
        ScaleEmission(m, frontLightsIntensityMultiplier);
        FrontLightIntensity(0);
        m->SetTexture("Emission_Map", bodyLightsColorTexture.get());
    } else if (slot == "Car - Lights - Rear - Center") {
        rearCenterLightMaterial = m;
        defaultRearCenterColor = m->GetColor("Emission_Color");
        ScaleEmission(m, rearCenterLightsIntensityMultiplier);
        RearCenterLightIntensity(0);
        m->SetTexture("Emission_Map", bodyLightsColorTexture.get());
    } else if (slot == "Car - Lights - Rear - Sides") {
        rearSidesLightMaterial = m;
        defaultRearSideColor = m->GetColor("Emission_Color");
        ScaleEmission(m, rearSidesLightsIntensityMultiplier);
        RearSidesLightIntensity(0);
        m->SetTexture("Emission_Map", bodyLightsColorTexture.get());
    } else if (slot == "Car - Lights - Cosmetic") {
        cosmeticLightMaterial = m;
        m->SetTexture("_BaseTexture", bodyLightsColorTexture.get());
    } else if (slot == "Car - Nitro") {
        nitroBodyMaterial = m;
        m->SetFloat("Electric_Power", 0);
        m->SetFloat("Noise_Strength", 0);
    }
}

// Paints body slot i with colour i. Null changes nothing, and a list of two colours reaches slots
// 1 and 2 and leaves 3 and 4 as they were.
void Section_Materials::BodyColor(const std::vector<engine::Color>* colors) {
    if (!colors) return;
    engine::Material* slots[] = {bodyMaterial1, bodyMaterial2, bodyMaterial3, bodyMaterial4};
    for (size_t i = 0; i < 4; ++i)
        if (slots[i] && i < colors->size()) slots[i]->SetColor("Body_Paint", (*colors)[i]);
}

void Section_Materials::WheelColor(const engine::Color& color) {
    if (wheelMaterial) wheelMaterial->SetColor("Body_Paint", color);
}

void Section_Materials::CaliperColor(const engine::Color& color) {
    if (caliperMaterial) caliperMaterial->SetColor("Body_Paint", color);
}

// The value counts only while post-processing and HDR are both on. Otherwise the intensity is held
// at 1, so even a request for 0 writes 1.
void Section_Materials::SetLightIntensity(engine::Material* m, float value) {
    if (!m) return;
    const bool bright =
        PostProcessing_Pipeline_Manager::PostProcessingActive() && PostProcessing_Pipeline_Manager::HDR();
    m->SetFloat("Intensity_Light", bright ? value : 1);
}

void Section_Materials::FrontLightIntensity(float value) {
    SetLightIntensity(frontLightMaterial, value);
}
void Section_Materials::RearCenterLightIntensity(float value) {
    SetLightIntensity(rearCenterLightMaterial, value);
}
void Section_Materials::RearSidesLightIntensity(float value) {
    SetLightIntensity(rearSidesLightMaterial, value);
}

void Section_Materials::OnPostProcessingChange(bool value) {
    UpdateGraphics(value, PostProcessing_Pipeline_Manager::HDR());
}

// Rewrites the rear lamp colours for the current picture mode and, unless post-processing and HDR
// are both on, replaces light materials in the renderer's list with the cosmetic one. The lamp
// colours change even when there is no renderer.
void Section_Materials::UpdateGraphics(bool pp, bool hdr) {
    const bool bright = pp && hdr;
    const engine::Color flat{1000, 0, 0, 1000};
    if (rearSidesLightMaterial)
        rearSidesLightMaterial->SetColor("Emission_Color", bright ? defaultRearSideColor : flat);
    if (rearCenterLightMaterial)
        rearCenterLightMaterial->SetColor("Emission_Color", bright ? defaultRearCenterColor : flat);
    if (!rend) return;
    std::vector<engine::Material*> current = rend->GetSharedMaterials();
    if (!bright) {
        for (engine::Material*& m : current) {
            if (!m || !Contains(m->name(), "Light")) continue;
            // Built when the first light slot is found. FixMaterial stores it in
            // cosmeticLightMaterial, so later slots reuse it and no second copy is made.
            if (!cosmeticLightMaterial && generalCarAssetBundle) {
                if (engine::Material* shared =
                        generalCarAssetBundle->Return_Material("Car - Lights - Cosmetic")) {
                    engine::Material* copy = instanciateCopyMat ? Own(*shared) : shared;
                    FixMaterial(copy, "Car - Lights - Cosmetic");
                }
            }
            if (cosmeticLightMaterial) m = cosmeticLightMaterial;
        }
    }
    mainMaterials = current;
    rend->SetSharedMaterials(current);
}

// Index 0 lets the glow fade, 1 picks the soft and 2 the heavy colour; other values are ignored.
// Only the target and the colour are set here, while Step moves the strength.
void Section_Materials::NitroState(int index) {
    if (!nitroBodyMaterial || index < 0 || index > 2) return;
    if (index == 0) {
        targetNitroIntensity = 1;
        return;
    }
    targetNitroIntensity = MAX_TARGET_INTENSITY;
    CarVisualsModel_Config* config = CarVisualsModel_Config::instance.get();
    CarVisualsModel_Config defaults;
    const CarVisualsModel_Config& c = config ? *config : defaults;
    const engine::Color glow = index == 1 ? c.softNitroBodyColor * c.softNitroBodyIntensity
                                          : c.heavyNitroBodyColor * c.heavyNitroBodyIntensity;
    nitroBodyMaterial->SetColor("Emission_Color", glow);
}

// Moves nitroIntensity by a factor of 1.1 per call, not per second, until it equals the target.
// From 1 it takes 29 calls to reach 15, where the power is 14 / 99, about 0.14.
void Section_Materials::Step() {
    if (!nitroBodyMaterial || nitroIntensity == targetNitroIntensity) return;
    const float before = nitroIntensity;
    nitroIntensity = nitroIntensity < targetNitroIntensity ? nitroIntensity * 1.1f : nitroIntensity / 1.1f;
    // Clamping lands exactly on 1 or 15, which lets the equality test above end the fade. It also
    // lifts the initial 0 to 1, since multiplying 0 would never leave it.
    nitroIntensity = std::clamp(nitroIntensity, 1.0f, static_cast<float>(MAX_TARGET_INTENSITY));
    const float power = (nitroIntensity - 1) / 99;
    nitroBodyMaterial->SetFloat("Electric_Power", power);
    const float strength =
        CarVisualsModel_Config::instance ? CarVisualsModel_Config::instance->nitroStrength : 0.07f;
    nitroBodyMaterial->SetFloat("Noise_Strength", std::clamp(power, 0.0f, 1.0f) * strength);
    // Fires when a fade arrives at rest. The previous value had to be above 1, so the first move
    // from 0 to 1 stays silent.
    if (before > 1 && nitroIntensity == 1) onNitroEffectsFinishAction.Invoke();
}

// Chooses the body shader from the evolution flag and rain, then writes the evolved look to the
// body materials. The scan ends at the first "Rain" or "Teleport": if "Teleport" comes first the
// call returns with the shaders untouched and useRain false, and if "Rain" comes first a later
// "Teleport" is not seen.
void Section_Materials::OnSpecialEffect(const std::vector<std::string>& specialEffects) {
    useRain = false;
    for (const std::string& e : specialEffects) {
        if (e == "Rain") {
            useRain = true;
            break;
        }
        if (e == "Teleport") return;
    }
    CarVisualsModel_Config* config = CarVisualsModel_Config::instance.get();
    if (!config) return;
    engine::Shader* shader = evo ? (useRain ? config->EvoRainShader() : config->EvoShader())
                                 : (useRain ? config->BasicRainShader() : config->BasicShader());
    engine::Material* bodies[] = {bodyMaterial1, bodyMaterial2, bodyMaterial3, bodyMaterial4};
    if (shader)
        for (engine::Material* m : bodies)
            if (m) m->SetShader(shader);
    if (!evo) return;
    const CarMatEvo* look = config->Return_CarMatEvo(element, inRace);
    if (!look) return;
    engine::Texture2D* texture =
        generalCarAssetBundle ? generalCarAssetBundle->Return_Texture2D(look->texture) : nullptr;
    // Triples the three speeds during a race: a speed2X of 0.5 is written as 1.5.
    const float k = inRace ? 3.0f : 1.0f;
    for (engine::Material* m : bodies) {
        if (!m) continue;
        m->SetFloat("Metallic", 1);
        m->SetColor("_Emission_Color", look->color);
        m->SetTexture("_Emission_Texture", texture);
        m->SetFloat("_Fresnel", look->evoFresnel);
        m->SetFloat("_Emission_Stength", look->intensity);
        m->SetFloat("_Emission_Tiling", look->emissionTiling);
        m->SetFloat("_Speed_2_Y", k * look->speed2Y);
        m->SetFloat("_Speed_2_X", k * look->speed2X);
        m->SetFloat("_Speed_1_X_Y", k * look->speed1XY);
    }
}

void Section_Materials::Apply(const std::vector<engine::Material*>& set) {
    if (rend) rend->SetSharedMaterials(set);
}

void Section_Materials::Burn() {
    Apply(burntMaterials);
}
void Section_Materials::UnBurn() {
    Apply(mainMaterials);
}
// With applyFlash off, the renderer is left alone for true and false alike. The overload without
// an argument ignores that setting.
void Section_Materials::Flash(bool on) {
    if (applyFlash) Apply(on ? flashMaterials : mainMaterials);
}
void Section_Materials::Flash() {
    Apply(flashMaterials);
}

// Shows the burnt, main and flash sets in turn, one for about 0.1 s, so a full round takes about
// 0.3 s. camTimer starts at 0, so the very first call swaps at once.
void Section_Materials::Step_Camera() {
    camTimer -= engine::Time::deltaTime();
    if (camTimer > 0) return;
    camTimer = 0.1f;
    Apply(burn == 0 ? burntMaterials : burn == 1 ? mainMaterials : flashMaterials);
    burn = (burn + 1) % 3;
}

// Leaves burn and camTimer as they are, so the next camera run goes on with the set after the last
// one shown.
void Section_Materials::Step_CameraEnd() {
    Apply(mainMaterials);
}

// Null without the general bundle, and SetOf then fills the set with null entries.
engine::Material* Section_Materials::BlockedMat() const {
    return generalCarAssetBundle ? generalCarAssetBundle->Return_Material("Car - Blocked") : nullptr;
}
engine::Material* Section_Materials::BurntMat() const {
    return generalCarAssetBundle ? generalCarAssetBundle->Return_Material("Car - Burnt") : nullptr;
}
engine::Material* Section_Materials::FlashMat() const {
    return generalCarAssetBundle ? generalCarAssetBundle->Return_Material("Car - Damage") : nullptr;
}

// subscribed_ keeps a second Initialize from connecting the handler twice. The handler refers to
// this object, so it has to be disconnected before the object goes away.
void Section_Materials::Subscribe(bool on) {
    if (on == subscribed_) return;
    PostProcessing_Pipeline_Manager::postProcessingAction.Connect(
        on, {this, &Section_Materials::OnPostProcessingChange});
    subscribed_ = on;
}

void Section_Materials::OnDestroy() {
    Subscribe(false);
    // The renderer may outlive this section; it must not keep our copies.
    if (rend && !owned_.empty()) rend->SetSharedMaterials({});
}

// Visits the authored settings; the material pointers, sets and nitro state are left out because
// Initialize and later calls produce them.
void Section_Materials::Fields(engine::FieldVisitor& v) {
    v("rend", rend);
    v("carName", carName);
    v("body", body);
    v("applyFlash", applyFlash);
    v("instanciateCopyMat", instanciateCopyMat);
    v("materialNames", materialNames);
    v("carbonFiberTiling", carbonFiberTiling);
    v("grilleTiling", grilleTiling);
    v("rearSidesLightsIntensityMultiplier", rearSidesLightsIntensityMultiplier);
    v("rearCenterLightsIntensityMultiplier", rearCenterLightsIntensityMultiplier);
    v("frontLightsIntensityMultiplier", frontLightsIntensityMultiplier);
    v("ambientOcclusion", ambientOcclusion);
}
