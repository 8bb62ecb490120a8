#pragma once
// A track scene's lighting: its climates as light sets, applied to the main light, the reflection probes
// and the local volume, with the climate's stage effects told to the scenery and the race; and its three
// timed effects: the tunnel darkness at a tunnel entry, the main light's dimming and restoring, and the
// tunnel lights' fade after the player comes out into this track.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Volume.h"
#include "race/presentation/ILightEnviroment_Manager.h"
#include "race_view/visuals_world/LightSet.h"
#include "race_view/visuals_world/SpecialEffectModification.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"

class LightEnviroment_Manager : public ILightEnviroment_Manager {
public:
    static constexpr float kDimmedIntensity = 0.1f;
    static constexpr int kLightFadeSteps = 20;
    static constexpr float kDeadLightReach = 15;

    static inline bool ignoreClimateEffect = false;

    engine::Handle<engine::Light> mainLight;
    engine::Handle<engine::Volume> localPP;
    engine::Handle<VisualTunnel_Controller> tunnels;
    std::vector<engine::Handle<SpecialEffectModification>> specialEffectModification;
    std::vector<engine::Handle<engine::ReflectionProbe>> reflectionProbes;
    engine::Handle<BakedLightData> baseLightData;
    std::vector<LightSet> lightSets;

    bool lerpLightIntensity = false;
    engine::AnimationCurve lerpDeadLightMat;
    engine::AnimationCurve lerpDeadLightAlpha;

    int CurrentLightSetIndex() const { return currentLightSetIndex_; }
    // Quality level 2 or 3 in the race settings.
    static bool Ultra();
    engine::Material* deadLightAlwaysMat() const { return deadLightAlwaysMat_.get(); }
    engine::Material* deadLightMat() const { return deadLightMat_.get(); }
    engine::Material* deadLightOffMat() const { return deadLightOffMat_.get(); }
    // The light set in use, or none before any was applied.
    const LightSet* CurrentLightSet() const;

    void ApplyLightSet(const std::string& ambient, bool ultra);
    void ApplySpecialEffects(bool ultra);
    void ApplySpecialEffectsB();
    void OnSpawnAllCars() override;
    void OnSetEnviroment(const std::string& ambient) { ApplyLightSet(ambient, Ultra()); }
    void OnQualityLevel(int, int) { ApplySpecialEffects(Ultra()); }
    // The first set of that name; else logged, and 0.
    int Return_LightSet(const std::string& name) const;
    void DisableLightSet();
    void Set_TunnelLightAmbient(const std::string& ambient);
    void Call_EnterTunnel();
    void Lerp_LightIntensity(bool lightUp);
    void Lerp_DeadLight(engine::Transform* player, engine::Transform* finishDeadLight);
    // Timed effects still running.
    int RunningRoutines() const { return static_cast<int>(routines_.size()); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // One frame of a timed effect; false once it is over.
    using Routine = std::function<bool()>;
    void StartRoutine(Routine r);
    void DeadLightColour(float z, float total);
    void StretchEntries(float s);
    void EndDeadLight();

    int currentLightSetIndex_ = -1;
    std::unique_ptr<engine::Material> deadLightAlwaysMat_, deadLightMat_, deadLightOffMat_;
    std::vector<Routine> routines_;
};
