/*
 * Declares a component whose public fields mix authored settings with run-time state. The raw
 * material pointers are borrowed: they lead into owned_ or into the bundles, so other code must
 * not delete them, and one taken from here may be dead after the next Initialize. The settings
 * have to be in place before Initialize reads them; after that, repeated Step calls drive the
 * nitro fade and the remaining calls react to changes in the car's state.
 */
#pragma once
// The materials of one car renderer: builds them from named slots of the shared and the car's own bundle,
// tunes and paints them, keeps the locked, burnt and flash sets, and switches lights, nitro glow, rain and
// evolution shaders.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Renderer;
class Texture2D;
}  // namespace engine
class AssetBundles_Reference;
struct CarMaterialsData;

class Section_Materials : public engine::Component {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "car - $general";
    // Upper end of the nitro strength; Step keeps the value between 1 and this.
    static constexpr int MAX_TARGET_INTENSITY = 15;

    engine::Handle<engine::Renderer> rend;
    // Both are looked up by Initialize and not owned here. The specific one is null while carName
    // is empty.
    AssetBundles_Reference* generalCarAssetBundle = nullptr;
    AssetBundles_Reference* specificCarAssetBundle = nullptr;
    std::string carName;
    // Chooses body or wheel values for smoothness and metallic, and the AO map for slots that both
    // kinds use.
    bool body = false;
    bool applyFlash = true;
    bool instanciateCopyMat = true;
    // Entry i names the material for renderer slot i; Initialize may rewrite a glass entry in
    // place.
    std::vector<std::string> materialNames;
    engine::Vector2 carbonFiberTiling{70, 70};
    engine::Vector2 grilleTiling{70, 70};
    float rearSidesLightsIntensityMultiplier = 1;
    float rearCenterLightsIntensityMultiplier = 1;
    float frontLightsIntensityMultiplier = 1;
    float ambientOcclusion = 1;

    engine::Handle<engine::Texture2D> bodyAOTexture, bodyLightsColorTexture, wheelsAOTexture;
    // Indexed by renderer slot. An entry is null where its material was not found.
    std::vector<engine::Material*> mainMaterials, blockedMaterials, burntMaterials, flashMaterials;
    engine::Material *bodyMaterial1 = nullptr, *bodyMaterial2 = nullptr, *bodyMaterial3 = nullptr,
                     *bodyMaterial4 = nullptr;
    engine::Material *wheelMaterial = nullptr, *caliperMaterial = nullptr;
    engine::Material *frontLightMaterial = nullptr, *rearCenterLightMaterial = nullptr,
                     *rearSidesLightMaterial = nullptr, *cosmeticLightMaterial = nullptr;
    engine::Material* nitroBodyMaterial = nullptr;
    engine::Color defaultRearSideColor{0, 0, 0, 0}, defaultRearCenterColor{0, 0, 0, 0};
    std::string element;
    bool evo = false, inRace = false, useRain = false;
    // Both start at 0, so Step does nothing until NitroState sets a target.
    float targetNitroIntensity = 0, nitroIntensity = 0;
    engine::Event<> onNitroEffectsFinishAction;
    float camTimer = 0;
    // The set Step_Camera shows next: 0 burnt, 1 main, 2 flash.
    int burn = 0;

    void Initialize(const std::string& _element, bool _evo, bool _inRace, bool _blocked);
    void BodyColor(const std::vector<engine::Color>* colors);
    void WheelColor(const engine::Color& color);
    void CaliperColor(const engine::Color& color);
    void Step();
    void NitroState(int index);
    void FrontLightIntensity(float value);
    void RearCenterLightIntensity(float value);
    void RearSidesLightIntensity(float value);
    void OnSpecialEffect(const std::vector<std::string>& specialEffects);
    void Burn();
    void UnBurn();
    void Flash(bool on);
    void Flash();
    void Step_Camera();
    void Step_CameraEnd();
    void OnPostProcessingChange(bool value);
    engine::Material* BlockedMat() const;
    engine::Material* BurntMat() const;
    engine::Material* FlashMat() const;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    engine::Material* Lookup(const std::string& slot) const;
    void FixMaterial(engine::Material* m, const std::string& slot);
    void UpdateGraphics(bool pp, bool hdr);
    void SetLightIntensity(engine::Material* m, float value);
    void Apply(const std::vector<engine::Material*>& set);
    std::vector<engine::Material*> SetOf(engine::Material* shared) const;
    void Subscribe(bool on);
    engine::Material* Own(const engine::Material& source);

    // Private copies made by this section live as long as it does.
    std::vector<std::unique_ptr<engine::Material>> owned_;
    bool subscribed_ = false;
};
