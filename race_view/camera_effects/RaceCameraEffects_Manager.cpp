/*
 * Turns race events into lens particles on an effects object that hangs under a parent given by
 * the caller. Create_CameraInstance makes that object and Initialize subscribes to its enable
 * event. Weather flags from OnSpecialEffect and the isEnabled state together decide when rain and
 * fog start, whichever arrives first. Speed, ground, collision and nitro calls drive the rest
 * directly, and StopEffects ends them.
 */
#include "race_view/camera_effects/RaceCameraEffects_Manager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/camera_effects/RaceCameraEffects_References.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceCameraEffects_Manager, "RaceCameraEffects_Manager")

namespace {
constexpr int kWallLayer = 14;

// The effects need the race camera as well as their own switch, as they have no use without it.
bool On() {
    return RaceInputFeedbackData::gameRaceCamera && RaceInputFeedbackData::gameRaceCameraEffects;
}
// Skips a system that is already playing, so calls repeated during the race do not restart it.
void Play(const engine::Handle<engine::ParticleSystem>& p) {
    if (p && !p->isPlaying()) p->Play();
}
void Stop(const engine::Handle<engine::ParticleSystem>& p) {
    if (p && p->isPlaying()) p->Stop();
}
}  // namespace

RaceCameraEffects_Manager::~RaceCameraEffects_Manager() {
    // The effects object can outlive this manager, and its event would otherwise keep a handler
    // into freed memory.
    if (RaceCameraEffects_References* refs = Refs())
        refs->onEnableAction.Remove(this, &RaceCameraEffects_Manager::OnEnable);
}

RaceCameraEffects_References* RaceCameraEffects_Manager::Refs() const {
    return RaceCameraEffects_References::Current();
}

RaceManager_Section::BundleList RaceCameraEffects_Manager::Return_AssetBundles() {
    if (!On()) return {};
    return {{kBundle, true}};
}

std::vector<std::string> RaceCameraEffects_Manager::Return_AssetBundles_Unload() {
    if (!On()) return {};
    return {kBundle};
}

void RaceCameraEffects_Manager::Create_CameraInstance(engine::Transform* parent) {
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(kBundle);
    engine::GameObject* fxTemplate = bundle ? bundle->Return_GameObject(kTemplate) : nullptr;
    if (!fxTemplate) throw std::runtime_error(std::string("no \"") + kTemplate + "\" in bundle \"" + kBundle + "\"");
    // A rig kept from an earlier race still carries that race's effects: they go before new ones come.
    if (parent)
        for (int i = parent->childCount() - 1; i >= 0; --i)
            if (engine::GameObject* old = parent->GetChild(i)->gameObject(); old->name() == kTemplate)
                engine::DestroyImmediate(old);
    engine::GameObject* fx = engine::Instantiate(*fxTemplate, parent);
    fx->SetName(kTemplate);
}

void RaceCameraEffects_Manager::Initialize(bool rainMods) {
    // Starting from 0 lets the first fast StepCarSpeed count as crossing the snow margin.
    speed = 0;
    doRainMods = rainMods;
    if (RaceCameraEffects_References* refs = Refs()) {
        // Drops handlers left by an earlier manager on a reused object, so that exactly one is
        // subscribed.
        refs->onEnableAction.Clear();
        refs->onEnableAction.Add(this, &RaceCameraEffects_Manager::OnEnable);
    }
}

void RaceCameraEffects_Manager::Step() {
    if (RaceCameraEffects_References::onStepUpdateAction.HasHandlers())
        RaceCameraEffects_References::onStepUpdateAction();
}

void RaceCameraEffects_Manager::Deactivate() {
    StopEffects();
}

// Starts the weather that OnSpecialEffect announced while the effects object was not yet showing.
void RaceCameraEffects_Manager::OnEnable() {
    isEnabled = true;
    RaceCameraEffects_References* refs = Refs();
    if (!refs) return;
    if (rain) Play(refs->splashRainDropParticle);
    if (fog) Play(refs->fogDropParticle);
}

// Each call replaces the whole set of flags, and unknown names are ignored. Rain and fog start
// here only if the object already shows; otherwise OnEnable starts them. Snow waits for
// StepCarSpeed.
void RaceCameraEffects_Manager::OnSpecialEffect(const std::vector<std::string>& effects) {
    snow = rain = fog = false;
    RaceCameraEffects_References* refs = Refs();
    for (const std::string& e : effects) {
        if (e == "Rain") {
            rain = true;
            if (isEnabled && refs) Play(refs->splashRainDropParticle);
        } else if (e == "Snow") {
            snow = true;
        } else if (e == "FogDrops") {
            fog = true;
            if (isEnabled && refs) Play(refs->fogDropParticle);
        }
    }
}

// Acts only when the margin of 50 is crossed: 49 to 50 starts the flakes, 50 to 49 stops them, and
// 50 to 60 does nothing. The speed is stored last, since both tests need the previous value.
void RaceCameraEffects_Manager::StepCarSpeed(int newSpeed) {
    RaceCameraEffects_References* refs = Refs();
    if (snow && refs) {
        if (newSpeed >= SNOW_SPEED_MARGIN && speed < SNOW_SPEED_MARGIN) Play(refs->snowFlakeParticle);
        if (newSpeed < SNOW_SPEED_MARGIN && speed >= SNOW_SPEED_MARGIN) Stop(refs->snowFlakeParticle);
    }
    speed = newSpeed;
}

void RaceCameraEffects_Manager::OnReachFinishLine() {
    if (RaceCameraEffects_References* refs = Refs(); refs && refs->snowFlakeParticle) {
        refs->snowFlakeParticle->Stop();
        // Stop ends the emission; Clear also removes the flakes still on screen.
        refs->snowFlakeParticle->Clear();
    }
}

void RaceCameraEffects_Manager::OnGround(const std::vector<int>& groundIndexes) {
    RaceCameraEffects_References* refs = Refs();
    if (!refs) return;
    int loose = 0, wet = 0;
    for (int g : groundIndexes) {
        // Each comparison adds 0 or 1, so indexes {1, 2, 5} give loose 2 and wet 1. One matching
        // entry is enough to start an effect, and an empty list stops it.
        loose += g == 1 || g == 5;
        wet += g == 2;
    }
    // Mud needs both rain and the rain mods; otherwise loose ground throws sand.
    const auto& thrown = rain && doRainMods ? refs->mudParticle : refs->sandParticle;
    if (loose > 0)
        Play(thrown);
    else
        Stop(thrown);
    // In rain the drops belong to the weather, so dry ground must not stop them. Without rain they
    // show only on wet ground.
    if (!rain) {
        if (wet > 0)
            Play(refs->splashRainDropParticle);
        else
            Stop(refs->splashRainDropParticle);
    }
}

void RaceCameraEffects_Manager::CollisionEnter(const engine::Collision& collision, float force,
                                               const std::string& side) {
    RaceCameraEffects_References* refs = Refs();
    // The force must exceed 10, so exactly 10 does not crack the glass.
    if (refs && collision.gameObject && collision.gameObject->layer() == kWallLayer && force > 10 && side == "Ahead")
        refs->GlassCrackParticle();
}

void RaceCameraEffects_Manager::ActivateNitroEffects(bool on) {
    if (RaceCameraEffects_References* refs = Refs()) refs->CineticLineEffect(on);
}

// Passes on only the end of nitro; the lines are started through ActivateNitroEffects.
void RaceCameraEffects_Manager::NitroEffects(bool on) {
    if (RaceCameraEffects_References* refs = Refs(); refs && !on) refs->CineticLineEffect(false);
}

void RaceCameraEffects_Manager::StopEffects() {
    // Cleared first, so weather announced after the stop waits for the next OnEnable.
    isEnabled = false;
    RaceCameraEffects_References* refs = Refs();
    if (!refs) return;
    // The speed lines go through their own method rather than the loop below, because stopping
    // them must also lower the count of active effects.
    refs->CineticLineEffect(false);
    // Everything on the lens stops with the race, the thrown-up ground too.
    for (auto* p : {&refs->glassCrackParticle, &refs->splashRainDropParticle, &refs->snowFlakeParticle,
                    &refs->fogDropParticle, &refs->sandParticle, &refs->mudParticle})
        Stop(*p);
}
