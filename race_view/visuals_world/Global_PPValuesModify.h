#pragma once
// Drives the race's global post-processing volume from what the player's car does: radial blur by speed,
// lens distortion while nitro burns, an exposure flash when nitro starts, the exposure and saturation
// curve after the player's death and the depth-of-field pull of the countdown.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Volume.h"
#include "race/presentation/IGlobal_PPValuesModify.h"

class Global_PPValuesModify : public IGlobal_PPValuesModify {
public:
    static constexpr float MAX_BLUR_VALUE = 0.25f;
    static constexpr float MAX_NITRO_BLUR_VALUE = 0.3f;
    static constexpr float BASE_LENS = 0;
    static constexpr float ACTIVE_LENS = -0.65f;
    static constexpr float HEAVY_LENS = -1.5f;
    static constexpr float LENS_SPEED_FAST = 2;
    static constexpr float LENS_SPEED_SLOW = 1;
    static constexpr float COLOR_ADJUST_DURATION = 0.3f;
    static constexpr float FLASH_EXPOSURE = 4;
    static constexpr float BLUR_FULL_SPEED = 180;

    // The effects of the volume's profile (none where the profile lacks one).
    static inline engine::Vignette* vignetteEffect = nullptr;
    static inline engine::RadialBlur* radialBlurEffect = nullptr;
    static inline engine::LensDistortion* lensDistortionEffect = nullptr;
    static inline engine::ColorAdjustments* colorAdjustmentsEffect = nullptr;
    static inline engine::DepthOfField* depthOfField = nullptr;
    static inline float maxBlurValue = MAX_BLUR_VALUE;

    engine::Handle<engine::Volume> volume;
    engine::AnimationCurve blurCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float postExposureMaxTime = 0;
    float lensValue = 0;
    float newLensValue = 0;
    bool nitroState = false;
    bool heavyNitroState = false;
    float colorAdjustFlashTimer = 0;
    bool deathPPActive = false;
    float deathPPTimer = 0;

    // The registered instance as this class, or none.
    static Global_PPValuesModify* Instance();

    void Initialize();
    void Step();
    void StepRaceCountdownTimer(float totalTime, float timeLeft);
    // Gives the first component of the volume's profile whose name contains `target` the state.
    static void ComponentState(engine::Volume* volume, const std::string& target, bool state);

    void StepSpeed(int speed) override;
    void OnReachFinishLine() override;
    void OnCarDeath() override;
    void OnNitroActivated(bool activated) override;
    void OnHeavyNitro(bool activated) override;
    void OnPlayerCarReachedEnd() override;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    static void ClearEffects();
};
