/*
 * Runs the ground particles and skid marks of a single wheel. Initialize picks this wheel's
 * particles out of every ground's set; OnGroundIndex then selects the current ground, and the two
 * step methods combine it with the stored speed, magnitude and wheel hit. The links to the car's
 * controller and the skid-mark manager must be set before Initialize.
 */
#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"

#include "car/visuals_effects/CarParticleOps.h"
#include "car/visuals_effects/CarParticles_WheelsContainer.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

ENGINE_REGISTER(engine::Component, CarVisualsEffectsWheel_Controller)

void CarVisualsEffectsWheel_Controller::Set_VisualCarEffects(CarVisualsEffects_Controller* c) {
    visualCarEffects = c;
}
void CarVisualsEffectsWheel_Controller::Set_SkidmarkManager(RCC_SkidmarksManager* m) {
    skidmarksManager = m;
}

void CarVisualsEffectsWheel_Controller::Initialize(bool rainMods) {
    carDestroyed = false;
    doRainMods = rainMods;
    if (!visualCarEffects) return;
    baseEffects.clear();
    driftEffects.clear();
    CarParticles_WheelsContainer* container = visualCarEffects->carParticles_WheelsContainer.get();
    const size_t sets = container ? container->wheelsParticles.size() : 0;
    // Sized to the number of grounds, so a ground with no set or no particle for this wheel keeps
    // an empty handle at its index.
    baseEffects.resize(sets);
    driftEffects.resize(sets);
    // The wheel's place among its siblings chooses its particle in each set: the third child uses
    // entry 2 of baseParticles and driftParticles.
    const size_t at = static_cast<size_t>(transform()->GetSiblingIndex());
    for (size_t i = 0; i < sets; ++i) {
        CarParticles_Wheels* w = container->wheelsParticles[i].get();
        if (!w) continue;
        if (at < w->baseParticles.size()) baseEffects[i] = w->baseParticles[at];
        if (at < w->driftParticles.size()) driftEffects[i] = w->driftParticles[at];
    }
    if (skidmarksManager) skidmarksManager->InitializeSkidMarks(width);
}

void CarVisualsEffectsWheel_Controller::OnGroundIndex(std::optional<int> g) {
    // In rain, ground 0 becomes 8 and grounds 1 and 5 become 7; other values pass unchanged. The
    // comparison below uses the result, so a repeated 0 finds 8 already set and returns.
    if (rainMode && doRainMods && g) {
        if (*g == 0)
            g = 8;
        else if (*g == 1 || *g == 5)
            g = 7;
    }
    if (g == groundIndex) return;
    // Both stops act on the old index, so they have to come before the assignment.
    Stop_DriftParticles();
    Stop_BaseEffectParticles();
    groundIndex = g;
}

engine::ParticleSystem* CarVisualsEffectsWheel_Controller::Current(
    const std::vector<engine::Handle<engine::ParticleSystem>>& set) const {
    // Gives null for no ground or an index outside the list, which the CarParticleOps calls
    // accept.
    if (!groundIndex || *groundIndex < 0 || *groundIndex >= static_cast<int>(set.size())) return nullptr;
    return set[*groundIndex].get();
}

void CarVisualsEffectsWheel_Controller::Play_BaseEffectParticles() {
    CarParticleOps::PlayIfStopped(Current(baseEffects));
}
void CarVisualsEffectsWheel_Controller::Stop_BaseEffectParticles() {
    CarParticleOps::StopIfPlaying(Current(baseEffects));
}
void CarVisualsEffectsWheel_Controller::Play_DriftParticles() {
    CarParticleOps::PlayIfStopped(Current(driftEffects));
}
void CarVisualsEffectsWheel_Controller::Stop_DriftParticles() {
    CarParticleOps::StopIfPlaying(Current(driftEffects));
}

bool CarVisualsEffectsWheel_Controller::DoingFakeDrift() const {
    return visualCarEffects && visualCarEffects->return_IsDoingFakeDrift();
}

void CarVisualsEffectsWheel_Controller::WheelParticles_Step() {
    if (carDestroyed) return;
    // At a speed of 10 both effects stop; at 11 the base particles play.
    if (speed <= 10) {
        Stop_DriftParticles();
        Stop_BaseEffectParticles();
        return;
    }
    Play_BaseEffectParticles();
    DoingFakeDrift() ? Play_DriftParticles() : Stop_DriftParticles();
}

void CarVisualsEffectsWheel_Controller::Skidmark_Step() {
    if (!skidmarksManager || carDestroyed) return;
    bool marking = false;
    if (visualCarEffects) {
        marking = DoingFakeDrift();
        CarParticles_WheelsContainer* c = visualCarEffects->carParticles_WheelsContainer.get();
        if (!marking && c && groundIndex && *groundIndex >= 0 &&
            *groundIndex < static_cast<int>(c->wheelsParticles.size())) {
            CarParticles_Wheels* w = c->wheelsParticles[*groundIndex].get();
            marking = w && w->baseSkid;
        }
    }
    if (marking) {
        const CarVisualsEffects_Config* config = CarVisualsEffects_Config::instance.get();
        const int mask = config ? config->groundLayerMask : 1 << 6;
        // The ray starts one unit above the wheel along its own up axis and goes back down through
        // it.
        const engine::Vector3 origin = transform()->position() + transform()->up();
        const engine::Vector3 down = glm::normalize(-transform()->up());
        const int hits = engine::Physics::RaycastNonAlloc(origin, down, skidmarkHits, 2, mask);
        if (hits > 0 && magnitude > 1) {
            lastSkidmark = skidmarksManager->AddSkidMark(skidmarkHits[0].point, wheelHit.normal, lastSkidmark,
                                                         groundIndex.value_or(0));
            return;
        }
    }
    // Reached when no mark was added in this step; -1 tells the next AddSkidMark call that there
    // is no previous mark to go on from.
    lastSkidmark = -1;
}

void CarVisualsEffectsWheel_Controller::Clear() {
    // This passes through the rain remapping too, so with rainMode and doRainMods set the wheel is
    // left at ground 8.
    OnGroundIndex(0);
    for (auto* set : {&baseEffects, &driftEffects})
        for (auto& p : *set) CarParticleOps::Clear(p.get());
}
