/*
 * Turns race events into changing values on the post-processing volume. The event methods mostly
 * set flags, timers and the blur ceiling, and Step moves lens, exposure and saturation from them,
 * while speed and countdown calls write their effects directly. Initialize looks the effects up in
 * the volume's profile and has to run before any of this shows, since a missing effect is skipped.
 * The effect pointers are static, so they are shared by the class and cleared when the live
 * instance goes.
 */
#include "race_view/visuals_world/Global_PPValuesModify.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"

ENGINE_REGISTER(engine::Component, Global_PPValuesModify)

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// The member pointer chooses which configuration curve to return. Without a published
// configuration the result is null, and the callers leave their values alone.
const engine::AnimationCurve* Curve(engine::AnimationCurve RaceVisualsWorld_Config::*which) {
    return RaceVisualsWorld_Config::instance ? &(RaceVisualsWorld_Config::instance->*which) : nullptr;
}
}  // namespace

// The shared handle is held as the interface type, so an instance of another class also gives null
// here.
Global_PPValuesModify* Global_PPValuesModify::Instance() {
    return dynamic_cast<Global_PPValuesModify*>(instance.get());
}

void Global_PPValuesModify::Awake() {
    // A second volume of this kind gives way to the live one.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    if (!volume) volume = GetComponent<engine::Volume>();
}

void Global_PPValuesModify::OnDestroy() {
    // A duplicate that Awake destroyed also ends up here, and it must not clear the live
    // instance's registration and effects.
    if (instance.get() != this) return;
    instance.reset();
    ClearEffects();
}

void Global_PPValuesModify::ClearEffects() {
    vignetteEffect = nullptr;
    radialBlurEffect = nullptr;
    lensDistortionEffect = nullptr;
    colorAdjustmentsEffect = nullptr;
    depthOfField = nullptr;
}

void Global_PPValuesModify::Initialize() {
    ClearEffects();
    // Each race starts from the plain state, whatever the last race ended in.
    maxBlurValue = MAX_BLUR_VALUE;
    nitroState = heavyNitroState = deathPPActive = false;
    lensValue = newLensValue = colorAdjustFlashTimer = deathPPTimer = 0;
    engine::VolumeProfile* profile = volume ? volume->profile() : nullptr;
    if (profile) {
        volume->priority = 0;
        vignetteEffect = profile->TryGet<engine::Vignette>();
        lensDistortionEffect = profile->TryGet<engine::LensDistortion>();
        if (lensDistortionEffect) lensDistortionEffect->intensity = 0;
        depthOfField = profile->TryGet<engine::DepthOfField>();
        if (depthOfField && !RaceInputFeedbackData::depthOfField) depthOfField->active = false;
        radialBlurEffect = profile->TryGet<engine::RadialBlur>();
        if (radialBlurEffect) {
            radialBlurEffect->amountOverride = true;
            radialBlurEffect->SetAmount(0);
        }
        colorAdjustmentsEffect = profile->TryGet<engine::ColorAdjustments>();
    }
    // The time of the last exposure key sets how long the death effect runs. Without a curve or
    // keys it is 0, so the effect ends on its first step.
    const engine::AnimationCurve* exposure = Curve(&RaceVisualsWorld_Config::deathPP_PostExposure);
    postExposureMaxTime = exposure && !exposure->keys.empty() ? exposure->keys.back().time : 0;
}

void Global_PPValuesModify::Step() {
    // Heavy nitro counts only while nitro itself is on. The lens moves by 2 per second with nitro
    // and 1 per second without, so at 0.02 s a frame it goes from 0 to -0.65 in steps of 0.04 and
    // arrives on the 17th.
    const float target = nitroState ? (heavyNitroState ? HEAVY_LENS : ACTIVE_LENS) : BASE_LENS;
    const float rate = engine::Time::deltaTime() * (nitroState ? LENS_SPEED_FAST : LENS_SPEED_SLOW);
    const float gap = target - newLensValue;
    // Landing on the target once the gap fits in one step keeps the value from swinging around it.
    newLensValue = std::abs(gap) <= rate ? target : newLensValue + (gap > 0 ? rate : -rate);
    if (newLensValue != lensValue) {
        lensValue = newLensValue;
        if (lensDistortionEffect) lensDistortionEffect->intensity = lensValue;
    }
    if (colorAdjustFlashTimer > 0) {
        colorAdjustFlashTimer -= engine::Time::deltaTime();
        // Exposure falls in a straight line with the time left: 0.15 s of 0.3 s gives 2. The timer
        // may end below zero, and the clamp then makes the last write exactly 0.
        if (colorAdjustmentsEffect)
            colorAdjustmentsEffect->postExposure =
                FLASH_EXPOSURE * Clamp01(colorAdjustFlashTimer / COLOR_ADJUST_DURATION);
    }
    // Placed after the flash so that the death curve's exposure wins when both run in one step.
    // Unscaled time keeps the effect at real speed when game time is slowed.
    if (deathPPActive) {
        deathPPTimer += engine::Time::unscaledDeltaTime();
        const engine::AnimationCurve* exposure = Curve(&RaceVisualsWorld_Config::deathPP_PostExposure);
        const engine::AnimationCurve* saturation = Curve(&RaceVisualsWorld_Config::deathPP_Saturation);
        if (colorAdjustmentsEffect) {
            if (exposure) colorAdjustmentsEffect->postExposure = exposure->Evaluate(deathPPTimer);
            if (saturation) colorAdjustmentsEffect->saturation = saturation->Evaluate(deathPPTimer);
        }
        // The exposure curve alone decides the end, so a longer saturation curve is cut off there.
        if (deathPPTimer >= postExposureMaxTime) {
            deathPPActive = false;
            deathPPTimer = 0;
            if (volume) volume->priority = 0;
        }
    }
}

void Global_PPValuesModify::StepRaceCountdownTimer(float totalTime, float timeLeft) {
    if (!depthOfField || !RaceInputFeedbackData::depthOfField) return;
    // Both ends are compared exactly, so the caller has to pass the full time once to switch the
    // effect on and exactly 0 to switch it off. In between the curves are read by elapsed time: a
    // total of 3 with 1 left reads them at 2.
    if (timeLeft == totalTime) {
        depthOfField->active = true;
    } else if (timeLeft == 0) {
        depthOfField->active = false;
    } else {
        const float t = totalTime - timeLeft;
        if (const auto* start = Curve(&RaceVisualsWorld_Config::depthOfFieldStart))
            depthOfField->gaussianStart = start->Evaluate(t);
        if (const auto* end = Curve(&RaceVisualsWorld_Config::depthOfFieldEnd))
            depthOfField->gaussianEnd = end->Evaluate(t);
    }
}

void Global_PPValuesModify::ComponentState(engine::Volume* volume, const std::string& target, bool state) {
    if (!volume || !volume->profile()) return;
    for (auto& c : volume->profile()->components())
        if (c->name.find(target) != std::string::npos) {
            c->active = state;
            return;
        }
}

void Global_PPValuesModify::StepSpeed(int speed) {
    // With the default straight curve, speed 90 gives 0.5, times the 0.25 ceiling an amount of
    // 0.125. From 180 upwards the curve is read at 1.
    if (radialBlurEffect)
        radialBlurEffect->SetAmount(blurCurve.Evaluate(Clamp01(speed / BLUR_FULL_SPEED)) * maxBlurValue);
}

void Global_PPValuesModify::OnReachFinishLine() {
    if (!radialBlurEffect) return;
    radialBlurEffect->SetAmount(0);
    radialBlurEffect->active = false;
}

void Global_PPValuesModify::OnNitroActivated(bool activated) {
    nitroState = activated;
    if (activated) colorAdjustFlashTimer = COLOR_ADJUST_DURATION;
    // With motion blur switched off, nitro leaves the blur ceiling as it is; the new ceiling shows
    // at the next StepSpeed.
    if (RaceInputFeedbackData::motionBlur) maxBlurValue = activated ? MAX_NITRO_BLUR_VALUE : MAX_BLUR_VALUE;
}

void Global_PPValuesModify::OnHeavyNitro(bool activated) {
    // This flag changes the lens target only while nitroState is set as well, but the flash starts
    // either way.
    heavyNitroState = activated;
    if (activated) colorAdjustFlashTimer = COLOR_ADJUST_DURATION;
}

void Global_PPValuesModify::OnPlayerCarReachedEnd() {
    nitroState = heavyNitroState = false;
    lensValue = 0;
    if (lensDistortionEffect) lensDistortionEffect->intensity = 0;
}

// Another death during the effect restarts it from the beginning. The raised priority lasts until
// Step reaches the end of the curve.
void Global_PPValuesModify::OnCarDeath() {
    deathPPTimer = 0;
    deathPPActive = true;
    if (volume) volume->priority = 10;
}

void Global_PPValuesModify::Fields(engine::FieldVisitor& v) {
    v("volume", volume);
    v("blurCurve", blurCurve);
}
