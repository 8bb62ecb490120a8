/*
 * Applies a named climate to the scene's main light, reflection probes, local post-processing and
 * special effects, and fades the tunnel lights as the player passes. The chosen light set is
 * remembered by index, and the later effect and fade methods read it from there. Fades are
 * routines that return true while they want another frame; StartRoutine runs the first frame and
 * Update the following ones. The tunnel materials are private copies made in Awake, so the fades
 * change those copies and not the configuration's materials.
 */
#include "race_view/visuals_world/LightEnviroment_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"

ENGINE_REGISTER(engine::Component, LightEnviroment_Manager)

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// An empty handle gives null, which the users of the copies check for.
std::unique_ptr<engine::Material> CopyOf(const engine::Handle<engine::Material>& m) {
    return m ? std::make_unique<engine::Material>(*m) : nullptr;
}

void SetAlpha(engine::Material* m, float alpha) {
    if (m) m->SetFloat("_Alpha", alpha);
}
}  // namespace

bool LightEnviroment_Manager::Ultra() {
    return RaceInputFeedbackData::qualityLevel == 2 || RaceInputFeedbackData::qualityLevel == 3;
}

// Null means that no climate has been chosen yet or that the index lies outside the list.
const LightSet* LightEnviroment_Manager::CurrentLightSet() const {
    if (currentLightSetIndex_ < 0 || currentLightSetIndex_ >= static_cast<int>(lightSets.size())) return nullptr;
    return &lightSets[currentLightSetIndex_];
}

void LightEnviroment_Manager::Awake() {
    // The first environment to wake keeps the registration; a later one does not replace it.
    if (!instance) instance = this;
    ignoreClimateEffect = false;
    if (const RaceVisualsWorld_Config* config = RaceVisualsWorld_Config::instance) {
        deadLightAlwaysMat_ = CopyOf(config->deadLightAlwaysMat);
        deadLightMat_ = CopyOf(config->deadLightMat);
        deadLightOffMat_ = CopyOf(config->DeadLight_Off);
        lerpDeadLightMat = config->lerpDeadLightMat;
        lerpDeadLightAlpha = config->lerpDeadLightAlpha;
    } else {
        engine::Log::Warning("LightEnviroment_Manager: no world visuals configuration, the tunnel lights keep "
                             "their scene materials");
    }
    // Comes after the copying because it hands over plain pointers. This object keeps ownership,
    // so the tunnels must not use them once it is gone.
    if (tunnels) tunnels->Initialize(deadLightMat_.get(), deadLightAlwaysMat_.get(), deadLightOffMat_.get());
}

void LightEnviroment_Manager::OnDestroy() {
    // Only this environment's own registration goes; the stage-effect subscribers belong to the race's
    // wiring, which disconnects them itself.
    if (instance.get() == this) instance.reset();
    // The routines capture this object, so they are dropped with it.
    routines_.clear();
}

// An unknown name falls back to index 0, which is valid only for a filled list. Callers therefore
// check for an empty list first.
int LightEnviroment_Manager::Return_LightSet(const std::string& name) const {
    for (size_t i = 0; i < lightSets.size(); ++i)
        if (lightSets[i].lightData && lightSets[i].lightData->ambient == name) return static_cast<int>(i);
    engine::Log::Error("No se ha encontrado el ambiente " + name);
    return 0;
}

void LightEnviroment_Manager::ApplyLightSet(const std::string& ambient, bool ultra) {
    if (lightSets.empty()) {
        engine::Log::Error("LightEnviroment_Manager: the scene has no light sets, climate " + ambient +
                           " not applied");
        return;
    }
    currentLightSetIndex_ = Return_LightSet(ambient);
    const LightSet& set = lightSets[currentLightSetIndex_];
    if (engine::Light* light = mainLight.get()) {
        if (set.mainLightTransform) light->transform()->SetRotation(set.mainLightTransform->rotation());
        // While lerpLightIntensity is set, the light starts dimmed whatever the climate's
        // brightness, and Lerp_LightIntensity can raise it from there.
        light->intensity = lerpLightIntensity ? kDimmedIntensity : set.mainLightIntensity;
        light->color = set.mainLightColor;
        light->SetEnabled(true);
    }
    for (auto& probe : reflectionProbes)
        if (probe) probe->SetEnabled(true);
    // A climate without light data clears the profile, so the previous climate's look does not
    // stay.
    if (localPP) localPP->SetProfile(set.lightData ? set.lightData->profile.get() : nullptr);
    ApplySpecialEffects(ultra);
    // Call_EnterTunnel sets this flag, so a climate applied after that no longer announces its
    // effects to the subscribers. The scene's own modifications above still receive them.
    if (!ignoreClimateEffect) ApplySpecialEffectsB();
}

void LightEnviroment_Manager::ApplySpecialEffects(bool ultra) {
    const LightSet* set = CurrentLightSet();
    if (!set) return;
    const std::string name = set->Name();
    for (auto& modification : specialEffectModification)
        if (modification) modification->OnApplyEffect(name, set->specialEffects, ultra);
}

void LightEnviroment_Manager::ApplySpecialEffectsB() {
    const LightSet* set = CurrentLightSet();
    if (set && onSpecialEffectAction.HasHandlers()) onSpecialEffectAction.Invoke(set->specialEffects);
}

// Announces the current climate's effects once more when the cars are there. A climate has to be
// chosen before this, and ignoreClimateEffect is not consulted here.
void LightEnviroment_Manager::OnSpawnAllCars() {
    if (currentLightSetIndex_ == -1) {
        engine::Log::Error("No ha llegado datos de ningun clima");
        return;
    }
    ApplySpecialEffects(Ultra());
    ApplySpecialEffectsB();
}

// The index stays as it was, so the climate still counts as current for effects and fades.
void LightEnviroment_Manager::DisableLightSet() {
    if (mainLight) mainLight->SetEnabled(false);
    for (auto& probe : reflectionProbes)
        if (probe) probe->SetEnabled(false);
    if (localPP) localPP->SetProfile(nullptr);
}

void LightEnviroment_Manager::Set_TunnelLightAmbient(const std::string& ambient) {
    if (lightSets.empty()) return;
    // This also changes the current climate for later fades and effects, although the main light
    // and probes stay as they are.
    currentLightSetIndex_ = Return_LightSet(ambient);
    const engine::Color colour = lightSets[currentLightSetIndex_].tunnelDeadLightColor;
    for (engine::Material* m : {deadLightMat_.get(), deadLightAlwaysMat_.get()}) {
        if (!m) continue;
        m->SetColor("_Color", colour);
        m->SetFloat("_Alpha", 1);
    }
}

void LightEnviroment_Manager::StartRoutine(Routine r) {
    // A routine that finishes in its first frame never enters the list.
    if (r()) routines_.push_back(std::move(r));
}

void LightEnviroment_Manager::Update() {
    // Routines started during this step run their first frame at once and join the list after it.
    std::vector<Routine> running = std::move(routines_);
    routines_.clear();
    std::vector<Routine> kept;
    for (Routine& r : running)
        if (r()) kept.push_back(std::move(r));
    kept.insert(kept.end(), std::make_move_iterator(routines_.begin()), std::make_move_iterator(routines_.end()));
    routines_ = std::move(kept);
}

void LightEnviroment_Manager::Call_EnterTunnel() {
    ignoreClimateEffect = true;
    onSpecialEffectAction.Invoke({"Teleport"});
    // Lowers the alpha from 1 by the frame time, so the fade takes about one second of game time.
    StartRoutine([this, timer = 1.0f]() mutable {
        timer -= engine::Time::deltaTime();
        SetAlpha(deadLightOffMat_.get(), timer);
        return timer > 0;
    });
}

void LightEnviroment_Manager::Lerp_LightIntensity(bool lightUp) {
    const LightSet* set = CurrentLightSet();
    // The target is fixed when the fade starts, so a climate change during the fade does not
    // redirect it. Without a current climate even lighting up aims for the dimmed value.
    const float target = lightUp && set ? set->mainLightIntensity : kDimmedIntensity;
    StartRoutine([this, target, i = 0]() mutable {
        // Each frame closes a growing share, i / kLightFadeSteps, of the gap that is left. The
        // first frame changes nothing, and the length is counted in frames, not in time.
        if (engine::Light* light = mainLight.get())
            light->intensity += (target - light->intensity) * static_cast<float>(i) / kLightFadeSteps;
        return ++i < kLightFadeSteps;
    });
}

void LightEnviroment_Manager::DeadLightColour(float z, float total) {
    const LightSet* set = CurrentLightSet();
    if (!set || !deadLightAlwaysMat_) return;
    // A weight of 1 gives the tunnel's own colour and 0 the final one; 0.25 gives the final colour
    // plus a quarter of the difference. The clamp keeps the blend between the two.
    const float w = Clamp01(lerpDeadLightMat.Evaluate(z / total));
    deadLightAlwaysMat_->SetColor("_Color",
                                  set->finalTunnelDeadLightColor +
                                      (set->tunnelDeadLightColor - set->finalTunnelDeadLightColor) * w);
}

void LightEnviroment_Manager::StretchEntries(float s) {
    if (!tunnels) return;
    for (auto& c : tunnels->deadLight_Containers) {
        if (!c || !c->isEntryEnable || !c->entry) continue;
        engine::Transform* t = c->entry->transform();
        engine::Vector3 scale = t->localScale();
        // Only entries narrower than 1 are changed, so an entry stops growing at the first width
        // of 1 or more. Height and depth keep their values.
        if (scale.x < 1) t->SetLocalScale({s, scale.y, scale.z});
    }
}

void LightEnviroment_Manager::EndDeadLight() {
    // The climate now carries the tunnel's effect; listing it once is enough for every consumer.
    if (currentLightSetIndex_ >= 0 && currentLightSetIndex_ < static_cast<int>(lightSets.size())) {
        // The name is added to the light set itself, so it is also passed on whenever this
        // climate's effects are applied later.
        auto& effects = lightSets[currentLightSetIndex_].specialEffects;
        if (std::find(effects.begin(), effects.end(), "Teleport") == effects.end()) effects.push_back("Teleport");
    }
    ApplySpecialEffects(Ultra());
    ApplySpecialEffectsB();
    SetAlpha(deadLightAlwaysMat_.get(), 0);
    SetAlpha(deadLightOffMat_.get(), 0.99f);
}

// Fades the tunnel light by the distance the player still has to go, not by time. Over the first
// half only the colour changes; over the second half the alpha follows and the entries widen. With
// a total of 100, the second phase starts at 50, and at 25 the share is 0.5 and the width passed
// on is 2.625.
void LightEnviroment_Manager::Lerp_DeadLight(engine::Transform* player, engine::Transform* finishDeadLight) {
    struct Fade {
        engine::Handle<engine::Transform> player, point;
        int waited = 0, phase = 0;
        float z = 0, total = 0, waiting = 0;
        float Left() const {
            // The dot product measures the way left along the point's forward direction, so a
            // sideways offset does not count. The result falls below zero once the player is more
            // than kDeadLightReach past the point.
            return kDeadLightReach + glm::dot(point->position() - player->position(), point->forward());
        }
    };
    StartRoutine([this, f = Fade{player, finishDeadLight}]() mutable {
        // The first two runs only wait, so the starting distance is measured on the third.
        if (f.waited < 2) {
            ++f.waited;
            return true;
        }
        // A fade whose player or point went away stops where it is.
        if (!f.player || !f.point) return false;
        if (f.phase == 0) {
            // A player who starts with no distance left falls through both phases straight to
            // EndDeadLight, so a zero total is never used as a divisor.
            f.z = f.total = f.Left();
            f.waiting = f.total / 2;
            f.phase = 1;
        }
        if (f.phase == 1) {
            if (f.z > f.waiting) {
                f.z = f.Left();
                DeadLightColour(f.z, f.total);
                return true;
            }
            // Starting the second phase from exactly half makes it follow on without waiting a
            // frame, even if the player has already moved further.
            f.z = f.waiting;
            f.phase = 2;
        }
        if (f.z > 0) {
            f.z = f.Left();
            const float share = Clamp01(f.z / f.waiting);
            SetAlpha(deadLightAlwaysMat_.get(), Clamp01(lerpDeadLightAlpha.Evaluate(f.z / f.waiting)));
            DeadLightColour(f.z, f.total);
            StretchEntries(5 - 4.75f * share);
            return true;
        }
        EndDeadLight();
        return false;
    });
}

void LightEnviroment_Manager::Fields(engine::FieldVisitor& v) {
    v("mainLight", mainLight);
    v("localPP", localPP);
    v("tunnels", tunnels);
    v("specialEffectModification", specialEffectModification);
    v("reflectionProbes", reflectionProbes);
    v("baseLightData", baseLightData);
    v("lightSets", lightSets);
}
